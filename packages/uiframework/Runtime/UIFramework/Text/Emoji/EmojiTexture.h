#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Rendering/Texture.h"

namespace Brannock::UI {

// One emoji drawn by the native renderer into RGBA pixels (8 bits a channel, rows from the
// bottom up), kept for the whole run: the same emoji in any text reuses it.
class EmojiTexture {
public:
    static constexpr int MinSize = 8;
    static constexpr int MaxSize = 256;

    EmojiTexture(std::u16string_view text, int size) : EmojiTexture(text, size, size) {}
    // Width and height are clamped to MinSize..MaxSize.
    EmojiTexture(std::u16string_view text, int width, int height);

    // Draws text over the whole buffer.
    void Render(std::u16string_view text);

    int Width() const { return _width; }
    int Height() const { return _height; }
    // The emoji's length in UTF-16 code units.
    int Length() const { return _length; }
    const std::vector<std::uint8_t>& Pixels() const { return _buffer; }
    // The texture the pixels are uploaded to.
    const std::shared_ptr<Engine::Texture>& Texture() const { return _texture; }

    // The run's texture of that emoji, made at size x size by the first text to meet it.
    static std::shared_ptr<const EmojiTexture> Get(const std::u16string& text, int size);
    static const std::map<std::u16string, std::shared_ptr<const EmojiTexture>>& Emojis();

private:
    int _width = 0;
    int _height = 0;
    int _length = 0;
    std::vector<std::uint8_t> _buffer;
    std::shared_ptr<Engine::Texture> _texture;
};

}  // namespace Brannock::UI
