#pragma once

#include <span>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"
#include "UIFramework/Manager/InputManager/InputPointHandlers/InputHoverHandler.h"
#include "UIFramework/Manager/InputManager/InputPointHandlers/InputPointHandler.h"
#include "UIFramework/Manager/InputManager/UpdateMethod.h"
#include "UIFramework/Models/InputPoint.h"
#include "UIFramework/Models/RawInputData.h"

namespace Engine {
class Host;
struct GuiEvent;
}  // namespace Engine

namespace Brannock::UI {

class RaycastResult;

// The UI's pointer loop. It follows one pointer: the mouse when there is one, else touch 0. Each
// processed frame it fills the pointer record, raycasts the UI cameras, raises the before event
// set, lets the point handler run the down, press and up handling, serves hover and wheel (mouse
// only), raises the after event set and releases the raycast result. It runs in the engine's frame
// callback, so touches reach controls while the world is paused. A focus change cancels the touch.
// The class-wide state (switch, filter, handlers, event sets) belongs to the running host.
class InputManager final : public Engine::Behaviour {
    ENGINE_COMPONENT_NOT_CLONEABLE(InputManager)

public:
    using InputAction = std::function<void(const RawInputData&)>;
    // Raised only by the loop; a raise without subscribers does nothing.
    struct InputEvents {
        Engine::Event<const RawInputData&> Updated;
        Engine::Event<const RawInputData&> Detected;
        Engine::Event<const RawInputData&> Down;
        Engine::Event<const RawInputData&> Pressed;
        Engine::Event<const RawInputData&> Up;
    };

    InputManager() = default;
    ~InputManager() override;

    // Once the host's first scene has loaded: creates the persistent "InputManager" object with
    // the holdable, pressable and clickable processors, in that order.
    static void Install(Engine::Host& host);
    // What Install's hook does; nothing when the host already has one.
    static InputManager& Create();
    // Null before Create.
    static InputManager* Instance();

    // The loop runs only while it is on. Switching it off cancels the current touch (the
    // cancelables get OnCancel, every handler its up), so no control is left held.
    static bool Enable();
    static void SetEnable(bool enable);

    // Throw std::logic_error before Create.
    static Brannock::UI::UpdateMethod UpdateMethod();
    static void SetUpdateMethod(Brannock::UI::UpdateMethod method);
    static Brannock::UI::InputPoint InputPoint();

    static InputEvents& BeforeProcessingEvents();
    static InputEvents& AfterProcessingEvents();
    static Brannock::UI::InputPointHandler& InputPointHandler();
    static Brannock::UI::InputHoverHandler& InputHoverHandler();

    // Cancels the current touch (window transitions, focus changes).
    static void CancelInputPointHandler();
    static void OnTransitionStart() { CancelInputPointHandler(); }

    // While the filter is not empty the raycast keeps only controls in it.
    static void SetFilter(std::span<IControl* const> controls);
    static void UnSetFilter(std::span<IControl* const> controls);

protected:
    void Awake() override;
    void Update() override;

private:
    void InputStep(const Engine::GuiEvent* guiEvent);
    void TouchStep();
    void MouseStep(const Engine::GuiEvent* guiEvent);
    void ProcessStep(bool hover);
    static void CheckTouchEvents(InputEvents& events, const RaycastResult& r, const RawInputData& raw);

    Brannock::UI::UpdateMethod _updateMethod = Brannock::UI::UpdateMethod::EveryFrame;
    Brannock::UI::InputPoint _inputPoint;
    Engine::ScopedSubscription _focus;
    Engine::ScopedSubscription _gui;
};

}  // namespace Brannock::UI
