/*
 * Forwards the touch to the control taken at the down and ignores input.Control afterwards, so the
 * release still arrives when the pointer is elsewhere or the touch is cancelled.
 */
#include "UIFramework/Manager/InputManager/InputPointHandlers/HoldableHandler.h"

namespace Brannock::UI {

void HoldableHandler::OnDown(const InputData& input) {
    if (!_control) _control = dynamic_cast<IHoldable*>(input.Control);
    if (IHoldable* control = _control.Get()) control->OnDown(input.Point);
}

void HoldableHandler::OnPress(const InputData& input) {
    if (IHoldable* control = _control.Get()) control->OnHold(input.Point);
}

void HoldableHandler::OnUp(const InputData& input) {
    if (IHoldable* control = _control.Get()) control->OnRelease(input.Point);
}

void HoldableHandler::OnReset() { _control.Reset(); }

}  // namespace Brannock::UI
