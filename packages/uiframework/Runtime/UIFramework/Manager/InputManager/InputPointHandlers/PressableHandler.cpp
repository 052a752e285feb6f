/*
 * Sends its control balanced downs and ups. _control stays fixed until OnReset, while
 * _currentControl is set as long as that control counts as pressed, so comparing the two tells
 * whether a down or an up is due.
 */
#include "UIFramework/Manager/InputManager/InputPointHandlers/PressableHandler.h"

namespace Brannock::UI {

void PressableHandler::OnDown(const InputData& input) {
    if (_control.InstanceId() != 0) return;  // already serving a control in this touch
    auto* control = dynamic_cast<IPressable*>(input.Control);
    _control = control;
    _currentControl = control;
    if (control) control->OnDown(input.Point);
}

void PressableHandler::OnPress(const InputData& input) {
    IPressable* current = _currentControl.Get();
    // Null or a different control both mean that the pointer is no longer over the pressed one.
    if (!input.Control || input.Control != static_cast<IControl*>(current)) {
        if (current) current->OnUp(input.Point);
        _currentControl.Reset();
    }
    IPressable* control = _control.Get();
    if (control && input.Control == static_cast<IControl*>(control) && !_currentControl) {
        control->OnDown(input.Point);
        _currentControl = control;
    }
}

void PressableHandler::OnUp(const InputData& input) {
    // If the pointer left before the end, OnPress already sent the up.
    if (!_currentControl) return;
    _currentControl.Reset();
    if (IPressable* control = _control.Get()) control->OnUp(input.Point);
}

void PressableHandler::OnReset() {
    _control.Reset();
    _currentControl.Reset();
}

}  // namespace Brannock::UI
