#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Configs/LoadableConfig.h"
#include "Scripts/Currency/Currency.h"
#include "Scripts/Shop/CurrencyProduct.h"
#include "Scripts/Shop/NoAdsProduct.h"
#include "Scripts/Shop/OfflineIncomeProduct.h"
#include "Scripts/Shop/PremiumProduct.h"

namespace Geartide::Shop {

// A bucks pack sold for gems: its size is a percentage of the station's income estimate.
class BucksExchangeConfig {
public:
    const std::string& ItemId() const { return _itemId; }
    const std::string& ViewId() const { return _viewId; }
    int32_t BucksAmount() const { return _bucksAmount; }
    int32_t GemsAmount() const { return _gemsAmount; }
    void FromJson(const nlohmann::json& json);

private:
    std::string _itemId;
    std::string _viewId;
    int32_t _bucksAmount = 0;
    int32_t _gemsAmount = 0;
};

// A currency pack taken for nothing or for a rewarded advert, a few times per refresh period.
class SpecialOfferConfig {
public:
    const std::string& ItemId() const { return _itemId; }
    Geartide::Currency Currency() const { return _currency; }
    const std::string& ViewId() const { return _viewId; }
    int32_t FreeAmount() const { return _freeAmount; }
    // A whole number, or the id of a daily modifier the amount is computed from.
    const std::string& AdsReward() const { return _adsReward; }
    int32_t FreeTimesAmount() const { return _freeTimesAmount; }
    int32_t AdsTimesAmount() const { return _adsTimesAmount; }
    void FromJson(const nlohmann::json& json);

private:
    std::string _itemId;
    Geartide::Currency _currency = Geartide::Currency::Unknown;
    std::string _viewId;
    int32_t _freeAmount = 0;
    std::string _adsReward;
    int32_t _freeTimesAmount = 0;
    int32_t _adsTimesAmount = 0;
};

class ZoneModel {
public:
    int32_t MinZone() const { return _minZone; }
    int32_t MaxZone() const { return _maxZone; }
    int32_t TriggerMarkersCount() const { return _triggerMarkersCount; }
    int32_t DailyModifier() const { return _dailyModifier; }
    int32_t StartReward() const { return _startReward; }
    void FromJson(const nlohmann::json& json);

private:
    int32_t _minZone = 0;
    int32_t _maxZone = 0;
    int32_t _triggerMarkersCount = 0;
    int32_t _dailyModifier = 0;
    int32_t _startReward = 0;
};

class DailyOffersModConfig {
public:
    const std::string& LocationId() const { return _locationId; }
    const std::vector<ZoneModel>& ZoneModels() const { return _zoneModels; }
    void FromJson(const nlohmann::json& json);

private:
    std::string _locationId;
    std::vector<ZoneModel> _zoneModels;
};

class DailyOffersModsConfig {
public:
    const std::string& Id() const { return _id; }
    const std::vector<DailyOffersModConfig>& Locations() const { return _locations; }
    void FromJson(const nlohmann::json& json);

private:
    std::string _id;
    std::vector<DailyOffersModConfig> _locations;
};

class ShopTimerSettings {
public:
    int32_t BucksSaleRefreshCooldown() const { return _bucksSaleRefreshCooldown; }
    int32_t DailyOffersAvailableSlots() const { return _dailyOffersAvailableSlots; }
    // Hours between refreshes of the special offers' takes.
    int32_t DailyOffersRefreshCooldown() const { return _dailyOffersRefreshCooldown; }
    int32_t ExtraOfflineRewardDuration() const { return _extraOfflineRewardDuration; }
    // "HH:mm:ss": the time of day the refresh period starts.
    const std::string& StartTime() const { return _startTime; }
    void FromJson(const nlohmann::json& json);

private:
    int32_t _bucksSaleRefreshCooldown = 0;
    int32_t _dailyOffersAvailableSlots = 0;
    int32_t _dailyOffersRefreshCooldown = 0;
    int32_t _extraOfflineRewardDuration = 0;
    std::string _startTime;
};

// The shop's store products and its content sold for gems or adverts ("PurchaseConfig"). The
// premium, no-ads and offline-income arrays must hold a product each: a config without one is
// refused when read.
class PurchaseConfig : public Configs::LoadableConfig {
public:
    void FromJson(const nlohmann::json& json) override;

    PremiumProduct& GetPremiumProduct() { return *_premiumProducts.front(); }
    NoAdsProduct& GetNoAdsProduct() { return *_noAdsProducts.front(); }
    OfflineIncomeProduct& GetOfflineIncomeProduct() { return *_offlineIncomeProduct.front(); }
    // One per gem pack view, in view order.
    std::vector<CurrencyProduct*> GemsProduct() const;
    const std::vector<BucksExchangeConfig>& BucksExchangeConfigs() const { return _bucksExchangeConfigs; }
    const std::vector<SpecialOfferConfig>& SpecialOfferConfigs() const { return _specialOfferConfigs; }
    const std::vector<DailyOffersModsConfig>& DailyOffersModConfigs() const { return _dailyOffersModConfigs; }
    const ShopTimerSettings& GetShopTimerSettings() const { return _shopTimerSettings; }

    // Every store product: the gem packs, the no-ads, the premium, then the offline-income products.
    std::vector<Product*> Products() const;
    // The location's modifiers of the entry with the id; none when either is missing.
    const DailyOffersModConfig* GetDailyOffersModConfig(const std::string& id, const std::string& locationId) const;

private:
    std::vector<std::unique_ptr<PremiumProduct>> _premiumProducts;
    std::vector<std::unique_ptr<NoAdsProduct>> _noAdsProducts;
    std::vector<std::unique_ptr<CurrencyProduct>> _gemsProducts;
    std::vector<BucksExchangeConfig> _bucksExchangeConfigs;
    std::vector<SpecialOfferConfig> _specialOfferConfigs;
    std::vector<DailyOffersModsConfig> _dailyOffersModConfigs;
    ShopTimerSettings _shopTimerSettings;
    std::vector<std::unique_ptr<OfflineIncomeProduct>> _offlineIncomeProduct;
};

}  // namespace Geartide::Shop
