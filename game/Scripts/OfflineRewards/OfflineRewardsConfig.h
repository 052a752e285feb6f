#pragma once

#include "Scripts/Configs/LoadableConfig.h"

namespace Geartide::OfflineRewards {

// The tuning of the income earned while the app is closed.
class OfflineRewardsConfig : public Configs::LoadableConfig {
public:
    void FromJson(const nlohmann::json& json) override;

    // Bucks per minute per unit of the station's earning power.
    float Multiplier() const { return _multiplier; }
    // Hours of offline time that count.
    float MaxAccumulationTime() const { return _maxAccumulationTime; }
    // The gems price of the bigger reward.
    float CurrencyIncreaseCost() const { return _currencyIncreaseCost; }
    // The reward's factor when it is taken for gems.
    float IncreaseCurrencyPercent() const { return _increaseCurrencyPercent; }
    // The reward's factor when it is taken after an advert.
    float IncreaseAdPercent() const { return _increaseAdPercent; }
    // Hours added to the cap once the offline-income product is bought.
    float TimeIncrease() const { return _timeIncrease; }

private:
    float _multiplier = 0;
    float _maxAccumulationTime = 0;
    float _currencyIncreaseCost = 0;
    float _increaseCurrencyPercent = 0;
    float _increaseAdPercent = 0;
    float _timeIncrease = 0;
};

}  // namespace Geartide::OfflineRewards
