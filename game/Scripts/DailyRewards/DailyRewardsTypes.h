#pragma once

namespace Geartide::DailyRewards {

// The service and the config by name. Idempotent.
void RegisterDailyRewardsTypes();

}  // namespace Geartide::DailyRewards
