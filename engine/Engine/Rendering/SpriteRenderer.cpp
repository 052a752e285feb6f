/*
 * Keeps the sprite, the local bounds and the drawn size in step by sending every sprite change,
 * from code or from a template, through SetSprite.
 */
#include "Engine/Rendering/SpriteRenderer.h"

#include <nlohmann/json.hpp>

#include "Engine/Rendering/SpriteAtlasManager.h"
#include "Engine/Scene/TemplateReader.h"

namespace Engine {

SpriteRenderer::~SpriteRenderer() = default;

void SpriteRenderer::SetSprite(std::shared_ptr<Engine::Sprite> sprite) {
    _sprite = std::move(sprite);
    SetLocalBounds(_sprite ? _sprite->Bounds() : Engine::Bounds());
    _size = _sprite ? glm::vec2(_sprite->Bounds().Size()) : glm::vec2(0, 0);
}

void SpriteRenderer::ReadFields(const nlohmann::json& fields, TemplateReader& reader) {
    Renderer::ReadFields(fields, reader);
    reader.Read(fields, "color", _color);
    std::shared_ptr<Engine::Sprite> sprite;
    // A null field arrives here as true with an empty sprite and clears the current one; an absent
    // or unusable field leaves sprite, bounds and size alone.
    if (SpriteAtlasManager::ReadSprite(fields, "sprite", reader, sprite)) SetSprite(std::move(sprite));
}

}  // namespace Engine
