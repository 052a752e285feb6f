#include "Scripts/Extensions/StringExtensions.h"

#include <array>
#include <cstdint>

namespace Geartide {
namespace {

// The platform's white-space characters.
constexpr std::array<char32_t, 25> kWhiteSpace = {
    0x0009, 0x000A, 0x000B, 0x000C, 0x000D, 0x0020, 0x0085, 0x00A0, 0x1680, 0x2000, 0x2001, 0x2002, 0x2003,
    0x2004, 0x2005, 0x2006, 0x2007, 0x2008, 0x2009, 0x200A, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000};

bool IsWhiteSpace(char32_t c) {
    for (char32_t w : kWhiteSpace)
        if (w == c) return true;
    return false;
}

// The code point starting at text[i] and its length in bytes; a broken sequence reads as one byte
// that is not white space.
std::pair<char32_t, std::size_t> DecodeAt(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size()) return {0xFFFD, 1};
    char32_t c = length == 1 ? lead : lead & (0xFF >> (length + 1));
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next >> 6) != 0x2) return {0xFFFD, 1};
        c = (c << 6) | (next & 0x3F);
    }
    return {c, length};
}

}  // namespace

std::string_view StringExtensions::TrimWhiteSpace(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        auto [c, length] = DecodeAt(text, begin);
        if (!IsWhiteSpace(c)) break;
        begin += length;
    }
    std::size_t end = text.size();
    while (end > begin) {
        // Back to the start of the last code point.
        std::size_t start = end - 1;
        while (start > begin && (static_cast<unsigned char>(text[start]) >> 6) == 0x2) --start;
        auto [c, length] = DecodeAt(text, start);
        if (start + length != end || !IsWhiteSpace(c)) break;
        end = start;
    }
    return text.substr(begin, end - begin);
}

}  // namespace Geartide
