#pragma once

// Internal to Input and InputDriver.

#include <array>
#include <deque>
#include <vector>

#include "Engine/Input/Input.h"

namespace Engine {

namespace detail {

// What Input reports, owned by the running host.
struct InputState {
    struct Change {
        TouchPhase phase;
        glm::vec2 position;
        bool hasPosition;
    };
    struct Finger {
        int id = 0;
        Touch touch;
        bool visible = false;  // shown in this frame
        bool changed = false;  // its phase was set in this frame
        std::deque<Change> waiting;
    };

    InputState();

    // Whether the finger is down once every waiting change has been applied.
    bool IsDown(const Finger& f) const;
    Finger* Find(int id);

    std::vector<Finger> fingers;        // in the order they went down
    std::vector<Touch> visibleTouches;  // rebuilt whenever fingers change

    bool mousePresent = false;
    glm::vec2 mousePosition{0, 0};
    glm::vec2 scrollDelta{0, 0};
    std::array<bool, Input::MouseButtonCount> held{};
    std::array<bool, Input::MouseButtonCount> down{};
    std::array<bool, Input::MouseButtonCount> up{};

    std::vector<KeyCode> keysHeld;
    std::vector<KeyCode> keysDown;
    std::vector<KeyCode> keysUp;

    std::vector<GuiEvent> guiEvents;
    const GuiEvent* currentGuiEvent = nullptr;

    void RebuildVisible();
};

InputState& CurrentInput();
// The frame's GUI events through Application::gui (late frame), then the end of the frame.
void DispatchGuiEvents();
void EndInputFrame();

}  // namespace detail
}  // namespace Engine
