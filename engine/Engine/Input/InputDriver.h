#pragma once

#include <glm/vec2.hpp>

#include <string>

#include "Engine/Input/Input.h"
#include "Engine/Input/TouchScreenKeyboard.h"

namespace Engine {

// Feeds Input: what tests and the host's input script do with fingers, mouse and keys. A call takes
// effect at once for the current frame (between frames: for the next one). Each finger shows one
// phase per frame: a change given when its touch already changed in this frame waits for the next
// frame (a began and an ended given together make a touch of two frames); moves given together are
// merged. Mouse and key calls also post the matching GUI events. Misuse (a finger that is already
// down, or not down; a button that is already held, or not held) throws std::logic_error.
class InputDriver {
public:
    static void BeginTouch(int fingerId, const glm::vec2& position);
    static void MoveTouch(int fingerId, const glm::vec2& position);
    // Marks the touch stationary in its next frame (a touch left alone is stationary anyway).
    static void HoldTouch(int fingerId);
    static void EndTouch(int fingerId);
    static void EndTouch(int fingerId, const glm::vec2& position);
    static void CancelTouch(int fingerId);

    static void SetMousePresent(bool present);
    static void MoveMouse(const glm::vec2& position);
    static void PressMouse(int button);
    static void ReleaseMouse(int button);
    static void ScrollMouse(const glm::vec2& delta);

    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);

    // On the open on-screen keyboard: false when none is open. Type adds at the end, up to the
    // keyboard's limit; Finish (Done or Canceled) closes it keeping its text.
    static bool TypeOnKeyboard(const std::string& text);
    static bool FinishKeyboard(TouchScreenKeyboard::Status status);

    // Posts a GUI event as it is (its position counts y from the top).
    static void PostGuiEvent(const GuiEvent& event);

    // No touches, no mouse, no keys, no pending changes, no open keyboard.
    static void Reset();
};

}  // namespace Engine
