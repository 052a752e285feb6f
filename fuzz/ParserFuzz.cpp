// Feeds arbitrary text to the tolerant parser: every TryParse form answers without throwing (0,
// false or the empty span when it fails); the Parse forms throw only their range errors.

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "Engine/Core/EnumRegistry.h"
#include "Scripts/Parser/Runtime/Parser.h"

namespace {
// Has a negative value, a gap and a 16-bit underlying type; None is 0, the value a failed parse
// must leave.
enum class Sample : int16_t { None = 0, First = 1, Second = 2, Negative = -4 };

// Aborts in every build, unlike assert, which NDEBUG removes; the fuzzer reports the abort as a
// crash with its input.
void Check(bool condition) {
    if (!condition) std::abort();
}

// Lets the two range errors pass; an exception of another type escapes and ends the run as a find.
template <class F>
void RangeErrorsOnly(F&& parse) {
    try {
        parse();
    } catch (const std::overflow_error&) {
    } catch (const std::out_of_range&) {
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Geartide::Parser;
    // The fuzzer calls this function many times in one process, so the enum is registered once,
    // before the first parse needs it.
    static const bool registered = [] {
        Engine::EnumRegistry::Register<Sample>("Fuzz.Sample", {{"None", Sample::None},
                                                              {"First", Sample::First},
                                                              {"Second", Sample::Second},
                                                              {"Negative", Sample::Negative}});
        return true;
    }();
    (void)registered;
    // The view has no terminating zero, so the parser has to stop at its length.
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    Parser::ParseTrimExceptNumbersAndSeparators(text);
    Parser::ParseTrimExcept(text);
    // Each result below starts at a value other than its failure value, so a failed parse that
    // leaves it untouched is caught too.
    double d = 1;
    if (!Parser::TryParseDouble(text, d)) Check(d == 0);
    float f = 1;
    if (!Parser::TryParseFloat(text, f)) Check(f == 0);
    int32_t i = 1;
    if (!Parser::TryParseInt(text, i)) Check(i == 0);
    int64_t l = 1;
    if (!Parser::TryParseLong(text, l)) Check(l == 0);
    uint8_t b = 1;
    if (!Parser::TryParseByte(text, b)) Check(b == 0);
    bool flag = true;
    if (!Parser::TryParseBool(text, flag)) Check(!flag);
    Engine::TimeSpan span(1);
    if (!Parser::TryParseTimeSpan(text, span)) Check(span == Engine::TimeSpan::Zero());
    Sample sample = Sample::First;
    if (!Parser::TryParseEnum(text, sample)) Check(sample == Sample::None);

    // These five run unguarded: an exception from them is a find, while the integer and time span
    // forms below may report a range error.
    Parser::ParseDouble(text, 0);
    Parser::ParseFloat(text, 0);
    Parser::ParseByte(text, 0);
    Parser::ParseBool(text, false);
    Parser::ParseEnum(text, Sample::None);
    RangeErrorsOnly([&] { Parser::ParseInt(text, 0); });
    RangeErrorsOnly([&] { Parser::ParseLong(text, 0); });
    RangeErrorsOnly([&] { Parser::ParseTimeSpan(text, Engine::TimeSpan()); });
    return 0;
}
