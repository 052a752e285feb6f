/*
 * Converts text between UTF-8 and UTF-16 and answers per-character questions about marks, white
 * space and case. Both conversions put U+FFFD in place of malformed input. Utf16ToUtf8 walks its
 * input through CodePointAt, which joins surrogate pairs. The case functions map one UTF-16 unit
 * at a time by range arithmetic and share the Extended-A helpers, so a mapping never changes a
 * text's length.
 */
#include "Engine/Text/Unicode.h"

#include <algorithm>
#include <array>
#include <iterator>

#include <utf8.h>

namespace Engine::Unicode {

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    // UTF-16 never needs more units than UTF-8 has bytes: one to three bytes give one unit, four
    // bytes give two.
    out.reserve(text.size());
    if (utf8::is_valid(text.begin(), text.end())) {
        utf8::unchecked::utf8to16(text.begin(), text.end(), std::back_inserter(out));
        return out;
    }
    // The unchecked converter requires valid UTF-8, so malformed text is repaired into a copy
    // first; valid text skips that copy.
    std::string cleaned;
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(cleaned));
    utf8::unchecked::utf8to16(cleaned.begin(), cleaned.end(), std::back_inserter(out));
    return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const CodePoint cp = CodePointAt(text, i);
        // The cast drops the high bits, so U+1D800 would look like the surrogate 0xD800; the test
        // against 0xFFFF keeps such real code points from being replaced.
        const char32_t value = IsSurrogate(static_cast<char16_t>(cp.value)) && cp.value <= 0xFFFF ? 0xFFFD : cp.value;
        utf8::unchecked::append(value, std::back_inserter(out));
        // The length is at least 1 because i is inside the text, so the loop always moves on.
        i += static_cast<std::size_t>(cp.length);
    }
    return out;
}

CodePoint CodePointAt(std::u16string_view text, std::size_t index) {
    // Past the end the result is value 0 with length 0, so a caller that steps by length must
    // check the bounds itself.
    if (index >= text.size()) return {};
    const char16_t c = text[index];
    if (IsHighSurrogate(c) && index + 1 < text.size() && IsLowSurrogate(text[index + 1])) {
        // Each half carries ten bits above the 0x10000 base. For D83D DE00 that is 0x10000 + (0x3D
        // << 10) + 0x200 = 0x1F600.
        const char32_t value = 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) +
                               (static_cast<char32_t>(text[index + 1]) - 0xDC00);
        return {value, 2};
    }
    return {c, 1};
}

namespace {
struct Range {
    char32_t first, last;
};
// Both ends of a range are included, so a single mark has first equal to last. The search scans
// the whole list and does not depend on its order.
constexpr std::array kMarks{
    Range{0x0300, 0x036F}, Range{0x0483, 0x0489}, Range{0x0591, 0x05BD}, Range{0x05BF, 0x05BF},
    Range{0x05C1, 0x05C2}, Range{0x05C4, 0x05C5}, Range{0x05C7, 0x05C7}, Range{0x0610, 0x061A},
    Range{0x064B, 0x065F}, Range{0x0670, 0x0670}, Range{0x06D6, 0x06DC}, Range{0x06DF, 0x06E4},
    Range{0x06E7, 0x06E8}, Range{0x06EA, 0x06ED}, Range{0x0711, 0x0711}, Range{0x0730, 0x074A},
    Range{0x0900, 0x0903}, Range{0x093A, 0x093C}, Range{0x093E, 0x094F}, Range{0x0951, 0x0957},
    Range{0x0962, 0x0963}, Range{0x0981, 0x0983}, Range{0x09BC, 0x09BC}, Range{0x09BE, 0x09CD},
    Range{0x0E31, 0x0E31}, Range{0x0E34, 0x0E3A}, Range{0x0E47, 0x0E4E}, Range{0x1AB0, 0x1AFF},
    Range{0x1DC0, 0x1DFF}, Range{0x20D0, 0x20FF}, Range{0x302A, 0x302F}, Range{0x3099, 0x309A},
    Range{0xFE00, 0xFE0F}, Range{0xFE20, 0xFE2F}, Range{0xE0100, 0xE01EF},
};
}  // namespace

bool IsCombiningMark(char32_t cp) {
    return std::any_of(kMarks.begin(), kMarks.end(),
                       [cp](const Range& r) { return cp >= r.first && cp <= r.last; });
}

bool IsWhiteSpace(char16_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

namespace {
// Latin Extended-A alternates upper and lower case: upper on even code points, except in the runs
// 0x0139..0x0148 and 0x0179..0x017E where it is shifted by one. 0x0130/0x0131 (dotted and dotless
// i) and 0x0138 (kra) are outside the pattern.
bool InExtendedAPairs(char16_t c) {
    return (c >= 0x0100 && c <= 0x012F) || (c >= 0x0132 && c <= 0x0137) || (c >= 0x0139 && c <= 0x0148) ||
           (c >= 0x014A && c <= 0x0177) || (c >= 0x0179 && c <= 0x017E);
}
bool IsExtendedAUpper(char16_t c) {
    const bool shifted = (c >= 0x0139 && c <= 0x0148) || (c >= 0x0179 && c <= 0x017E);
    // In the shifted runs the odd code is the capital: 0x0139 is upper and 0x013A is its lower
    // case, while elsewhere 0x0100 is upper and 0x0101 lower.
    return shifted ? c % 2 == 1 : c % 2 == 0;
}
}  // namespace

char16_t ToUpper(char16_t c) {
    if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - 32);
    if (c < 0x80) return c;
    // 0xF7 is the division sign, which sits among the letters but has no case.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<char16_t>(c - 32);
    // The capital of this letter lies outside Latin-1; subtracting 32 would give 0xDF, a different
    // letter.
    if (c == 0x00FF) return 0x0178;
    if (c == 0x0131) return u'I';
    if (InExtendedAPairs(c)) return IsExtendedAUpper(c) ? c : static_cast<char16_t>(c - 1);
    // Must come before the Greek range below, which would turn 0x03C2 into the unassigned 0x03A2.
    // Both small sigmas share one capital, so ToLower gives back 0x03C3, not the final form.
    if (c == 0x03C2) return 0x03A3;  // final sigma
    if (c >= 0x03B1 && c <= 0x03C9) return static_cast<char16_t>(c - 32);
    if (c >= 0x0430 && c <= 0x044F) return static_cast<char16_t>(c - 32);
    if (c >= 0x0450 && c <= 0x045F) return static_cast<char16_t>(c - 80);
    return c;
}

char16_t ToLower(char16_t c) {
    if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c + 32);
    if (c < 0x80) return c;
    // 0xD7 is the multiplication sign, the caseless counterpart of 0xF7 in ToUpper.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<char16_t>(c + 32);
    if (c == 0x0178) return 0x00FF;
    if (c == 0x0130) return u'i';
    if (InExtendedAPairs(c)) return IsExtendedAUpper(c) ? static_cast<char16_t>(c + 1) : c;
    if (c >= 0x0391 && c <= 0x03A9 && c != 0x03A2) return static_cast<char16_t>(c + 32);
    if (c >= 0x0410 && c <= 0x042F) return static_cast<char16_t>(c + 32);
    if (c >= 0x0400 && c <= 0x040F) return static_cast<char16_t>(c + 80);
    return c;
}

}  // namespace Engine::Unicode
