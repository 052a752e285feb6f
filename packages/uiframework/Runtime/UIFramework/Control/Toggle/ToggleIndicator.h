#pragma once

#include <memory>

#include "Engine/Core/Ref.h"
#include "UIFramework/Element/Element.h"

namespace Engine {
class Sprite;
}

namespace Brannock::UI {

class Image;
class Toggle;

// The knob of a Toggle: moved to either border, or dragged between them.
class ToggleIndicator : public Element {
    ENGINE_COMPONENT(ToggleIndicator)

public:
    ToggleIndicator() = default;
    ToggleIndicator(const ToggleIndicator& other) = default;
    ~ToggleIndicator() override;

    float SizeX() const { return _sizeX; }
    void SetSizeX(float sizeX) { _sizeX = sizeX; }
    void SetStateSprites(std::shared_ptr<Engine::Sprite> onSprite, std::shared_ptr<Engine::Sprite> offSprite);

    // Local x = x; the on state from x ≥ 0.
    void MoveTo(float x);
    // Local x = delta clamped between the toggle's borders; the sprite stays as it is.
    void SetPosition(Toggle& toggle, float delta);
    // Shows the on or off sprite; nothing unless both are set.
    void SetActiveState(bool on);

    // Fields: _onStateSpriteName, _offStateSpriteName, SizeX.
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;

private:
    std::shared_ptr<Engine::Sprite> _onStateSpriteName;
    std::shared_ptr<Engine::Sprite> _offStateSpriteName;
    float _sizeX = 0;
    Engine::Ref<Image> _sprite;
};

}  // namespace Brannock::UI
