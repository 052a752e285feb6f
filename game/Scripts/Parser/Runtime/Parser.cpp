/*
 * Turns loosely written text into numbers, flags, durations and enumeration values without keeping
 * any state between calls. Numbers share one path: Filter drops the surrounding text,
 * IsPlainNumber checks what is left, NearestDouble converts it, and ParseIntegral truncates and
 * range-checks it for the integer types. Flags, durations and enumerations have scanners of their
 * own. The integer and duration workers report an Outcome, which the TryParse forms reduce to a
 * bool, while the Parse forms pick between the value, the default and, for some types, an
 * exception.
 */
#include "Scripts/Parser/Runtime/Parser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "Engine/Text/Unicode.h"
#include "Scripts/Parser/Runtime/DecimalDigits.h"

namespace Geartide {

namespace {

// Finds the last range that starts at or before the code point, then checks that range's end. This
// needs the table sorted by start with no overlaps. The comparison with begin() covers a code
// point below the first range, where std::prev would step outside the table.
bool IsDecimalDigit(char32_t cp) {
    const auto& ranges = detail::DecimalDigitRanges;
    auto it = std::upper_bound(ranges.begin(), ranges.end(), cp,
                               [](char32_t c, const std::pair<char32_t, char32_t>& r) { return c < r.first; });
    return it != ranges.begin() && cp <= std::prev(it)->second;
}

// Walks the text by code point (invalid UTF-8 reads as U+FFFD) and keeps those the filter lets by.
template <class Keep>
std::string Filter(std::string_view text, Keep keep) {
    const std::u16string wide = Engine::Unicode::Utf8ToUtf16(text);
    std::u16string kept;
    for (std::size_t i = 0; i < wide.size();) {
        const Engine::Unicode::CodePoint cp = Engine::Unicode::CodePointAt(wide, i);
        if (keep(cp.value)) kept.append(wide, i, static_cast<std::size_t>(cp.length));
        // Advancing by the code point's length keeps or drops a surrogate pair whole; stepping by
        // one unit would test its second half as a character.
        i += static_cast<std::size_t>(cp.length);
    }
    return Engine::Unicode::Utf16ToUtf8(kept);
}

// The invariant form: an optional leading minus, ASCII digits with at most one point, at least one
// digit.
bool IsPlainNumber(std::string_view s) {
    // A minus counts only in first place, so "1-2" is refused, as is "1.2.3", while "5." and ".5"
    // pass because one digit on either side is enough. Non-ASCII digits survive Filter but are
    // refused here.
    std::size_t i = (!s.empty() && s[0] == '-') ? 1 : 0;
    bool digit = false, point = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digit;
}

// The nearest double; a number past the double's range is an infinity, one too small for it zero.
double NearestDouble(std::string_view s) {
    double value = 0;
    // The fixed format admits no exponent, and from_chars ignores the locale, so the point is the
    // decimal mark everywhere.
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::fixed);
    // The error code doesn't tell too large from too small, and value is left untouched, so the
    // digits decide. A nonzero digit before the point means the number is huge; "0.000...1" has
    // none there and becomes zero. Without a point, find gives npos and the whole text counts as
    // the integral part.
    if (ec == std::errc::result_out_of_range) {
        const bool negative = s[0] == '-';
        const std::string_view digits = s.substr(negative ? 1 : 0);
        const std::size_t whole = digits.find('.');
        const std::string_view integral = digits.substr(0, whole);
        const bool large = integral.find_first_not_of('0') != std::string_view::npos;
        value = large ? std::numeric_limits<double>::infinity() : 0.0;
        return negative ? -value : value;
    }
    (void)ptr;
    return value;
}

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// NUL characters are trimmed at the end only, also when mixed with white space; a leading NUL
// stays and makes later comparisons fail.
std::u16string TrimWhiteSpace(std::u16string_view s) {
    std::size_t begin = 0, end = s.size();
    while (begin < end && Engine::Unicode::IsWhiteSpace(s[begin])) ++begin;
    while (end > begin && (Engine::Unicode::IsWhiteSpace(s[end - 1]) || s[end - 1] == u'\0')) --end;
    return std::u16string(s.substr(begin, end - begin));
}

std::u16string Lower(std::u16string_view s) {
    std::u16string out(s);
    for (char16_t& c : out) c = Engine::Unicode::ToLower(c);
    return out;
}

const char* Int32RangeMessage = "Value was either too large or too small for an Int32.";
const char* Int64RangeMessage = "Value was either too large or too small for an Int64.";
const char* SpanRangeMessage = "TimeSpan overflowed because the duration is too long.";

}  // namespace

// A comma serves as a decimal mark: "12,5 kg" gives "12.5". Text with two separators keeps both,
// and IsPlainNumber then refuses it.
std::string Parser::ParseTrimExceptNumbersAndSeparators(std::string_view text) {
    std::string kept = Filter(text, [](char32_t c) { return IsDecimalDigit(c) || c == U',' || c == U'-' || c == U'.'; });
    std::replace(kept.begin(), kept.end(), ',', '.');
    return kept;
}

std::string Parser::ParseTrimExcept(std::string_view text) {
    return Filter(text, [](char32_t c) { return !IsDecimalDigit(c); });
}

bool Parser::TryParseDouble(std::string_view text, double& value) {
    const std::string s = ParseTrimExceptNumbersAndSeparators(text);
    if (!IsPlainNumber(s)) {
        value = 0;
        return false;
    }
    // A number too large for a double still counts as parsed, as an infinity; the integer parsers
    // turn it down in their range check.
    value = NearestDouble(s);
    return true;
}

double Parser::ParseDouble(std::string_view text, double defaultValue) {
    double value = 0;
    return TryParseDouble(text, value) ? value : defaultValue;
}

bool Parser::TryParseFloat(std::string_view text, float& value) {
    double wide = 0;
    const bool ok = TryParseDouble(text, wide);
    // IEEE narrowing: rounds to nearest, an infinity beyond the single range.
    value = static_cast<float>(wide);
    return ok;
}

float Parser::ParseFloat(std::string_view text, float defaultValue) {
    float value = 0;
    return TryParseFloat(text, value) ? value : defaultValue;
}

Parser::Outcome Parser::ParseIntegral(std::string_view text, double min, double maxExclusive, int64_t& value) {
    value = 0;
    double number = 0;
    if (!TryParseDouble(text, number)) return Outcome::Malformed;
    // Truncation comes before the range check, so the fraction never pushes a number out: for a
    // byte, "255.9" is 255 and "-0.9" is 0.
    const double truncated = std::trunc(number);
    // The check must precede the cast, since converting a double outside int64_t's range is
    // undefined behaviour. An infinity fails here too.
    if (!(truncated >= min && truncated < maxExclusive)) return Outcome::OutOfRange;
    value = static_cast<int64_t>(truncated);
    return Outcome::Parsed;
}

namespace {
constexpr double Int32Min = -2147483648.0;
// The upper bounds are one past the largest value and exclusive. For 64 bits this matters: 2^63 is
// exact as a double, while 2^63 - 1 is not representable.
constexpr double Int32End = 2147483648.0;
constexpr double Int64Min = -9223372036854775808.0;
constexpr double Int64End = 9223372036854775808.0;
}  // namespace

bool Parser::TryParseInt(std::string_view text, int32_t& value) {
    int64_t wide = 0;
    const bool ok = ParseIntegral(text, Int32Min, Int32End, wide) == Outcome::Parsed;
    // ParseIntegral leaves wide at 0 on failure, so the narrowing always fits and the caller gets
    // 0.
    value = static_cast<int32_t>(wide);
    return ok;
}

int32_t Parser::ParseInt(std::string_view text, int32_t defaultValue) {
    int64_t wide = 0;
    // "12 pcs" gives 12, "none" gives the default, and "3000000000" throws.
    switch (ParseIntegral(text, Int32Min, Int32End, wide)) {
        case Outcome::Parsed: return static_cast<int32_t>(wide);
        case Outcome::OutOfRange: throw std::overflow_error(Int32RangeMessage);
        default: return defaultValue;
    }
}

bool Parser::TryParseLong(std::string_view text, int64_t& value) {
    return ParseIntegral(text, Int64Min, Int64End, value) == Outcome::Parsed;
}

int64_t Parser::ParseLong(std::string_view text, int64_t defaultValue) {
    int64_t value = 0;
    switch (ParseIntegral(text, Int64Min, Int64End, value)) {
        case Outcome::Parsed: return value;
        case Outcome::OutOfRange: throw std::overflow_error(Int64RangeMessage);
        default: return defaultValue;
    }
}

bool Parser::TryParseByte(std::string_view text, uint8_t& value) {
    int64_t wide = 0;
    const bool ok = ParseIntegral(text, 0.0, 256.0, wide) == Outcome::Parsed;
    value = static_cast<uint8_t>(wide);
    return ok;
}

uint8_t Parser::ParseByte(std::string_view text, uint8_t defaultValue) {
    uint8_t value = 0;
    return TryParseByte(text, value) ? value : defaultValue;
}

bool Parser::TryParseBool(std::string_view text, bool& value) {
    value = false;
    const std::u16string s = Lower(Engine::Unicode::Utf8ToUtf16(ParseTrimExcept(text)));
    // The English words are compared with the trimmed text, the Russian ones with the untrimmed.
    // "TRUE 1" loses its digit, then its space, and reads as true; "истина" with a space beside it
    // is not recognised.
    const std::u16string word = TrimWhiteSpace(s);
    if (word == u"true" || s == u"истина") {
        value = true;
        return true;
    }
    // The result says whether a word was recognised, not which one; value is already false.
    return word == u"false" || s == u"ложь";
}

bool Parser::ParseBool(std::string_view text, bool defaultValue) {
    bool value = false;
    return TryParseBool(text, value) ? value : defaultValue;
}

Parser::Outcome Parser::ParseSpan(std::string_view text, Engine::TimeSpan& value) {
    value = Engine::TimeSpan::Zero();
    // Only a minus in the very first position negates the span; one after a space or between runs
    // is a mere separator.
    const bool negative = !text.empty() && text[0] == '-';
    std::vector<std::string_view> pieces;
    for (std::size_t i = 0; i < text.size();) {
        if (!IsAsciiDigit(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && IsAsciiDigit(text[end])) ++end;
        pieces.push_back(text.substr(i, end - i));
        i = end;
    }
    if (pieces.empty() || pieces.size() > 4) return Outcome::Malformed;

    int64_t parts[4] = {};  // days, hours, minutes, seconds
    // Four runs start at days, fewer start at hours. "1:30" fills parts[1] and parts[2], giving
    // 3600 + 1800 = 5400 seconds.
    const std::size_t first = pieces.size() == 4 ? 0 : 1;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        int32_t piece = 0;
        const auto [ptr, ec] = std::from_chars(pieces[i].data(), pieces[i].data() + pieces[i].size(), piece);
        (void)ptr;
        // A run holds digits only, so the one possible error is a value past int32_t, such as
        // "2147483648".
        if (ec != std::errc()) return Outcome::OutOfRange;
        parts[first + i] = negative ? -static_cast<int64_t>(piece) : piece;
    }
    // Each part may pass its usual range ("90" hours); only the whole span is bounded.
    const int64_t seconds = parts[0] * 86400 + parts[1] * 3600 + parts[2] * 60 + parts[3];
    constexpr int64_t MaxSeconds = INT64_MAX / Engine::TimeSpan::TicksPerSecond;
    // Comparing in seconds, before multiplying by the ticks, keeps that multiplication from
    // overflowing.
    if (seconds > MaxSeconds || seconds < -MaxSeconds) return Outcome::SpanOutOfRange;
    value = Engine::TimeSpan(seconds * Engine::TimeSpan::TicksPerSecond);
    return Outcome::Parsed;
}

bool Parser::TryParseTimeSpan(std::string_view text, Engine::TimeSpan& value) {
    const bool ok = ParseSpan(text, value) == Outcome::Parsed;
    if (!ok) value = Engine::TimeSpan::Zero();
    return ok;
}

Engine::TimeSpan Parser::ParseTimeSpan(std::string_view text, Engine::TimeSpan defaultValue) {
    Engine::TimeSpan value;
    switch (ParseSpan(text, value)) {
        case Outcome::Parsed: return value;
        case Outcome::OutOfRange: throw std::overflow_error(Int32RangeMessage);
        case Outcome::SpanOutOfRange: throw std::out_of_range(SpanRangeMessage);
        default: return defaultValue;
    }
}

const Engine::EnumType& Parser::RequireEnum(const std::type_info& type) {
    const Engine::EnumType* found = Engine::EnumRegistry::Find(type);
    // TryParseEnum calls this before the text is examined, so an unregistered enumeration throws
    // there too, whatever the text.
    if (!found) throw std::logic_error(std::string("The enumeration ") + type.name() + " is not registered");
    return *found;
}

bool Parser::EnumValue(std::string_view text, const Engine::EnumType& type, bool isSigned, int size, int64_t& value) {
    value = 0;
    const std::u16string trimmed = TrimWhiteSpace(Engine::Unicode::Utf8ToUtf16(text));
    if (trimmed.empty()) return false;

    const char16_t lead = trimmed[0];
    // A leading digit or sign commits the text to the numeric branch; a failure there does not
    // fall back to member names.
    if ((lead >= u'0' && lead <= u'9') || lead == u'-' || lead == u'+') {
        // A number of the underlying type, whether or not a member has it.
        const std::string number = Engine::Unicode::Utf16ToUtf8(trimmed);
        // from_chars accepts no leading plus, so it is skipped. A lone "+" leaves an empty range,
        // which fails to parse.
        const char* begin = number.data() + (lead == u'+' ? 1 : 0);
        const char* end = number.data() + number.size();
        const int bits = size * 8;
        if (isSigned) {
            int64_t parsed = 0;
            const auto [ptr, ec] = std::from_chars(begin, end, parsed);
            if (ec != std::errc() || ptr != end) return false;
            // One byte gives (1 << 7) - 1 = 127, hence -128 to 127. Eight bytes are handled apart
            // because the same expression would overflow.
            const int64_t limit = bits >= 64 ? INT64_MAX : (int64_t{1} << (bits - 1)) - 1;
            if (parsed > limit || parsed < -limit - 1) return false;
            value = parsed;
        } else {
            uint64_t parsed = 0;
            if (*begin == '-') {
                // "-0" is zero; any other negative number is outside an unsigned type.
                const std::string_view rest(begin + 1, static_cast<std::size_t>(end - begin - 1));
                if (rest.empty() || rest.find_first_not_of('0') != std::string_view::npos) return false;
                return true;
            }
            const auto [ptr, ec] = std::from_chars(begin, end, parsed);
            if (ec != std::errc() || ptr != end) return false;
            // One byte gives (1 << 8) - 1 = 255; shifting a 64-bit value by 64 would be undefined,
            // so that size has its own limit.
            const uint64_t limit = bits >= 64 ? UINT64_MAX : (uint64_t{1} << bits) - 1;
            if (parsed > limit) return false;
            // Values above INT64_MAX travel as the same bits in a signed integer, and TryParseEnum
            // casts them back through the underlying type.
            value = static_cast<int64_t>(parsed);
        }
        return true;
    }

    int64_t combined = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = trimmed.find(u',', start);
        const std::u16string name =
            Lower(TrimWhiteSpace(std::u16string_view(trimmed).substr(start, comma == std::u16string::npos ? std::u16string::npos : comma - start)));
        // An empty name fails the whole text, so "A,,B" and a trailing comma are refused.
        if (name.empty()) return false;
        bool found = false;
        for (const auto& entry : type.Entries()) {
            if (Lower(Engine::Unicode::Utf8ToUtf16(entry.name)) == name) {
                combined |= entry.value;
                found = true;
                break;
            }
        }
        if (!found) return false;
        if (comma == std::u16string::npos) break;
        start = comma + 1;
    }
    // The result is stored only once every name has matched, so a list with one unknown name
    // leaves value at 0.
    value = combined;
    return true;
}

}  // namespace Geartide
