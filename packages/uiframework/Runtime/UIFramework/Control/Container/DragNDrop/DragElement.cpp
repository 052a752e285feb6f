/*
 * Moves an element with the pointer and keeps track of the drop container beneath it. OnDown
 * records the starting points, each OnHold moves the element, updates the drag flags and sends the
 * hover calls, and OnRelease or OnCancel ends the hover. The flags and distances are relative to
 * the last down, so OnDown has to come first.
 */
#include "UIFramework/Control/Container/DragNDrop/DragElement.h"

#include <cmath>

#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/SceneObject.h"

namespace Brannock::UI {

DragElement::~DragElement() = default;

glm::vec3 DragElement::WorldPointOf(const InputPoint& input) {
    Engine::Camera* camera = Camera();
    // Without a camera the input's own world position has to do.
    if (!camera) return input.WorldPosition;
    return camera->ScreenToWorldPoint(glm::vec3(input.Position(), 0));
}

glm::vec3 DragElement::Move(const glm::vec2& touchPosition) { return {touchPosition.x, touchPosition.y, Position().z}; }

void DragElement::OnDown(const InputPoint& input) {
    _isPressed = true;
    _touchPositionOnDown = WorldPointOf(input);
    _touchPosition = glm::vec2(_touchPositionOnDown);
    _positionOnDown = Position2D();
    _isHorizontalTouchDragged = _isVerticalTouchDragged = false;
    _isHorizontalMoved = _isVerticalMoved = false;
    Down.Raise();
}

void DragElement::OnHold(const InputPoint& input) {
    _isPressed = true;
    _touchPosition = glm::vec2(WorldPointOf(input));
    // An unselected element still records the pointer, but its drag flags and hover state stay as
    // they are.
    if (!IsSelected()) return;
    SetPosition(Move(_touchPosition));
    // Runs after the move because it compares the element's new position with the one at the down.
    DetectDrag();
    IDragItemHoverable* found = FindContainer();
    if (!found) {
        LeaveContainer();
    } else if (found != Container()) {
        // The old container hears its exit before the new one hears its enter.
        LeaveContainer();
        _container = Engine::Ref<Engine::Component>(dynamic_cast<Engine::Component*>(found));
        // The raw pointer is used only while the weak reference beside it is alive; Container()
        // checks that, so both must change together.
        _hoverable = found;
        found->OnHoverEnter();
    }
    if (IDragItemHoverable* current = Container()) current->OnHoverOver();
}

void DragElement::DetectDrag() {
    const glm::vec2 position = Position2D();
    // Strictly greater: with an offset of 0.5 and a down at x = 2, a touch at 2.5 does not count
    // and one at 2.6 does.
    if (std::abs(_touchPositionOnDown.x - _touchPosition.x) > _horizontalDragDetectionOffset)
        _isHorizontalTouchDragged = true;
    if (std::abs(_touchPositionOnDown.y - _touchPosition.y) > _verticalDragDetectionOffset)
        _isVerticalTouchDragged = true;
    if (std::abs(_positionOnDown.x - position.x) > _horizontalDragDetectionOffset) _isHorizontalMoved = true;
    if (std::abs(_positionOnDown.y - position.y) > _verticalDragDetectionOffset) _isVerticalMoved = true;
}

IDragItemHoverable* DragElement::FindContainer() {
    // A mask with the single bit of the element's layer: layer 8 gives 256.
    const int mask = 1 << (GetSceneObject()->Layer() % 32);
    for (Engine::Collider2D* collider : Engine::Physics2D::OverlapPointAll(Position2D(), mask)) {
        if (auto* hoverable = collider->GetSceneObject()->GetComponent<IDragItemHoverable>()) return hoverable;
    }
    return nullptr;
}

void DragElement::OnRelease(const InputPoint&) {
    _isPressed = false;
    OnDroppedOver(Container());
    LeaveContainer();
}

void DragElement::OnCancel() {
    _isPressed = false;
    // A cancelled drag ends the hover without reporting a drop.
    LeaveContainer();
}

void DragElement::LeaveContainer() {
    if (IDragItemHoverable* current = Container()) current->OnHoverExit();
    _container = {};
    _hoverable = nullptr;
}

}  // namespace Brannock::UI
