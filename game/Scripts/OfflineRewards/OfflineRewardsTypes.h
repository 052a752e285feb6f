#pragma once

namespace Geartide::OfflineRewards {

// The offline income's service and config by their short names. Idempotent.
void RegisterOfflineRewardsTypes();

}  // namespace Geartide::OfflineRewards
