#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Scene/Component.h"

namespace Engine {

// A skeleton of the skeletal 2D animation runtime, tinted by one colour. Headless, it keeps the
// colour the runtime's set-colour operation writes.
class SkeletonAnimation final : public Component {
    ENGINE_COMPONENT(SkeletonAnimation)

public:
    SkeletonAnimation() = default;
    SkeletonAnimation(const SkeletonAnimation& other) = default;
    ~SkeletonAnimation() override;

    const Engine::Color& Color() const { return _color; }
    // The runtime's set-colour: every channel at once.
    void SetColor(const Engine::Color& color) { _color = color; }

    // Fields: color.
    void ReadFields(const nlohmann::json& fields, TemplateReader& reader) override;

private:
    Engine::Color _color = Engine::Color::White();
};

}  // namespace Engine
