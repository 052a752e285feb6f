/*
 * Renders the emoji for a piece of text into a pixel buffer and keeps the finished objects in a
 * map keyed by that text, so a repeated request gets the same shared instance.
 */
#include "UIFramework/Text/Emoji/EmojiTexture.h"

#include <algorithm>

#include "Engine/Core/HostLocal.h"
#include "Engine/Text/EmojiRenderer.h"

namespace Brannock::UI {

namespace {
struct EmojiCache {
    std::map<std::u16string, std::shared_ptr<const EmojiTexture>> emojis;
};
Engine::HostLocal<EmojiCache> s_cache;
}  // namespace

EmojiTexture::EmojiTexture(std::u16string_view text, int width, int height)
    : _width(std::clamp(width, MinSize, MaxSize)), _height(std::clamp(height, MinSize, MaxSize)) {
    // Sized from the clamped dimensions, before Render writes into it: 32 by 32 gives 4096
    // entries, four per pixel.
    _buffer.resize(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4);
    _texture = std::make_shared<Engine::Texture>("Emoji", _width, _height);
    Render(text);
    _length = static_cast<int>(text.size());
}

void EmojiTexture::Render(std::u16string_view text) {
    Engine::EmojiRenderer::Render(text, _buffer, _width, _height, true);
}

// The cache holds its own reference, so an entry outlives the callers that drop theirs.
std::shared_ptr<const EmojiTexture> EmojiTexture::Get(const std::u16string& text, int size) {
    auto& emojis = s_cache.Get().emojis;
    if (auto it = emojis.find(text); it != emojis.end()) return it->second;
    auto texture = std::make_shared<const EmojiTexture>(text, size);
    emojis.emplace(text, texture);
    return texture;
}

const std::map<std::u16string, std::shared_ptr<const EmojiTexture>>& EmojiTexture::Emojis() {
    return s_cache.Get().emojis;
}

}  // namespace Brannock::UI
