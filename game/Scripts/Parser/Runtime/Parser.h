#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "Engine/Core/EnumRegistry.h"
#include "Engine/Time/DateTime.h"

namespace Geartide {

// Reads values out of loosely written text (prices with currency signs and units, switches in
// English or Russian, durations with any separators). Text is UTF-8; "decimal digits" are every
// character of the Unicode decimal-digit category, though only 0-9 make a number.
//
// The TryParse forms never throw on their input: malformed text and a number out of the type's
// range both answer false with 0, false or the empty span. The Parse forms answer the default on
// malformed text; ParseInt, ParseLong and ParseTimeSpan raise the range error (std::overflow_error
// for a number or a duration piece, std::out_of_range for a span beyond its type) so that a caller
// never mistakes a clipped value for the one written; ParseByte answers its default for that too.
class Parser {
public:
    Parser() = delete;

    // The decimal digits and the characters ",", "-" and "." of the text in their order, every ","
    // then turned into ".".
    static std::string ParseTrimExceptNumbersAndSeparators(std::string_view text);
    // The text without its decimal digits.
    static std::string ParseTrimExcept(std::string_view text);

    static bool TryParseDouble(std::string_view text, double& value);
    static double ParseDouble(std::string_view text, double defaultValue);
    // The double narrowed to single precision (beyond its range: an infinity).
    static bool TryParseFloat(std::string_view text, float& value);
    static float ParseFloat(std::string_view text, float defaultValue);
    // The number truncated toward zero.
    static bool TryParseInt(std::string_view text, int32_t& value);
    static int32_t ParseInt(std::string_view text, int32_t defaultValue);
    static bool TryParseLong(std::string_view text, int64_t& value);
    static int64_t ParseLong(std::string_view text, int64_t defaultValue);
    static bool TryParseByte(std::string_view text, uint8_t& value);
    static uint8_t ParseByte(std::string_view text, uint8_t defaultValue);

    // "true"/"false" in any case with white space around, or exactly "истина"/"ложь" in any case,
    // once the digits are dropped.
    static bool TryParseBool(std::string_view text, bool& value);
    static bool ParseBool(std::string_view text, bool defaultValue);

    // One to four runs of ASCII digits, whatever stands between them: hours; hours, minutes;
    // hours, minutes, seconds; days, hours, minutes, seconds. A leading "-" negates them all.
    static bool TryParseTimeSpan(std::string_view text, Engine::TimeSpan& value);
    static Engine::TimeSpan ParseTimeSpan(std::string_view text, Engine::TimeSpan defaultValue);

    // A member name in any letter case, names separated by commas (their values combined), or a
    // decimal number of the underlying type; white space around the names is allowed. The
    // enumeration must be in Engine::EnumRegistry (std::logic_error otherwise: that is a
    // programming fault, not bad text).
    template <class E>
        requires std::is_enum_v<E>
    static bool TryParseEnum(std::string_view text, E& value);
    template <class E>
        requires std::is_enum_v<E>
    static E ParseEnum(std::string_view text, E defaultValue);

private:
    // OutOfRange: a number past its type; SpanOutOfRange: a duration past the span's range.
    enum class Outcome { Parsed, Malformed, OutOfRange, SpanOutOfRange };

    static Outcome ParseIntegral(std::string_view text, double min, double maxExclusive, int64_t& value);
    static Outcome ParseSpan(std::string_view text, Engine::TimeSpan& value);
    // The enumeration's value for the text; false when it is no member or number of it.
    static bool EnumValue(std::string_view text, const Engine::EnumType& type, bool isSigned, int size,
                          int64_t& value);
    static const Engine::EnumType& RequireEnum(const std::type_info& type);
};

template <class E>
    requires std::is_enum_v<E>
bool Parser::TryParseEnum(std::string_view text, E& value) {
    using U = std::underlying_type_t<E>;
    int64_t raw = 0;
    const bool ok = EnumValue(text, RequireEnum(typeid(E)), std::is_signed_v<U>, static_cast<int>(sizeof(U)), raw);
    value = ok ? static_cast<E>(static_cast<U>(raw)) : E{};
    return ok;
}

template <class E>
    requires std::is_enum_v<E>
E Parser::ParseEnum(std::string_view text, E defaultValue) {
    E value{};
    return TryParseEnum(text, value) ? value : defaultValue;
}

}  // namespace Geartide
