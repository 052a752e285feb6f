#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Brannock::UI {

// Finding emoji clusters in UTF-16 text.
class EmojiHelper {
public:
    EmojiHelper() = delete;

    static constexpr char32_t Zwj = 8205;
    static constexpr char32_t Vs16 = 65039;
    static constexpr char32_t KeyCap = 8419;

    static bool IsSkinTone(char32_t cp) { return cp >= 0x1F3FB && cp <= 0x1F3FF; }
    // Regional indicators, the letters of flags.
    static bool IsFlag(char32_t cp) { return cp >= 0x1F1E6 && cp <= 0x1F1FF; }

    // Whether an emoji starts at index: a digit, '*' or '#' only when U+FE0F follows (a keycap),
    // otherwise a code point of the arrow, symbol, emoji and regional-indicator blocks.
    static bool IsEmoji(std::u16string_view text, std::size_t index);
    // The cluster starting at index: a joiner sequence whole, a skin tone or presentation selector
    // with its base, a keycap with its digit, a flag as its two letters.
    static std::u16string GetFirstEmoji(std::u16string_view text, std::size_t index);
};

}  // namespace Brannock::UI
