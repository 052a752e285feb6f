/*
 * Turns an emoji's drawn texture and the emoji settings into an inline image record. A null
 * texture still gives a box with its size and offset, but no sprite to draw.
 */
#include "UIFramework/Text/QuadData.h"

#include "UIFramework/Text/Emoji/EmojiTexture.h"

namespace Brannock::UI {

QuadData::QuadData(const EmojisData& emoji, std::shared_ptr<const EmojiTexture> texture)
    : emojiTexture(std::move(texture)), size(emoji.size), offset(emoji.offset), name() {
    if (!emojiTexture) return;
    const auto& drawn = emojiTexture->Texture();
    Engine::Sprite::Data data;
    data.name = "Emoji";
    data.rect = Engine::Rect(0, 0, static_cast<float>(drawn->Width()), static_cast<float>(drawn->Height()));
    data.pixelsPerUnit = 50;
    sprite = Engine::Sprite::Create(drawn, data);
}

}  // namespace Brannock::UI
