/*
 * Follows one touch from down to release and turns it into a switch state. OnDown records where
 * the knob and the touch start, OnHold shifts the knob by the touch's movement since then, and
 * OnRelease flips the value or settles the knob by its side. An indicator must be set before any
 * of this runs.
 */
#include "UIFramework/Control/Toggle/Toggle.h"

#include <nlohmann/json.hpp>

#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "UIFramework/Control/Toggle/ToggleIndicator.h"

namespace Brannock::UI {

Toggle::~Toggle() = default;

// Keeps the knob's edge flush with the switch's: a width of 100 and a knob of 40 give -30 here and
// 30 on the right.
float Toggle::LeftBorder() { return _indicator->SizeX() / 2 - SizeDelta().x / 2; }

float Toggle::RightBorder() { return SizeDelta().x / 2 - _indicator->SizeX() / 2; }

void Toggle::SetValue(bool value) {
    _value = value;
    // The value and knob are updated before the event, so handlers already see the new state.
    _indicator->MoveTo(_value ? RightBorder() : LeftBorder());
    Changed.Raise(_value);
}

glm::vec2 Toggle::WorldPoint(const InputPoint& input) {
    auto* camera = Camera();
    if (!camera) return glm::vec2(input.WorldPosition);
    return glm::vec2(camera->ScreenToWorldPoint(glm::vec3(input.Position(), 0)));
}

void Toggle::OnDown(const InputPoint& input) {
    _indicatorPositionOnTouch = glm::vec2(_indicator->GetTransform()->LocalPosition());
    // Both points start equal, so the first hold measures no movement.
    _touchPosition = _touchDownPosition = WorldPoint(input);
    _isTouchDragged = false;
}

void Toggle::OnHold(const InputPoint& input) {
    // Measured against the previous hold's position, before this one is taken.
    if (!_isTouchDragged) _isTouchDragged = _touchPosition.x - _touchDownPosition.x > 0.5f;
    _touchPosition = WorldPoint(input);
    // A knob at -30 touched at 5 and dragged to 25 is asked for -10.
    _indicator->SetPosition(*this, _touchPosition.x + _indicatorPositionOnTouch.x - _touchDownPosition.x);
}

void Toggle::OnRelease(const InputPoint&) {
    if (!_isTouchDragged) {
        SetValue(!_value);
        return;
    }
    if (_indicator->GetTransform()->LocalPosition().x >= 0) {
        // Ending on the side that matches the value only returns the knob to its border, without
        // raising Changed.
        if (!_value)
            SetValue(true);
        else
            _indicator->MoveTo(RightBorder());
    } else {
        if (_value)
            SetValue(false);
        else
            _indicator->MoveTo(LeftBorder());
    }
}

void Toggle::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Element::ReadFields(fields, reader);
    reader.ReadRef(fields, "Indicator", _indicator);
    // Stored directly: reading neither moves the knob nor raises Changed.
    reader.Read(fields, "_value", _value);
}

void Toggle::RemapReferences(const Engine::ReferenceMap& map) {
    Element::RemapReferences(map);
    map.Remap(_indicator);
}

}  // namespace Brannock::UI
