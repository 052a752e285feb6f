#pragma once

#include <string>
#include <string_view>

namespace Engine::Unicode {

// Text inside the text renderer is indexed by UTF-16 code unit, as its markup and layout rules are.
// Invalid UTF-8 bytes become U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);
// Unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

constexpr bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
constexpr bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
constexpr bool IsSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// The code point at index (a surrogate pair read as one) and how many code units it takes; an
// unpaired surrogate is its own unit's value, one unit long.
struct CodePoint {
    char32_t value = 0;
    int length = 0;
};
CodePoint CodePointAt(std::u16string_view text, std::size_t index);

// Non-spacing, spacing-combining and enclosing marks (the main blocks of them, variation
// selectors and the enclosing keycap included).
bool IsCombiningMark(char32_t cp);

// White space as trimming sees it: the Unicode space separators, line and paragraph separators,
// and the control characters 0x09..0x0D, 0x85.
bool IsWhiteSpace(char16_t c);

// Per-character case mapping of Latin (Basic, Latin-1, Extended-A), Greek and Cyrillic letters;
// every other character maps to itself.
char16_t ToUpper(char16_t c);
char16_t ToLower(char16_t c);

}  // namespace Engine::Unicode
