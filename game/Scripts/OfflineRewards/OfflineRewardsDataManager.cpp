/*
 * Loads the offline income's config and stamps the start of the offline period.
 */
#include "Scripts/OfflineRewards/OfflineRewardsDataManager.h"

#include "Engine/Core/Debug.h"
#include "Engine/Time/Clock.h"
#include "Scripts/Configs/ConfigsService.h"

namespace Geartide::OfflineRewards {

Engine::Task<void> OfflineRewardsDataManager::Init(ConfigsService* configs) {
    if (!configs) {
        Engine::Debug::LogError("[OfflineRewardsDataManager] No configs service: the offline income earns nothing.");
        co_return;
    }
    // Assigned only when the load ends, which is when IsConfigLoaded turns true.
    _offlineRewardsConfig = co_await configs->GetAsync<OfflineRewardsConfig>();
}

void OfflineRewardsDataManager::UpdateStartSessionTime() {
    // Set before Save so that the new start is what gets saved.
    Data().StartSessionTime = Engine::Clock::Now();
    Save();
}

}  // namespace Geartide::OfflineRewards
