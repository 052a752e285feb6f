#pragma once

#include <memory>

#include "Engine/Async/Task.h"
#include "Scripts/Data/DataManagers/BaseDataManager.h"
#include "Scripts/OfflineRewards/OfflineRewardsConfig.h"
#include "Scripts/OfflineRewards/OfflineRewardsData.h"

namespace Geartide {
class ConfigsService;
}

namespace Geartide::OfflineRewards {

// The saved start of the offline period and the config the income is computed with. The config
// values read 0 until Init has loaded it.
class OfflineRewardsDataManager : public Data::DataManagers::BaseDataManager<OfflineRewardsDataManager, OfflineRewardsData> {
public:
    // Loads the config; without a configs service the values stay 0, with a logged error.
    Engine::Task<void> Init(ConfigsService* configs);
    bool IsConfigLoaded() const { return _offlineRewardsConfig != nullptr; }

    float Multiplier() const { return _offlineRewardsConfig ? _offlineRewardsConfig->Multiplier() : 0; }
    float MaxAccumulationTime() const { return _offlineRewardsConfig ? _offlineRewardsConfig->MaxAccumulationTime() : 0; }
    float CurrencyIncreaseCost() const { return _offlineRewardsConfig ? _offlineRewardsConfig->CurrencyIncreaseCost() : 0; }
    float CurrencyIncreasePercent() const {
        return _offlineRewardsConfig ? _offlineRewardsConfig->IncreaseCurrencyPercent() : 0;
    }
    float AdIncreasePercent() const { return _offlineRewardsConfig ? _offlineRewardsConfig->IncreaseAdPercent() : 0; }
    float TimeIncrease() const { return _offlineRewardsConfig ? _offlineRewardsConfig->TimeIncrease() : 0; }
    const Engine::DateTime& StartSessionTime() { return Data().StartSessionTime; }

    // The start is now (local time); saves.
    void UpdateStartSessionTime();

private:
    std::shared_ptr<OfflineRewardsConfig> _offlineRewardsConfig;
};

}  // namespace Geartide::OfflineRewards
