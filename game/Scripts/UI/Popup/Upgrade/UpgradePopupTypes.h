#pragma once

namespace Geartide::UI::Upgrade {

// The upgrade popup with its tabs, rows and cards, the tokens purchase popup and the new-ability
// message box. Idempotent.
void RegisterUpgradePopupTypes();

}  // namespace Geartide::UI::Upgrade
