/*
 * Turns the mouse, or the first touch when no mouse is present, into calls on UI controls. Create
 * makes one manager that survives scene loads and registers the hold, press and click processors.
 * Update or the gui subscription starts InputStep, which fills _inputPoint; ProcessStep then
 * raycasts with the filter, raises the before events, runs the point and hover handlers, and
 * raises the after events. The filter, events, handlers and enable flag live in State, apart from
 * the component, so they can be set before it exists.
 */
#include "UIFramework/Manager/InputManager/InputManager.h"

#include <stdexcept>

#include "Engine/Core/Application.h"
#include "Engine/Core/HostLocal.h"
#include "Engine/Host/Host.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/SceneObject.h"
#include "UIFramework/Camera/CameraManager.h"
#include "UIFramework/Camera/RaycastResult.h"
#include "UIFramework/Interfaces/IClickable.h"
#include "UIFramework/Interfaces/IHoldable.h"
#include "UIFramework/Interfaces/IPressable.h"
#include "UIFramework/Manager/InputManager/InputPointHandlers/ClickableHandler.h"
#include "UIFramework/Manager/InputManager/InputPointHandlers/HoldableHandler.h"
#include "UIFramework/Manager/InputManager/InputPointHandlers/PressableHandler.h"

namespace Brannock::UI {
namespace {
struct State {
    bool enable = true;
    // The filter as given (they may be destroyed meanwhile) and as the raycast reads it.
    std::vector<Engine::Ref<IControl>> filter;
    // Has to match filter: SetFilter, UnSetFilter and PruneFilter change both together.
    ControlSet availableControls;
    Brannock::UI::InputPointHandler pointHandler;
    Brannock::UI::InputHoverHandler hoverHandler;
    InputManager::InputEvents before;
    InputManager::InputEvents after;
    Engine::Ref<InputManager> instance;
};

State& S() {
    static Engine::HostLocal<State> state;
    return state.Get();
}

InputManager& RequireInstance() {
    InputManager* m = S().instance.Get();
    if (!m) throw std::logic_error("[InputManager] There is no input manager before the first scene has loaded.");
    return *m;
}

// Drops filtered controls that were destroyed, so a new object at the same address is not let in.
void PruneFilter(State& s) {
    if (s.filter.empty()) return;
    if (std::erase_if(s.filter, [](const Engine::Ref<IControl>& f) { return !f; }) == 0) return;
    // A dead reference no longer yields the address it had, so the set is rebuilt from the
    // survivors and not edited entry by entry.
    s.availableControls.Clear();
    for (const auto& f : s.filter) s.availableControls.Add(f.Get());
}
}  // namespace

InputManager::~InputManager() = default;

void InputManager::Install(Engine::Host& host) {
    host.AddStartupHook(Engine::StartupPhase::AfterFirstScene, [] { Create(); });
}

InputManager& InputManager::Create() {
    State& s = S();
    // A repeated call returns the living manager and does not create a second object.
    if (InputManager* existing = s.instance.Get()) return *existing;
    Engine::SceneObject* o = Engine::SceneObject::Create("InputManager");
    auto* manager = o->AddComponent<InputManager>();
    Engine::Object::DontDestroyOnLoad(o);
    s.instance = manager;
    s.pointHandler.AddProcessor<IHoldable, HoldableHandler>();
    s.pointHandler.AddProcessor<IPressable, PressableHandler>();
    s.pointHandler.AddProcessor<IClickable, ClickableHandler>();
    return *manager;
}

// Null while there is no manager, whereas the accessors that go through RequireInstance throw.
InputManager* InputManager::Instance() { return S().instance.Get(); }

bool InputManager::Enable() { return S().enable; }

void InputManager::SetEnable(bool enable) {
    State& s = S();
    s.enable = enable;
    // Ends the touch properly: a held control, the joystick or a drag would otherwise stay stuck.
    if (!enable) s.pointHandler.Cancel();
}

UpdateMethod InputManager::UpdateMethod() { return RequireInstance()._updateMethod; }
void InputManager::SetUpdateMethod(Brannock::UI::UpdateMethod method) { RequireInstance()._updateMethod = method; }
InputPoint InputManager::InputPoint() { return RequireInstance()._inputPoint; }

InputManager::InputEvents& InputManager::BeforeProcessingEvents() { return S().before; }
InputManager::InputEvents& InputManager::AfterProcessingEvents() { return S().after; }
InputPointHandler& InputManager::InputPointHandler() { return S().pointHandler; }
InputHoverHandler& InputManager::InputHoverHandler() { return S().hoverHandler; }

void InputManager::CancelInputPointHandler() { S().pointHandler.Cancel(); }

// Adds to the current filter and does not replace it. Null entries are skipped, and so are
// controls already in the set, which keeps filter free of duplicates.
void InputManager::SetFilter(std::span<IControl* const> controls) {
    State& s = S();
    for (IControl* c : controls) {
        if (c && s.availableControls.Add(c)) s.filter.emplace_back(c);
    }
}

void InputManager::UnSetFilter(std::span<IControl* const> controls) {
    State& s = S();
    for (IControl* c : controls) {
        // A control that is not in the set has no entry in filter either, so there is nothing to
        // erase.
        if (!s.availableControls.Remove(c)) continue;
        std::erase_if(s.filter, [c](const Engine::Ref<IControl>& f) { return f.Get() == c; });
    }
}

void InputManager::Awake() {
    // The argument is ignored: gaining focus cancels the current touch just as losing it does.
    _focus = Engine::Application::focusChanged.Subscribe([](bool) { CancelInputPointHandler(); });
    _gui = Engine::Application::gui.Subscribe([this] {
        if (_updateMethod == Brannock::UI::UpdateMethod::GuiEvents && S().enable)
            InputStep(Engine::GuiEvent::Current());
    });
}

void InputManager::Update() {
    // The update method lets either this or the gui subscription step the input, so a frame is not
    // handled by both. The null event makes MouseStep set the point without a gui event.
    if (_updateMethod == Brannock::UI::UpdateMethod::EveryFrame && S().enable) InputStep(nullptr);
}

void InputManager::InputStep(const Engine::GuiEvent* guiEvent) {
    // Counts every step, also those in which no touch is down.
    _inputPoint.SetFrame(_inputPoint.Frame() + 1);
    if (Engine::Input::MousePresent()) {
        MouseStep(guiEvent);
    } else {
        TouchStep();
    }
}

void InputManager::TouchStep() {
    if (Engine::Input::TouchCount() == 0) {
        // Without a touch there is no raycast and no handling. Only the before list's Updated is
        // raised, with a fresh control set; the after list hears nothing.
        auto& updated = S().before.Updated;
        if (!updated.Empty()) {
            RawInputData raw = RawInputData::WithFreshSet(_inputPoint);
            updated.Raise(raw);
        }
        return;
    }
    _inputPoint.SetInput(Engine::Input::GetTouch(0));
    ProcessStep(false);
}

void InputManager::MouseStep(const Engine::GuiEvent* guiEvent) {
    if (guiEvent) {
        _inputPoint.SetInput(*guiEvent, 0);
    } else {
        _inputPoint.SetInput(0);
    }
    ProcessStep(true);
}

void InputManager::ProcessStep(bool hover) {
    State& s = S();
    // Must come before the raycast, which reads availableControls.
    PruneFilter(s);
    RaycastResult* r = CameraManager::Raycast(_inputPoint.Position(), s.availableControls);
    // Released also when a subscriber throws, so the pool gets it back.
    struct Release {
        RaycastResult* r;
        ~Release() { r->Release(); }
    } release{r};
    // Set before raw is built, so that subscribers and handlers get this frame's world position.
    _inputPoint.WorldPosition = r->WorldPosition;
    RawInputData raw(r->Controls(), _inputPoint);
    CheckTouchEvents(s.before, *r, raw);
    // Separate tests, not a chain: a frame with more than one state runs each handler, in the
    // order down, pressed, up.
    if (_inputPoint.HasPointState(TouchState::Down)) s.pointHandler.DownHandling(raw);
    if (_inputPoint.HasPointState(TouchState::Pressed)) s.pointHandler.PressedHandling(raw);
    if (_inputPoint.HasPointState(TouchState::Up)) {
        s.pointHandler.UpHandling(raw);
        // Comes after UpHandling, the last step that still needs what the handler holds for this
        // touch.
        s.pointHandler.Clear();
    }
    if (hover) {
        const InputHover h{_inputPoint, Engine::Input::MouseScrollDelta()};
        // The pointer to the result's controls is only good until the result is released at the
        // end of this function.
        s.hoverHandler.Process(RawHoverInputData{&r->Controls(), h});
    }
    CheckTouchEvents(s.after, *r, raw);
}

// Subscribers hear Detected first, unless the point is idle, then the states, and Updated last on
// every call. On a miss only Detected and Updated are raised, though ProcessStep still runs its
// handlers.
void InputManager::CheckTouchEvents(InputEvents& events, const RaycastResult& r, const RawInputData& raw) {
    const Brannock::UI::InputPoint& point = raw.Point();
    const bool idle = point.TouchState() == TouchState::None;
    if (r.IsValid) {
        if (!idle) events.Detected.Raise(raw);
        if (point.HasPointState(TouchState::Down)) events.Down.Raise(raw);
        if (point.HasPointState(TouchState::Pressed)) events.Pressed.Raise(raw);
        if (point.HasPointState(TouchState::Up)) events.Up.Raise(raw);
        events.Updated.Raise(raw);
        return;
    }
    // Nothing was hit: no down, press or up for this frame.
    if (!idle && !events.Detected.Empty()) {
        // Each event gets its own set, so what one subscriber list does to it cannot reach the
        // next. The set is built only when somebody listens.
        RawInputData fresh = RawInputData::WithFreshSet(point);
        events.Detected.Raise(fresh);
    }
    if (!events.Updated.Empty()) {
        RawInputData fresh = RawInputData::WithFreshSet(point);
        events.Updated.Raise(fresh);
    }
}

}  // namespace Brannock::UI
