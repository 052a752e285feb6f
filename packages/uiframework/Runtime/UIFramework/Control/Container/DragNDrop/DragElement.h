#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Engine/Core/Event.h"
#include "UIFramework/Control/Container/DragNDrop/IDragItemHoverable.h"
#include "UIFramework/Element/Element.h"
#include "UIFramework/Interfaces/ICancelable.h"
#include "UIFramework/Interfaces/IHoldable.h"

namespace Brannock::UI {

// An element that follows the pointer while held, tracks the drop container under it (on its
// own layer) and reports the drop to OnDroppedOver before the container hears its exit.
class DragElement : public Element, public IHoldable, public ICancelable {
public:
    DragElement() = default;
    DragElement(const DragElement& other)
        : Element(other),
          _horizontalDragDetectionOffset(other._horizontalDragDetectionOffset),
          _verticalDragDetectionOffset(other._verticalDragDetectionOffset) {}
    ~DragElement() override;

    // Raised at every down.
    Engine::Event<> Down;

    bool IsPressed() const { return _isPressed; }
    // World, at the last down or hold.
    glm::vec2 TouchPosition() const { return _touchPosition; }
    glm::vec3 TouchPositionOnDown() const { return _touchPositionOnDown; }
    glm::vec2 PositionOnDown() const { return _positionOnDown; }
    // World units.
    float HorizontalDragDetectionOffset() const { return _horizontalDragDetectionOffset; }
    void SetHorizontalDragDetectionOffset(float value) { _horizontalDragDetectionOffset = value; }
    float VerticalDragDetectionOffset() const { return _verticalDragDetectionOffset; }
    void SetVerticalDragDetectionOffset(float value) { _verticalDragDetectionOffset = value; }
    bool IsHorizontalTouchDragged() const { return _isHorizontalTouchDragged; }
    bool IsVerticalTouchDragged() const { return _isVerticalTouchDragged; }
    bool IsHorizontalMoved() const { return _isHorizontalMoved; }
    bool IsVerticalMoved() const { return _isVerticalMoved; }

    // False keeps the element in place.
    virtual bool IsSelected() const { return true; }
    // container is null when the element was dropped over none.
    virtual void OnDroppedOver(IDragItemHoverable* container) = 0;
    // Where the element goes for a pointer at touchPosition (world).
    virtual glm::vec3 Move(const glm::vec2& touchPosition);
    void OnHold(const InputPoint& input) override;
    void OnDown(const InputPoint& input) override;
    void OnRelease(const InputPoint& input) override;
    void OnCancel() override;

    // The first drop container on the first collider under the element on its own layer.
    IDragItemHoverable* FindContainer();
    // Flags stay set until the next down.
    void DetectDrag();

private:
    glm::vec3 WorldPointOf(const InputPoint& input);
    IDragItemHoverable* Container() const { return _container ? _hoverable : nullptr; }
    void LeaveContainer();

    bool _isPressed = false;
    glm::vec2 _touchPosition{0, 0};
    glm::vec3 _touchPositionOnDown{0, 0, 0};
    glm::vec2 _positionOnDown{0, 0};
    float _horizontalDragDetectionOffset = 0;
    float _verticalDragDetectionOffset = 0;
    bool _isHorizontalTouchDragged = false;
    bool _isVerticalTouchDragged = false;
    bool _isHorizontalMoved = false;
    bool _isVerticalMoved = false;
    // Weak: a container can be destroyed under a drag.
    Engine::Ref<Engine::Component> _container;
    IDragItemHoverable* _hoverable = nullptr;
};

}  // namespace Brannock::UI
