#pragma once

#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "UIFramework/Models/TouchState.h"

namespace Engine {
struct GuiEvent;
struct Touch;
}  // namespace Engine

namespace Brannock::UI {

// The pointer record the input loop fills once per processed frame.
struct InputPoint {
    // Set from the frame's raycast result.
    glm::vec3 WorldPosition{0, 0, 0};

    // The touch's finger id, 0 for the mouse.
    int32_t FingerId() const { return _fingerId; }
    // Screen pixels, clamped into the screen (ClampToScreenSize).
    const glm::vec2& Position() const { return _position; }
    Brannock::UI::TouchState TouchState() const { return _touchState; }
    // The loop's own frame counter when the record was filled.
    int32_t Frame() const { return _frame; }
    void SetFrame(int32_t frame) { _frame = frame; }

    // From mouse button b: Down when it went down this frame, Up when it went up, Pressed while held.
    void SetInput(int mouseButton);
    // From a touch: began Down; moved and stationary Pressed; ended and cancelled Up. Throws
    // ArgumentOutOfRangeException on "touch" for any other phase.
    void SetInput(const Engine::Touch& touch);
    // From a GUI event (y from the top): for the given button, Down on a mouse down, Up on a mouse
    // up, and Pressed on any mouse event.
    void SetInput(const Engine::GuiEvent& guiEvent, int mouseButton);

    // Every flag of state is set.
    bool HasPointState(Brannock::UI::TouchState state) const { return (_touchState & state) == state; }

    // x into [1, screen width − 1] and y into [1, screen height − 1].
    static glm::vec2 ClampToScreenSize(const glm::vec2& position);
    static glm::vec2 ClampToScreenSize(float x, float y);

private:
    int32_t _fingerId = 0;
    glm::vec2 _position{0, 0};
    Brannock::UI::TouchState _touchState = Brannock::UI::TouchState::None;
    int32_t _frame = 0;
};

}  // namespace Brannock::UI
