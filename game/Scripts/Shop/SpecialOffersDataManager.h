#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Time/DateTime.h"
#include "Scripts/Data/DataManagers/BaseDataManager.h"
#include "Scripts/Shop/OfferData.h"
#include "Scripts/Shop/PurchaseConfig.h"

namespace Geartide {
class ConfigsService;
}

namespace Geartide::Shop {

// One special offer as the shop shows it: what a free and an advert take give, and how many of
// each are left.
struct OfferModel {
    int32_t FreeRewardAmount = 0;
    int32_t AdsRewardAmount = 0;
    int32_t FreeTimes = 0;
    int32_t AdsTimes = 0;
};

// An unlocked repair bay as the advert amounts count it: its marker (whose config gives the zone)
// and its level.
struct GrownBay {
    std::string MarkerId;
    int32_t Level = 0;
};

// The special offers' takes left and their refill date; the amounts a take gives. At creation it
// fetches the purchase config and, on a first start or once the date has passed, refills.
class SpecialOffersDataManager : public Data::DataManagers::BaseDataManager<SpecialOffersDataManager, OfferData> {
public:
    // The bays of the running station, for the amounts that grow with it; none without a station.
    using BaysSource = std::function<std::vector<GrownBay>()>;

    // Without a configs service nothing is offered.
    SpecialOffersDataManager(ConfigsService* configs, BaysSource bays);

    Engine::Task<void> Initialized() const { return _initialized; }
    const Engine::DateTime& TargetAttemptRefreshDate() { return Data().TargetAttemptRefreshDate; }
    Engine::TimeSpan CurrentRefreshTimeLeft();

    // Nothing for a currency whose amounts were not computed or that has no takes entry.
    std::optional<OfferModel> GetOfferModel(Geartide::Currency currency);
    // Uses one take, free first; false, using nothing, when none is left.
    bool SubscribeAttempt(Geartide::Currency currency);
    void RecalculateOffersData(const std::vector<SpecialOfferConfig>& offersConfigs);
    void UpdateAttempts(const std::vector<SpecialOfferConfig>& offersConfigs);
    // The advert amount of a daily-offers modifier from the station's bays, zone by zone.
    int32_t CalculateAmount(const std::string& modId);
    void CalculateTargetAttemptDate();
    // The refill at the date: the takes, the amounts, the next date.
    void OnAttemptRefreshTimerElapsed();

    // "HH:mm:ss" exactly, as a time of day; nothing for any other text.
    static std::optional<Engine::TimeSpan> ParseTimeOfDay(const std::string& text);

private:
    struct PriceModel {
        int32_t FreeRewardAmount = 0;
        int32_t AdsRewardAmount = 0;
    };

    Engine::Task<void> StartAsync(ConfigsService* configs);

    ConfigsService* _configsService;
    std::shared_ptr<PurchaseConfig> _purchaseConfig;
    std::map<Geartide::Currency, PriceModel> _priceModels;
    BaysSource _bays;
    Engine::Task<void> _initialized;
};

}  // namespace Geartide::Shop
