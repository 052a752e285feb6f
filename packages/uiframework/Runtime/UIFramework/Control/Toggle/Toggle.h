#pragma once

#include <glm/vec2.hpp>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "UIFramework/Element/Element.h"
#include "UIFramework/Interfaces/IHoldable.h"

namespace Brannock::UI {

class ToggleIndicator;

// A slide switch: a tap flips it, a drag of its knob past the middle sets it. Only a rightward
// movement of more than 0.5 world units marks a touch as dragged, so any leftward drag of an on
// switch counts as a tap.
class Toggle : public Element, public IHoldable {
    ENGINE_COMPONENT(Toggle)

public:
    Toggle() = default;
    // A copy starts without handlers.
    Toggle(const Toggle& other) : Element(other), _indicator(other._indicator), _value(other._value) {}
    ~Toggle() override;

    Engine::Event<bool> Changed;

    ToggleIndicator* Indicator() const { return _indicator.Get(); }
    void SetIndicator(ToggleIndicator* indicator) { _indicator = indicator; }

    bool Value() const { return _value; }
    // Moves the knob to the matching border and raises Changed, also when unchanged.
    void SetValue(bool value);
    // Local x of the knob at either end.
    float LeftBorder();
    float RightBorder();

    void OnDown(const InputPoint& input) override;
    void OnHold(const InputPoint& input) override;
    void OnRelease(const InputPoint& input) override;

    // Fields: Indicator, _value.
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    glm::vec2 WorldPoint(const InputPoint& input);

    Engine::Ref<ToggleIndicator> _indicator;
    bool _value = false;
    glm::vec2 _indicatorPositionOnTouch{0, 0};
    glm::vec2 _touchDownPosition{0, 0};
    glm::vec2 _touchPosition{0, 0};
    bool _isTouchDragged = false;
};

}  // namespace Brannock::UI
