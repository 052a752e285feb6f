#pragma once

#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

// One finger on the screen in this frame. Positions are pixels from the bottom-left corner.
struct Touch {
    int fingerId = 0;
    glm::vec2 position{0, 0};
    // Since the touch's previous frame.
    glm::vec2 deltaPosition{0, 0};
    TouchPhase phase = TouchPhase::Began;
};

// The keys the game reads; Escape is the device's back key.
enum class KeyCode { None = 0, Backspace = 8, Tab = 9, Return = 13, Escape = 27, Space = 32 };

// "Escape", "Return", ... (the enumerator names); None for an unknown name.
KeyCode ParseKeyCode(std::string_view name);

enum class GuiEventType {
    MouseDown = 0,
    MouseUp = 1,
    MouseMove = 2,
    MouseDrag = 3,
    KeyDown = 4,
    KeyUp = 5,
    ScrollWheel = 6
};

// An event of the immediate-mode interface. Its mouse position counts y from the top of the screen.
struct GuiEvent {
    GuiEventType type = GuiEventType::MouseMove;
    int button = 0;
    glm::vec2 mousePosition{0, 0};
    glm::vec2 delta{0, 0};
    KeyCode keyCode = KeyCode::None;

    // Mouse down, up, move and drag (not the wheel).
    bool IsMouse() const {
        return type == GuiEventType::MouseDown || type == GuiEventType::MouseUp || type == GuiEventType::MouseMove ||
               type == GuiEventType::MouseDrag;
    }
    // The event being dispatched through Application::gui; null outside a dispatch.
    static const GuiEvent* Current();
};

// The pointer, touches and keys as the running host reports them for the current frame. Fed by
// InputDriver (tests, the host's input script). A frame's changes are seen from the moment they are
// given until the end of that frame: after it a began or moved touch is stationary, an ended or
// cancelled one is gone, and the buttons' and keys' down and up marks and the wheel are cleared.
// The frame's GUI events are raised one by one through Application::gui after the late-frame
// callbacks. Main thread; the state belongs to the running host.
class Input {
public:
    static constexpr int MouseButtonCount = 3;

    static int TouchCount();
    // In the order the fingers went down; throws std::out_of_range.
    static Touch GetTouch(int index);

    static bool MousePresent();
    // Pixels from the bottom-left corner, z 0.
    static glm::vec3 MousePosition();
    // The wheel's movement in this frame.
    static glm::vec2 MouseScrollDelta();
    // Button 0 left, 1 right, 2 middle; throw std::out_of_range for any other.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // This frame's GUI events, in order.
    static const std::vector<GuiEvent>& GuiEvents();
};

}  // namespace Engine
