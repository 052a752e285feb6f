#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Engine/Rendering/Sprite.h"
#include "UIFramework/Text/EmojisData.h"

namespace Brannock::UI {

class EmojiTexture;

// An inline image of a text: a box in units of the character size, at offset from the
// character's origin, and the room it takes in the line.
struct QuadData {
    QuadData() = default;
    // An emoji image: the box from the emoji settings, a sprite over the whole of the emoji's
    // texture, no name.
    QuadData(const EmojisData& emoji, std::shared_ptr<const EmojiTexture> texture);

    // What is drawn; may be empty.
    std::shared_ptr<Engine::Sprite> sprite;
    // The drawn emoji, for emoji images.
    std::shared_ptr<const EmojiTexture> emojiTexture;
    // Off: drawn white, only the text colour's alpha applies; on: tinted with the text colour.
    bool isColored = false;
    glm::vec2 size{1, 1};
    glm::vec3 offset{0, 0, 0};
    // The key of the quad tag and the name of the image's object.
    std::string name = "Quad";
    // Extra room after the image.
    float advance = 0;

    // The sprite's texture; null without a sprite (or before its atlas is bound).
    std::shared_ptr<Engine::Texture> Texture() const { return sprite ? sprite->Texture() : nullptr; }
    float Width() const { return size.x + advance + offset.x; }
    glm::vec3 BottomLeftVert() const { return {offset.x, offset.y, offset.z}; }
    glm::vec3 BottomRightVert() const { return {size.x + offset.x, offset.y, offset.z}; }
    glm::vec3 TopLeftVert() const { return {offset.x, size.y + offset.y, offset.z}; }
    glm::vec3 TopRightVert() const { return {size.x + offset.x, size.y + offset.y, offset.z}; }
};

}  // namespace Brannock::UI
