/*
 * Answers input queries from a state kept per host. Creating that state hooks it into the frame:
 * GUI events are dispatched late in the frame, and EndInputFrame then clears the frame's marks and
 * brings in the next waiting touch changes. Touches are read from visibleTouches, a copy that has
 * to be rebuilt whenever the fingers change.
 */
#include "Engine/Input/Input.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "Engine/Core/Application.h"
#include "Engine/Core/HostLocal.h"
#include "Engine/Input/InputState.h"

namespace Engine {
namespace {
HostLocal<detail::InputState>& Storage() {
    static HostLocal<detail::InputState> storage;
    return storage;
}

void CheckButton(int button) {
    if (button < 0 || button >= Input::MouseButtonCount)
        throw std::out_of_range("Invalid mouse button index " + std::to_string(button) + ".");
}

bool Has(const std::vector<KeyCode>& keys, KeyCode key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}
}  // namespace

// Matches the exact spelling, upper and lower case included.
KeyCode ParseKeyCode(std::string_view name) {
    if (name == "Backspace") return KeyCode::Backspace;
    if (name == "Tab") return KeyCode::Tab;
    if (name == "Return") return KeyCode::Return;
    if (name == "Escape") return KeyCode::Escape;
    if (name == "Space") return KeyCode::Space;
    return KeyCode::None;
}

namespace detail {

// Without a current run nothing is registered. The order of 1000 puts both runners behind those of
// lower order in their phases. The lambdas capture nothing and look the state up on each call.
InputState::InputState() {
    if (IRun* host = IRun::Current()) {
        // After the late-frame callbacks, like the immediate-mode interface of a drawn frame.
        host->AddRunner(
            FramePhase::LateUpdate, [] { DispatchGuiEvents(); }, 1000);
        host->AddRunner(
            FramePhase::EndOfFrame, [] { EndInputFrame(); }, 1000);
    }
}

// Tells whether the finger will be down once its waiting changes are applied; the last one
// decides. A visible finger with Ended and then Began waiting counts as down.
bool InputState::IsDown(const Finger& f) const {
    bool down = f.visible && f.touch.phase != TouchPhase::Ended && f.touch.phase != TouchPhase::Canceled;
    for (const auto& c : f.waiting) {
        down = c.phase != TouchPhase::Ended && c.phase != TouchPhase::Canceled;
    }
    return down;
}

// The pointer holds only until the fingers are erased or reordered, as EndInputFrame does.
InputState::Finger* InputState::Find(int id) {
    for (auto& f : fingers) {
        if (f.id == id) return &f;
    }
    return nullptr;
}

void InputState::RebuildVisible() {
    visibleTouches.clear();
    for (const auto& f : fingers) {
        if (f.visible) visibleTouches.push_back(f.touch);
    }
}

InputState& CurrentInput() { return Storage().Get(); }

}  // namespace detail

namespace {
detail::InputState& State() { return detail::CurrentInput(); }
}  // namespace

const GuiEvent* GuiEvent::Current() { return State().currentGuiEvent; }

int Input::TouchCount() { return static_cast<int>(State().visibleTouches.size()); }

Touch Input::GetTouch(int index) {
    const auto& touches = State().visibleTouches;
    if (index < 0 || index >= static_cast<int>(touches.size()))
        throw std::out_of_range("Index out of bounds: touch " + std::to_string(index) + " of " +
                                std::to_string(touches.size()) + ".");
    return touches[static_cast<std::size_t>(index)];
}

bool Input::MousePresent() { return State().mousePresent; }
glm::vec3 Input::MousePosition() { return glm::vec3(State().mousePosition, 0); }
glm::vec2 Input::MouseScrollDelta() { return State().scrollDelta; }

bool Input::GetMouseButton(int button) {
    CheckButton(button);
    return State().held[static_cast<std::size_t>(button)];
}
bool Input::GetMouseButtonDown(int button) {
    CheckButton(button);
    return State().down[static_cast<std::size_t>(button)];
}
bool Input::GetMouseButtonUp(int button) {
    CheckButton(button);
    return State().up[static_cast<std::size_t>(button)];
}

bool Input::GetKey(KeyCode key) { return Has(State().keysHeld, key); }
bool Input::GetKeyDown(KeyCode key) { return Has(State().keysDown, key); }
bool Input::GetKeyUp(KeyCode key) { return Has(State().keysUp, key); }

const std::vector<GuiEvent>& Input::GuiEvents() { return State().guiEvents; }

void detail::DispatchGuiEvents() {
    // Index walk over copies: a handler may post more events (raised in this pass too).
    for (std::size_t i = 0; i < State().guiEvents.size(); ++i) {
        // Copied because a handler that posts an event may make the vector reallocate.
        const GuiEvent e = State().guiEvents[i];
        // Resets the current event even when a handler throws. Declared after the copy, it is
        // destroyed before it, so Current never returns a pointer to a dead event.
        struct Clear {
            ~Clear() { State().currentGuiEvent = nullptr; }
        } clear;
        State().currentGuiEvent = &e;
        Application::gui.Raise();
    }
}

// First ages the touches that were shown, then takes one waiting change per finger, so each phase
// is visible for a frame. A finger showing Began with Ended waiting shows Ended in the next frame
// and is gone in the one after.
void detail::EndInputFrame() {
    detail::InputState& s = State();
    for (auto& f : s.fingers) {
        if (f.visible) {
            if (f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled) {
                f.visible = false;
            } else {
                f.touch.phase = TouchPhase::Stationary;
                f.touch.deltaPosition = glm::vec2(0);
            }
        }
        f.changed = false;
    }
    std::vector<int> began;
    for (auto& f : s.fingers) {
        if (f.waiting.empty()) continue;
        detail::InputState::Change c = f.waiting.front();
        f.waiting.pop_front();
        f.changed = true;
        if (c.phase == TouchPhase::Began) {
            f.touch = Touch{f.id, c.position, glm::vec2(0), TouchPhase::Began};
            f.visible = true;
            began.push_back(f.id);
            continue;
        }
        // A move from (10, 10) to (14, 13) gives a delta of (4, 3). A change without a position
        // keeps the place, and the zero delta set above for a touch that was showing.
        if (c.hasPosition) {
            f.touch.deltaPosition = c.position - f.touch.position;
            f.touch.position = c.position;
        }
        f.touch.phase = c.phase;
    }
    // A hidden finger that still has changes waiting is kept.
    std::erase_if(s.fingers, [](const detail::InputState::Finger& f) { return !f.visible && f.waiting.empty(); });
    // A finger that went down again is the newest touch.
    for (int id : began) {
        auto it = std::find_if(s.fingers.begin(), s.fingers.end(),
                               [id](const detail::InputState::Finger& f) { return f.id == id; });
        // Moves the finger to the end and keeps the order of the rest: A, B, C with A down again
        // becomes B, C, A. Ids are remembered instead of references because the erase above shifts
        // the elements.
        if (it != s.fingers.end()) std::rotate(it, it + 1, s.fingers.end());
    }
    // Has to follow the erase and the reordering, since GetTouch indexes this copy.
    s.RebuildVisible();

    // Only the marks of one frame are cleared; held buttons and held keys carry over.
    s.down.fill(false);
    s.up.fill(false);
    s.scrollDelta = glm::vec2(0);
    s.keysDown.clear();
    s.keysUp.clear();
    s.guiEvents.clear();
}

}  // namespace Engine
