/*
 * Fills the offline income's tuning values from JSON once the object check has run.
 */
#include "Scripts/OfflineRewards/OfflineRewardsConfig.h"

#include "Scripts/Configs/ConfigReading.h"

namespace Geartide::OfflineRewards {

void OfflineRewardsConfig::FromJson(const nlohmann::json& json) {
    using Reading = Configs::ConfigReading;
    Reading::ExpectObject(json, "OfflineRewardsConfig");
    // Each key repeats its member's name with the underscore, so renaming a member must not change
    // the string the config data uses.
    Reading::Read(json, "_multiplier", _multiplier);
    Reading::Read(json, "_maxAccumulationTime", _maxAccumulationTime);
    Reading::Read(json, "_currencyIncreaseCost", _currencyIncreaseCost);
    Reading::Read(json, "_increaseCurrencyPercent", _increaseCurrencyPercent);
    Reading::Read(json, "_increaseAdPercent", _increaseAdPercent);
    Reading::Read(json, "_timeIncrease", _timeIncrease);
}

}  // namespace Geartide::OfflineRewards
