#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace Engine {

// The native emoji renderer: draws an emoji cluster from the system's colour emoji font
// (Noto Color Emoji) into an RGBA buffer. Without shaping, a cluster is drawn as its first code
// point that the font has (a family sequence shows its first person, a flag its first letter).
class EmojiRenderer {
public:
    EmojiRenderer() = delete;

    static constexpr const char* FontFileName = "NotoColorEmoji.ttf";

    // Fills width x height pixels of 4 bytes (r, g, b, a; not premultiplied), rows from the
    // bottom up as a texture takes raw data, with the glyph scaled to fit and centred. Without
    // the font the pixels are transparent and a warning is logged once per run. The flag is
    // reserved and does not change the drawing. Returns the UTF-16 units drawn (0 for nothing).
    // The buffer must hold width x height x 4 bytes.
    static int Render(std::u16string_view text, std::span<std::uint8_t> buffer, int width, int height, bool flag);
};

}  // namespace Engine
