/*
 * Decides at the up whether a touch was a click. The down records the control, its position and
 * the frame, the press frames set a drag flag per axis, and the up tests them all. Handler objects
 * are reused, so OnReset must run between touches, or the next down would keep the old control and
 * flags.
 */
#include "UIFramework/Manager/InputManager/InputPointHandlers/ClickableHandler.h"

#include <cmath>

#include "UIFramework/Configs/SettingsConfig.h"
#include "UIFramework/Extensions/ControlExtensions.h"

namespace Brannock::UI {

void ClickableHandler::OnDown(const InputData& input) {
    if (!_control) _control = dynamic_cast<IClickable*>(input.Control);
    if (IClickable* control = _control.Get()) _positionOnDown = ControlExtensions::GetPosition(control);
    _frame = input.Point.Frame();
}

void ClickableHandler::OnPress(const InputData&) {
    IClickable* control = _control.Get();
    if (!control) return;
    // The control's own movement (a button carried by a scrolling list), not the pointer's.
    const glm::vec3 p = ControlExtensions::GetPosition(control);
    // The flag stays set until OnReset: a control that moves 0.6 and returns counts as dragged,
    // while exactly 0.5 does not.
    if (std::abs(_positionOnDown.x - p.x) > HorizontalDragDetectionOffset) _isHorizontalTouchDragged = true;
    if (std::abs(_positionOnDown.y - p.y) > VerticalDragDetectionOffset) _isVerticalTouchDragged = true;
}

void ClickableHandler::OnUp(const InputData& input) {
    IClickable* control = _control.Get();
    // A cancel passes a null control, so it ends here without a click.
    if (!control || input.Control != static_cast<IControl*>(control) || IsTouchDragged()) return;
    if (input.Point.Frame() == _frame && !SettingsConfig::AllowOneFrameClick()) return;
    control->OnClick();
}

void ClickableHandler::OnReset() {
    _control.Reset();
    _isHorizontalTouchDragged = false;
    _isVerticalTouchDragged = false;
}

}  // namespace Brannock::UI
