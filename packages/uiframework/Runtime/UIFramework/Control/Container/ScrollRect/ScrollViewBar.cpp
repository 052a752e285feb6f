/*
 * Keeps the handle's anchors inside its parent rect in step with a value, a size and a direction,
 * and turns dragging, track presses and navigation into new values. Every runtime change of the
 * value goes through Set, which stores it, redraws and may raise ValueChanged. Redraw then reads
 * the stepped value back and writes the anchors. The parent rect is a cached reference derived
 * from the handle, so it has to be refreshed before a redraw whenever the handle changes. A flag
 * shared by the press, release and drag handlers keeps the paging routine alive.
 */
#include "UIFramework/Control/Container/ScrollRect/ScrollViewBar.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Engine/Math/MathUtil.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/RectTransformUtility.h"

namespace Brannock::UI {

namespace {

}  // namespace

ScrollViewBar::~ScrollViewBar() = default;

void ScrollViewBar::SetHandleRect(Engine::RectTransform* handle) {
    if (handle == _handleRect.Get()) return;
    _handleRect = handle;
    // The track is the new handle's parent, so it is looked up before the redraw that depends on
    // it.
    UpdateCachedReferences();
    Redraw();
}

void ScrollViewBar::SetMovementDirection(Direction direction) {
    if (direction == _movementDirection) return;
    _movementDirection = direction;
    Redraw();
}

// With 5 steps n is 4, so a raw 0.3 becomes 1.2, rounds to 1 and reads as 0.25. The raw value is
// kept, so changing the step count later rounds from it again.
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
    // Set compares the stepped result with the raw value, so listeners hear of a change made by
    // the rounding alone: raw 0.3 with 3 steps reads as 0.5 and is raised.
    Set(_value, true);
    Redraw();
}

ScrollViewBar::Axis ScrollViewBar::DirectionAxis() const {
    return _movementDirection == Direction::BottomToTop || _movementDirection == Direction::TopToBottom
               ? Axis::Vertical
               : Axis::Horizontal;
}

// In these two directions value 0 lies at the right or top end of the track.
bool ScrollViewBar::ReverseValue() const {
    return _movementDirection == Direction::RightToLeft || _movementDirection == Direction::TopToBottom;
}

void ScrollViewBar::Set(float input, bool notify) {
    const float old = _value;
    _value = input;
    if (Engine::MathUtil::Approximately(Value(), old)) return;
    Redraw();
    if (notify) ValueChanged.Raise(Value());
}

void ScrollViewBar::OnEnable() {
    Selectable::OnEnable();
    UpdateCachedReferences();
    Set(_value, false);
    // Set returns early when the value has not moved, so the anchors need this unconditional
    // redraw.
    Redraw();
}

// Without a handle or a parent the track becomes null, and redrawing and dragging then do nothing.
void ScrollViewBar::UpdateCachedReferences() {
    Engine::Transform* parent = _handleRect ? _handleRect->GetTransform()->Parent() : nullptr;
    _containerRect = parent ? parent->GetSceneObject()->GetComponent<Engine::RectTransform>() : nullptr;
}

// The handle travels over the part of the track it does not cover. Value 0.25 with size 0.2 gives
// a movement of 0.2 and anchors 0.2 to 0.4, or 0.6 to 0.8 when reversed. The other axis keeps 0 to
// 1 and so spans the track.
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

bool ScrollViewBar::MayDrag(const Engine::PointerEventData& eventData) const {
    return IsActiveAndEnabled() && IsInteractable() && eventData.button == Engine::PointerEventData::InputButton::Left;
}

void ScrollViewBar::OnBeginDrag(Engine::PointerEventData& eventData) {
    // Cleared before the checks, so paging ends even when the drag itself is refused.
    _isPointerDownAndNotDragging = false;
    if (!MayDrag(eventData) || !_containerRect || !_handleRect) return;
    // The offset from the handle's centre to the grab point keeps the handle from jumping under
    // the pointer. It stays zero when the drag starts beside the handle, whose centre then moves
    // to the pointer.
    _offset = {0, 0};
    using Engine::RectTransformUtility;
    if (RectTransformUtility::RectangleContainsScreenPoint(*_handleRect, eventData.position,
                                                           eventData.EnterEventCamera())) {
        if (auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*_handleRect, eventData.position,
                                                                                  eventData.pressEventCamera))
            _offset = *local - _handleRect->Rect().Center();
    }
}

void ScrollViewBar::OnDrag(Engine::PointerEventData& eventData) {
    if (!MayDrag(eventData) || !_containerRect) return;
    UpdateDrag(eventData);
}

void ScrollViewBar::UpdateDrag(const Engine::PointerEventData& eventData) {
    if (!_handleRect) return;
    const auto local = Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *_containerRect, eventData.position, eventData.pressEventCamera);
    if (!local) return;
    const Engine::Rect container = _containerRect->Rect();
    // Size minus SizeDelta is the length given by the anchors, so this is where the anchored box's
    // lower left corner would land, measured from the track's. On a 200 wide track with size 0.2,
    // a pointer at 60 with no offset gives 60 - 20 = 40; of the remaining 160 that is 0.25, or
    // 0.75 from right to left.
    const glm::vec2 corner = *local - _offset - glm::vec2(container.x, container.y) -
                             (_handleRect->Rect().Size() - _handleRect->SizeDelta()) * 0.5f;
    const bool horizontal = DirectionAxis() == Axis::Horizontal;
    const float remaining = (horizontal ? container.width : container.height) * (1 - _size);
    // A handle of size 1 fills the track, which leaves no travel to divide by.
    if (remaining <= 0) return;
    float result = 0;
    switch (_movementDirection) {
        case Direction::LeftToRight: result = corner.x / remaining; break;
        case Direction::RightToLeft: result = 1 - corner.x / remaining; break;
        case Direction::BottomToTop: result = corner.y / remaining; break;
        case Direction::TopToBottom: result = 1 - corner.y / remaining; break;
        default: throw std::out_of_range("The bar's movement direction is out of range.");
    }
    Set(std::clamp(result, 0.0f, 1.0f), true);
}

void ScrollViewBar::OnPointerDown(Engine::PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    Selectable::OnPointerDown(eventData);
    _isPointerDownAndNotDragging = true;
    // Stopping the previous routine first keeps two loops from paging at once. The new one holds
    // the position and camera of the press, so later pointer movement does not change its target.
    StopRoutine(_pointerDownRepeat);
    _pointerDownRepeat = StartRoutine(ClickRepeat(eventData.position, Engine::Ref<Engine::Camera>(eventData.EnterEventCamera())));
}

// The flag is cleared without asking MayDrag, so a release ends paging even if the bar has
// meanwhile been disabled.
void ScrollViewBar::OnPointerUp(Engine::PointerEventData& eventData) {
    Selectable::OnPointerUp(eventData);
    _isPointerDownAndNotDragging = false;
}

// Pages once per frame until the handle covers the pressed point, then idles until the flag is
// cleared.
Engine::Routine ScrollViewBar::ClickRepeat(glm::vec2 screenPosition, Engine::Ref<Engine::Camera> camera) {
    using Engine::RectTransformUtility;
    while (_isPointerDownAndNotDragging) {
        if (_handleRect && !RectTransformUtility::RectangleContainsScreenPoint(*_handleRect, screenPosition, camera.Get())) {
            if (auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*_handleRect, screenPosition,
                                                                                      camera.Get())) {
                // Local coordinates start at the handle's pivot, so the sign tells which side was
                // pressed. From value 0.5 with size 0.2, a press on the negative side leads to
                // 0.3, or to 0.7 when reversed.
                const float c = DirectionAxis() == Axis::Horizontal ? local->x : local->y;
                const float change = c < 0 ? _size : -_size;
                SetValue(Value() + (ReverseValue() ? change : -change));
                SetValue(std::clamp(Value(), 0.0f, 1.0f));
                // Four decimals drop the float residue that repeated additions build up.
                SetValue(std::nearbyint(Value() * 10000) / 10000);
            }
        }
        co_await Engine::WaitForEndOfFrame{};
    }
}

void ScrollViewBar::OnMove(Engine::AxisEventData& eventData) {
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        Selectable::OnMove(eventData);
        return;
    }
    const bool horizontal = DirectionAxis() == Axis::Horizontal;
    // The sign flips with the direction so that the handle follows the key: from right to left
    // with 5 steps, moving right takes 0.5 to 0.25.
    const float step = ReverseValue() ? -StepSize() : StepSize();
    auto stepBy = [this](float delta) { Set(std::clamp(Value() + delta, 0.0f, 1.0f), true); };
    switch (eventData.moveDir) {
        case Engine::MoveDirection::Left:
            // The bar steps only when no neighbour is found on that side; otherwise the base class
            // handles the move.
            if (horizontal && !FindSelectableOnLeft()) stepBy(-step);
            else Selectable::OnMove(eventData);
            break;
        case Engine::MoveDirection::Right:
            if (horizontal && !FindSelectableOnRight()) stepBy(step);
            else Selectable::OnMove(eventData);
            break;
        case Engine::MoveDirection::Up:
            if (!horizontal && !FindSelectableOnUp()) stepBy(step);
            else Selectable::OnMove(eventData);
            break;
        case Engine::MoveDirection::Down:
            if (!horizontal && !FindSelectableOnDown()) stepBy(-step);
            else Selectable::OnMove(eventData);
            break;
        case Engine::MoveDirection::None: break;
    }
}

// Null tells OnMove to step the value. Other navigation modes keep the base lookup, so a neighbour
// found there takes the move instead.
Engine::Selectable* ScrollViewBar::FindSelectableOnLeft() {
    if (GetNavigation().mode == Navigation::Mode::Automatic && DirectionAxis() == Axis::Horizontal) return nullptr;
    return Selectable::FindSelectableOnLeft();
}

Engine::Selectable* ScrollViewBar::FindSelectableOnRight() {
    if (GetNavigation().mode == Navigation::Mode::Automatic && DirectionAxis() == Axis::Horizontal) return nullptr;
    return Selectable::FindSelectableOnRight();
}

Engine::Selectable* ScrollViewBar::FindSelectableOnUp() {
    if (GetNavigation().mode == Navigation::Mode::Automatic && DirectionAxis() == Axis::Vertical) return nullptr;
    return Selectable::FindSelectableOnUp();
}

Engine::Selectable* ScrollViewBar::FindSelectableOnDown() {
    if (GetNavigation().mode == Navigation::Mode::Automatic && DirectionAxis() == Axis::Vertical) return nullptr;
    return Selectable::FindSelectableOnDown();
}

// Writes the fields directly, without redraw or notification; OnEnable later derives the track and
// places the handle.
void ScrollViewBar::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Selectable::ReadFields(fields, reader);
    reader.ReadRef(fields, "_handleRect", _handleRect);
    reader.Read(fields, "_movementDirection", _movementDirection);
    reader.Read(fields, "_value", _value);
    reader.Read(fields, "_size", _size);
    reader.Read(fields, "_numberOfSteps", _numberOfSteps);
}

void ScrollViewBar::RemapReferences(const Engine::ReferenceMap& map) {
    Selectable::RemapReferences(map);
    // The track reference is not remapped here, as OnEnable looks it up again from the handle.
    map.Remap(_handleRect);
}

}  // namespace Brannock::UI
