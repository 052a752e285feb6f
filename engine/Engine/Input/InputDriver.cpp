/*
 * Turns calls that describe finger, mouse and key input into changes of the shared InputState, and
 * queues a GuiEvent for mouse and key actions. Touch calls all go through Change, which either
 * updates the finger's visible touch or puts the change in that finger's waiting queue. Mouse and
 * key calls write the held, down and up records directly and then post their event. The two
 * keyboard calls bypass InputState and act on whatever TouchScreenKeyboard is currently open.
 */
#include "Engine/Input/InputDriver.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "Engine/Input/InputState.h"
#include "Engine/Rendering/Screen.h"

namespace Engine {
namespace {
using State = detail::InputState;

State& S() { return detail::CurrentInput(); }

// Runs before the index is cast to std::size_t, since a negative button would turn into a huge
// array index.
void CheckButton(int button) {
    if (button < 0 || button >= Input::MouseButtonCount)
        throw std::out_of_range("Invalid mouse button index " + std::to_string(button) + ".");
}

std::string FingerText(int id) { return "Finger " + std::to_string(id); }

// A GUI event at the mouse, y counted from the top.
GuiEvent MouseEvent(GuiEventType type, int button) {
    GuiEvent e;
    e.type = type;
    e.button = button;
    const glm::vec2 p = S().mousePosition;
    // Reads the mouse position from the state, so callers must store a new position first. With a
    // screen height of 1920, a mouse at y 100 gives an event at y 1820.
    e.mousePosition = glm::vec2(p.x, static_cast<float>(Screen::Height()) - p.y);
    return e;
}

// Validates against the finger's state after its waiting changes, and throws before anything is
// modified. With no change made yet this frame, Began followed by Ended passes: Began is applied
// at once and Ended is queued behind it. A null position means the caller gave none.
void Change(int fingerId, TouchPhase phase, const glm::vec2* position) {
    State& s = S();
    State::Finger* f = s.Find(fingerId);
    const bool down = f && s.IsDown(*f);
    if (phase == TouchPhase::Began && down) throw std::logic_error(FingerText(fingerId) + " is already down.");
    if (phase != TouchPhase::Began && !down) throw std::logic_error(FingerText(fingerId) + " is not down.");
    if (!f) {
        // Only Began gets here without a finger, as the other phases have thrown above. The
        // push_back may reallocate the vector, so f is taken again from its new place.
        s.fingers.push_back(State::Finger{fingerId, Touch{}, false, false, {}});
        f = &s.fingers.back();
    }
    // Without a position the stored (0, 0) is only a filler; hasPosition must be tested before it
    // is used.
    const State::Change change{phase, position ? *position : glm::vec2(0), position != nullptr};
    if (f->changed || !f->waiting.empty()) {
        // Moves given in one frame are one move.
        if (phase == TouchPhase::Moved && f->waiting.empty() && f->touch.phase == TouchPhase::Moved) {
            // Deltas add up over merged moves: from x 100, moves to 110 and then 125 leave a delta
            // of 25, not 15.
            f->touch.deltaPosition += change.position - f->touch.position;
            f->touch.position = change.position;
        } else if (phase == TouchPhase::Moved && !f->waiting.empty() && f->waiting.back().phase == TouchPhase::Moved) {
            // A waiting change stores no delta, so replacing its target position is enough to
            // merge the moves.
            f->waiting.back().position = change.position;
        } else {
            // Anything that cannot be merged keeps its place in the queue, so a move given after a
            // waiting Ended and Began stays behind them.
            f->waiting.push_back(change);
        }
        s.RebuildVisible();
        return;
    }
    f->changed = true;
    if (phase == TouchPhase::Began) {
        f->touch = Touch{fingerId, change.position, glm::vec2(0), TouchPhase::Began};
        f->visible = true;
        // The newest touch comes last.
        auto it = std::find_if(s.fingers.begin(), s.fingers.end(),
                               [fingerId](const State::Finger& x) { return x.id == fingerId; });
        // Moves this finger to the end and keeps the order of the rest: 0, 1, 2 becomes 1, 2, 0
        // when finger 0 begins again. Afterwards f may point at another finger, so it must not be
        // used below.
        std::rotate(it, it + 1, s.fingers.end());
    } else {
        if (change.hasPosition) {
            f->touch.deltaPosition = change.position - f->touch.position;
            f->touch.position = change.position;
        } else {
            // The finger keeps its last position; clearing the delta stops the previous movement
            // from being reported again.
            f->touch.deltaPosition = glm::vec2(0);
        }
        f->touch.phase = phase;
    }
    s.RebuildVisible();
}
}  // namespace

void InputDriver::BeginTouch(int fingerId, const glm::vec2& position) {
    Change(fingerId, TouchPhase::Began, &position);
}
void InputDriver::MoveTouch(int fingerId, const glm::vec2& position) { Change(fingerId, TouchPhase::Moved, &position); }
void InputDriver::HoldTouch(int fingerId) { Change(fingerId, TouchPhase::Stationary, nullptr); }
void InputDriver::EndTouch(int fingerId) { Change(fingerId, TouchPhase::Ended, nullptr); }
void InputDriver::EndTouch(int fingerId, const glm::vec2& position) { Change(fingerId, TouchPhase::Ended, &position); }
void InputDriver::CancelTouch(int fingerId) { Change(fingerId, TouchPhase::Canceled, nullptr); }

void InputDriver::SetMousePresent(bool present) { S().mousePresent = present; }

void InputDriver::MoveMouse(const glm::vec2& position) {
    State& s = S();
    // The delta has to be taken before the stored position is overwritten.
    const glm::vec2 delta = position - s.mousePosition;
    s.mousePosition = position;
    int held = -1;
    for (int b = 0; b < Input::MouseButtonCount && held < 0; ++b) {
        if (s.held[static_cast<std::size_t>(b)]) held = b;
    }
    // A drag names the lowest-numbered held button: with 1 and 2 held it reports 1. A plain move
    // carries button 0.
    GuiEvent e = MouseEvent(held >= 0 ? GuiEventType::MouseDrag : GuiEventType::MouseMove, held >= 0 ? held : 0);
    // GUI y runs downwards, so a mouse delta of (10, 30) becomes (10, -30).
    e.delta = glm::vec2(delta.x, -delta.y);
    s.guiEvents.push_back(e);
}

void InputDriver::PressMouse(int button) {
    CheckButton(button);
    State& s = S();
    const auto b = static_cast<std::size_t>(button);
    if (s.held[b]) throw std::logic_error("Mouse button " + std::to_string(button) + " is already held.");
    s.held[b] = true;
    // held lasts until the release, while down records that a press happened. A press and release
    // in the same frame leave down and up both true and held false.
    s.down[b] = true;
    s.guiEvents.push_back(MouseEvent(GuiEventType::MouseDown, button));
}

void InputDriver::ReleaseMouse(int button) {
    CheckButton(button);
    State& s = S();
    const auto b = static_cast<std::size_t>(button);
    if (!s.held[b]) throw std::logic_error("Mouse button " + std::to_string(button) + " is not held.");
    s.held[b] = false;
    s.up[b] = true;
    s.guiEvents.push_back(MouseEvent(GuiEventType::MouseUp, button));
}

void InputDriver::ScrollMouse(const glm::vec2& delta) {
    State& s = S();
    // Several scrolls add up in scrollDelta, while each event carries only its own delta, with y
    // not flipped.
    s.scrollDelta += delta;
    GuiEvent e = MouseEvent(GuiEventType::ScrollWheel, 0);
    e.delta = delta;
    s.guiEvents.push_back(e);
}

void InputDriver::PressKey(KeyCode key) {
    State& s = S();
    if (key == KeyCode::None) throw std::invalid_argument("No key to press.");
    if (std::find(s.keysHeld.begin(), s.keysHeld.end(), key) != s.keysHeld.end())
        throw std::logic_error("Key " + std::to_string(static_cast<int>(key)) + " is already held.");
    // The check above keeps keysHeld free of duplicates, so ReleaseKey needs to erase only one
    // entry. keysDown can hold a key twice if it is pressed, released and pressed again in one
    // frame.
    s.keysHeld.push_back(key);
    s.keysDown.push_back(key);
    GuiEvent e;
    e.type = GuiEventType::KeyDown;
    e.keyCode = key;
    s.guiEvents.push_back(e);
}

void InputDriver::ReleaseKey(KeyCode key) {
    State& s = S();
    auto it = std::find(s.keysHeld.begin(), s.keysHeld.end(), key);
    if (it == s.keysHeld.end())
        throw std::logic_error("Key " + std::to_string(static_cast<int>(key)) + " is not held.");
    s.keysHeld.erase(it);
    s.keysUp.push_back(key);
    GuiEvent e;
    e.type = GuiEventType::KeyUp;
    e.keyCode = key;
    s.guiEvents.push_back(e);
}

void InputDriver::PostGuiEvent(const GuiEvent& event) { S().guiEvents.push_back(event); }

bool InputDriver::TypeOnKeyboard(const std::string& text) {
    auto keyboard = TouchScreenKeyboard::Current();
    if (!keyboard) return false;
    keyboard->Append(text);
    return true;
}

bool InputDriver::FinishKeyboard(TouchScreenKeyboard::Status status) {
    // The local shared_ptr keeps the keyboard alive through Finish, which drops the reference held
    // as the open keyboard.
    auto keyboard = TouchScreenKeyboard::Current();
    if (!keyboard) return false;
    keyboard->Finish(status);
    return true;
}

void InputDriver::Reset() {
    // Close leaves the keyboard's status as it was, unlike FinishKeyboard, which sets one.
    if (auto keyboard = TouchScreenKeyboard::Current()) keyboard->Close();
    State& s = S();
    s.fingers.clear();
    s.visibleTouches.clear();
    s.mousePresent = false;
    s.mousePosition = glm::vec2(0);
    s.scrollDelta = glm::vec2(0);
    s.held.fill(false);
    s.down.fill(false);
    s.up.fill(false);
    s.keysHeld.clear();
    s.keysDown.clear();
    s.keysUp.clear();
    s.guiEvents.clear();
}

}  // namespace Engine
