#pragma once

namespace Geartide::UI::OfflineIncome {

// The offline rewards popup and its progress bar, by their short names. Idempotent.
void RegisterOfflineRewardsPopupTypes();

}  // namespace Geartide::UI::OfflineIncome
