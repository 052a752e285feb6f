/*
 * Fills the pointer record from the mouse, a touch or a GUI event. Each overload clears the state
 * first, then stores the clamped position and finger id, then adds the flags. Mouse flags can
 * combine, such as Down with Pressed, while a touch phase sets just one.
 */
#include "UIFramework/Models/InputPoint.h"

#include <algorithm>

#include "Engine/Input/Input.h"
#include "Engine/Rendering/Screen.h"
#include "UIFramework/Utilities/Exceptions.h"

namespace Brannock::UI {

glm::vec2 InputPoint::ClampToScreenSize(float x, float y) {
    const auto w = static_cast<float>(Engine::Screen::Width());
    const auto h = static_cast<float>(Engine::Screen::Height());
    // On a 1920 wide screen x stays within 1 to 1919. The inner max matters for tiny sizes: a
    // width of 0 would give an upper bound of -1, and std::clamp requires that it not be below the
    // lower one.
    return {std::clamp(x, 1.0f, std::max(1.0f, w - 1)), std::clamp(y, 1.0f, std::max(1.0f, h - 1))};
}

glm::vec2 InputPoint::ClampToScreenSize(const glm::vec2& position) { return ClampToScreenSize(position.x, position.y); }

void InputPoint::SetInput(int mouseButton) {
    _touchState = TouchState::None;
    _position = ClampToScreenSize(glm::vec2(Engine::Input::MousePosition()));
    _fingerId = 0;
    if (Engine::Input::GetMouseButtonDown(mouseButton)) _touchState |= TouchState::Down;
    if (Engine::Input::GetMouseButtonUp(mouseButton)) _touchState |= TouchState::Up;
    if (Engine::Input::GetMouseButton(mouseButton)) _touchState |= TouchState::Pressed;
}

void InputPoint::SetInput(const Engine::Touch& touch) {
    _touchState = TouchState::None;
    _position = ClampToScreenSize(touch.position);
    _fingerId = touch.fingerId;
    switch (touch.phase) {
        case Engine::TouchPhase::Began:
            _touchState |= TouchState::Down;
            break;
        case Engine::TouchPhase::Moved:
        case Engine::TouchPhase::Stationary:
            _touchState |= TouchState::Pressed;
            break;
        case Engine::TouchPhase::Ended:
        case Engine::TouchPhase::Canceled:
            _touchState |= TouchState::Up;
            break;
        default:
            // The record is already overwritten here: it keeps the new position and finger id,
            // with no state flag.
            throw ArgumentOutOfRangeException("touch", "Specified argument was out of the range of valid values.");
    }
}

void InputPoint::SetInput(const Engine::GuiEvent& guiEvent, int mouseButton) {
    _touchState = TouchState::None;
    // The vertical axis is flipped: on a 1080 high screen a GUI y of 100 becomes 980.
    _position = ClampToScreenSize(guiEvent.mousePosition.x,
                                  static_cast<float>(Engine::Screen::Height()) - guiEvent.mousePosition.y);
    _fingerId = 0;
    // An event of another button still moves the pointer but leaves the state at None.
    if (guiEvent.button != mouseButton) return;
    if (guiEvent.type == Engine::GuiEventType::MouseDown) _touchState |= TouchState::Down;
    if (guiEvent.type == Engine::GuiEventType::MouseUp) _touchState |= TouchState::Up;
    if (guiEvent.IsMouse()) _touchState |= TouchState::Pressed;
}

}  // namespace Brannock::UI
