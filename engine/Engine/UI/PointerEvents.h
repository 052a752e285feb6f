#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

class Camera;

enum class MoveDirection { Left = 0, Up = 1, Right = 2, Down = 3, None = 4 };

// One pointer as the event system sees it. Positions are screen pixels from the bottom-left.
struct PointerEventData {
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    InputButton button = InputButton::Left;
    glm::vec2 position{0, 0};
    glm::vec2 delta{0, 0};  // since the pointer's previous frame
    glm::vec2 pressPosition{0, 0};
    glm::vec2 scrollDelta{0, 0};
    // The camera that saw the press, and the one that sees the pointer now (the press camera when
    // the pointer is over nothing).
    Camera* pressEventCamera = nullptr;
    Camera* enterEventCamera = nullptr;
    // Cleared by a potential-drag handler to start the drag on the first movement.
    bool useDragThreshold = true;
    bool dragging = false;
    SceneObject* pointerPress = nullptr;
    SceneObject* pointerDrag = nullptr;

    // Camera the event is seen through now.
    Camera* EnterEventCamera() const { return enterEventCamera; }
    bool IsScrolling() const { return scrollDelta.x != 0 || scrollDelta.y != 0; }
};

// A navigation step (keys or a gamepad) sent to the selected object.
struct AxisEventData {
    MoveDirection moveDir = MoveDirection::None;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
// A press and release over the same handling object.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& eventData) = 0;
};
class IMoveHandler {
public:
    virtual ~IMoveHandler() = default;
    virtual void OnMove(AxisEventData& eventData) = 0;
};

// Sends an event to the active and enabled handlers of one object, or of the nearest object up
// the hierarchy that has one.
namespace ExecuteEvents {

template <class Handler>
bool CanHandle(const SceneObject& object) {
    for (Handler* h : object.GetComponents<Handler>()) {
        auto* behaviour = dynamic_cast<Behaviour*>(h);
        if (!behaviour || behaviour->IsActiveAndEnabled()) return true;
    }
    return false;
}

// The object itself or its nearest ancestor with a handler; null when none has one.
template <class Handler>
SceneObject* GetEventHandler(SceneObject* object) {
    for (SceneObject* o = object; o; o = o->GetTransform()->Parent() ? o->GetTransform()->Parent()->GetSceneObject() : nullptr)
        if (o->ActiveInHierarchy() && CanHandle<Handler>(*o)) return o;
    return nullptr;
}

// Calls every handler of the object (over a snapshot: handlers may remove components).
template <class Handler, class Call>
bool Execute(SceneObject* object, Call&& call) {
    if (!object) return false;
    bool handled = false;
    for (Handler* h : object->GetComponents<Handler>()) {
        auto* behaviour = dynamic_cast<Behaviour*>(h);
        if (behaviour && !behaviour->IsActiveAndEnabled()) continue;
        call(*h);
        handled = true;
    }
    return handled;
}

// Executes on the nearest handling object from object upwards; that object, or null.
template <class Handler, class Call>
SceneObject* ExecuteHierarchy(SceneObject* object, Call&& call) {
    SceneObject* target = GetEventHandler<Handler>(object);
    Execute<Handler>(target, std::forward<Call>(call));
    return target;
}

}  // namespace ExecuteEvents

}  // namespace Engine
