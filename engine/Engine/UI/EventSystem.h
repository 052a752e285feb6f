#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "Engine/Core/Ref.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/UI/PointerEvents.h"

namespace Engine {

// The pointer-event dispatch of the UI package: one pointer (the first touch, else the mouse's
// buttons) is cast from the enabled cameras, the highest depth first, against the 2D colliders of
// their layers; the nearest hit's object and its ancestors receive the press, release, click (a
// release over the object that takes clicks where the press went down), potential drag, begin
// drag, drag and end drag; the wheel goes to the object under the mouse; navigation
// steps go to the selected object. A drag starts once the pointer has moved DragThreshold pixels
// from the press (at its first movement when a potential-drag handler clears the threshold).
// The most recently enabled event system is the current one of the running host.
class EventSystem final : public Behaviour {
    ENGINE_COMPONENT(EventSystem)

public:
    static constexpr float DefaultDragThreshold = 10;

    EventSystem() = default;
    // A copy starts without a pointer or a selection.
    EventSystem(const EventSystem& other) : Behaviour(other), _dragThreshold(other._dragThreshold) {}
    ~EventSystem() override;

    static EventSystem* Current();

    float DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float pixels) { _dragThreshold = pixels; }

    SceneObject* CurrentSelectedGameObject() const { return _selected.Get(); }
    void SetSelectedGameObject(SceneObject* selected) { _selected = selected; }

    // Sends a navigation step to the selected object; false when nothing handled it.
    bool SendMove(MoveDirection direction);

    // The nearest object under a screen point and the camera that sees it.
    struct Hit {
        SceneObject* object = nullptr;
        Camera* camera = nullptr;
    };
    static Hit Raycast(const glm::vec2& screen);

    // Fields: dragThreshold.
    void ReadFields(const nlohmann::json& fields, TemplateReader& reader) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct PointerState {
        bool down = false;
        bool up = false;
        bool held = false;
        glm::vec2 position{0, 0};
        PointerEventData::InputButton button = PointerEventData::InputButton::Left;
    };
    std::optional<PointerState> ReadPointer() const;
    void Press(const PointerState& p);
    void Move(const PointerState& p);
    void Release(const PointerState* p);
    void Scroll();

    float _dragThreshold = DefaultDragThreshold;
    Ref<SceneObject> _selected;
    bool _pressed = false;
    PointerEventData _pointer;
    Ref<SceneObject> _press;
    Ref<SceneObject> _drag;
    Ref<SceneObject> _click;
    Ref<Camera> _pressCamera;
};

}  // namespace Engine
