#include "UIFramework/Control/Container/ScrollRect/ScrollViewBar.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/RectTransform.h"

namespace Brannock::UI {

namespace {

bool Approximately(float a, float b) {
    return std::fabs(b - a) <
           std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8);
}

}  // namespace

ScrollViewBar::~ScrollViewBar() = default;

void ScrollViewBar::SetHandleRect(Engine::RectTransform* handle) {
    if (handle == _handleRect.Get()) return;
    _handleRect = handle;
    UpdateCachedReferences();
    Redraw();
}

void ScrollViewBar::SetMovementDirection(Direction direction) {
    if (direction == _movementDirection) return;
    _movementDirection = direction;
    Redraw();
}

float ScrollViewBar::Value() const {
    float v = _value;
    if (_numberOfSteps > 1) {
        const float n = static_cast<float>(_numberOfSteps - 1);
        v = std::nearbyint(v * n) / n;
    }
    return v;
}

void ScrollViewBar::SetSize(float size) {
    const float clamped = std::clamp(size, 0.0f, 1.0f);
    if (clamped == _size) return;
    _size = clamped;
    Redraw();
}

void ScrollViewBar::SetNumberOfSteps(int32_t steps) {
    if (steps == _numberOfSteps) return;
    _numberOfSteps = steps;
    Set(_value, true);
    Redraw();
}

ScrollViewBar::Axis ScrollViewBar::DirectionAxis() const {
    return _movementDirection == Direction::BottomToTop || _movementDirection == Direction::TopToBottom
               ? Axis::Vertical
               : Axis::Horizontal;
}

bool ScrollViewBar::ReverseValue() const {
    return _movementDirection == Direction::RightToLeft || _movementDirection == Direction::TopToBottom;
}

void ScrollViewBar::Set(float input, bool notify) {
    const float old = _value;
    _value = input;
    if (Approximately(Value(), old)) return;
    Redraw();
    if (notify) ValueChanged.Raise(Value());
}

void ScrollViewBar::OnEnable() {
    UpdateCachedReferences();
    Set(_value, false);
    Redraw();
}

void ScrollViewBar::UpdateCachedReferences() {
    Engine::Transform* parent = _handleRect ? _handleRect->GetTransform()->Parent() : nullptr;
    _containerRect = parent ? parent->GetSceneObject()->GetComponent<Engine::RectTransform>() : nullptr;
}

void ScrollViewBar::Redraw() {
    if (!_containerRect || !_handleRect) return;
    const float movement = std::clamp(Value(), 0.0f, 1.0f) * (1 - _size);
    const int axis = static_cast<int>(DirectionAxis());
    glm::vec2 min(0, 0);
    glm::vec2 max(1, 1);
    if (ReverseValue()) {
        min[axis] = 1 - movement - _size;
        max[axis] = 1 - movement;
    } else {
        min[axis] = movement;
        max[axis] = movement + _size;
    }
    _handleRect->SetAnchorMin(min);
    _handleRect->SetAnchorMax(max);
}

void ScrollViewBar::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Behaviour::ReadFields(fields, reader);
    reader.ReadRef(fields, "_handleRect", _handleRect);
    reader.Read(fields, "_movementDirection", _movementDirection);
    reader.Read(fields, "_value", _value);
    reader.Read(fields, "_size", _size);
    reader.Read(fields, "_numberOfSteps", _numberOfSteps);
}

void ScrollViewBar::RemapReferences(const Engine::ReferenceMap& map) {
    Behaviour::RemapReferences(map);
    map.Remap(_handleRect);
}

}  // namespace Brannock::UI
