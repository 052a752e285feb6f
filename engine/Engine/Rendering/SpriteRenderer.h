#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "Engine/Math/Color.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Sprite.h"

namespace Engine {

// Draws a sprite tinted by a colour.
class SpriteRenderer final : public Renderer {
    ENGINE_COMPONENT(SpriteRenderer)

public:
    SpriteRenderer() = default;
    SpriteRenderer(const SpriteRenderer& other) = default;
    ~SpriteRenderer() override;

    const std::shared_ptr<Engine::Sprite>& Sprite() const { return _sprite; }
    // Its bounds become the renderer's local bounds (an empty box without sprite).
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite);
    const Engine::Color& Color() const { return _color; }
    void SetColor(const Engine::Color& color) { _color = color; }
    // The drawn size in local units; setting a sprite resets it to the sprite's own size.
    const glm::vec2& Size() const { return _size; }
    void SetSize(const glm::vec2& size) { _size = size; }

    // Fields: those of Renderer, sprite ("<atlas tag>/<sprite name>", or null) and color.
    void ReadFields(const nlohmann::json& fields, TemplateReader& reader) override;

private:
    std::shared_ptr<Engine::Sprite> _sprite;
    Engine::Color _color = Engine::Color::White();
    glm::vec2 _size{0, 0};
};

}  // namespace Engine
