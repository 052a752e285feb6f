#pragma once

namespace Geartide::UI::DailyRewards {

// The daily rewards popup, its views and its opening action; and the popup as the daily rewards
// service reopens it at a day end.
void RegisterDailyRewardsPopupTypes();

}  // namespace Geartide::UI::DailyRewards
