/*
 * Joins the shown and enabled flags into one active state and raises StateChanged only when that
 * state flips.
 */
#include "Scripts/Core/Tooltips/TooltipTrigger.h"

namespace Geartide::Core::Tooltips {

void TooltipTrigger::Activate() { SetShowed(true); }
void TooltipTrigger::Deactivate() { SetShowed(false); }
void TooltipTrigger::Enable() { SetEnabledFlag(true); }
void TooltipTrigger::Disable() { SetEnabledFlag(false); }

void TooltipTrigger::SetShowed(bool value) {
    if (_isShowed == value) return;
    _isShowed = value;
    UpdateState();
}

void TooltipTrigger::SetEnabledFlag(bool value) {
    if (_isEnabled == value) return;
    _isEnabled = value;
    UpdateState();
}

void TooltipTrigger::UpdateState() {
    const bool active = _isShowed && _isEnabled;
    if (active == _isActive) return;
    // Stored before the raise, so a listener that reads IsActive or changes a flag meets the new
    // state.
    _isActive = active;
    StateChanged.Raise(active);
}

}  // namespace Geartide::Core::Tooltips
