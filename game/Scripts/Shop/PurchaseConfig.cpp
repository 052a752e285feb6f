/*
 * Reads the purchase config from JSON and hands out its products and daily modifiers.
 * PurchaseConfig::FromJson is the entry point: it owns the store products through unique_ptr, and
 * the lookups return plain pointers into what it holds. Those pointers stay valid only until the
 * config is read again or destroyed. Read the config before calling the getters that take the
 * first premium, no-ads or offline-income product, as they do not check for an empty list.
 */
#include "Scripts/Shop/PurchaseConfig.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Scripts/Configs/ConfigReading.h"

namespace Geartide::Shop {

namespace {

using Reading = Configs::ConfigReading;

// Replaces the contents of out with one T for each element of the array under key, in config
// order. A missing or null key counts as an empty list, which is refused only when required is
// set; any other value that is not an array throws.
template <class T>
void ReadProducts(const nlohmann::json& json, const char* key, std::vector<std::unique_ptr<T>>& out, bool required) {
    // Clearing destroys the products of an earlier read, so a second read replaces them instead of
    // adding to them.
    out.clear();
    auto it = json.find(key);
    if (it != json.end() && !it->is_null()) {
        if (!it->is_array()) throw std::invalid_argument(std::string("\"") + key + "\" must be an array");
        for (const auto& element : *it) {
            // Each product is allocated on its own, so its address stays the same when the vector
            // grows or moves its elements.
            auto product = std::make_unique<T>();
            product->FromJson(element);
            out.push_back(std::move(product));
        }
    }
    // The game takes element 0 of these: a config without one cannot be sold from.
    if (required && out.empty()) throw std::invalid_argument(std::string("\"") + key + "\" holds no product");
}

}  // namespace

void BucksExchangeConfig::FromJson(const nlohmann::json& json) {
    Reading::ExpectObject(json, "a bucks pack");
    Reading::Read(json, "_itemId", _itemId);
    Reading::Read(json, "_viewId", _viewId);
    Reading::Read(json, "_bucksAmount", _bucksAmount);
    Reading::Read(json, "_gemsAmount", _gemsAmount);
}

void SpecialOfferConfig::FromJson(const nlohmann::json& json) {
    Reading::ExpectObject(json, "a special offer");
    // Registers the currency names before _currency is read.
    RegisterCurrencyTypes();
    Reading::Read(json, "_itemId", _itemId);
    Reading::Read(json, "_currency", _currency);
    Reading::Read(json, "_viewId", _viewId);
    Reading::Read(json, "_freeAmount", _freeAmount);
    // Kept as text because it may be a number or a modifier id; nothing here checks which one it
    // is.
    Reading::Read(json, "_adsReward", _adsReward);
    Reading::Read(json, "_freeTimesAmount", _freeTimesAmount);
    Reading::Read(json, "_adsTimesAmount", _adsTimesAmount);
}

void ZoneModel::FromJson(const nlohmann::json& json) {
    Reading::ExpectObject(json, "a zone model");
    Reading::Read(json, "_minZone", _minZone);
    Reading::Read(json, "_maxZone", _maxZone);
    Reading::Read(json, "_triggerMarkersCount", _triggerMarkersCount);
    Reading::Read(json, "_dailyModifier", _dailyModifier);
    Reading::Read(json, "_startReward", _startReward);
}

void DailyOffersModConfig::FromJson(const nlohmann::json& json) {
    Reading::ExpectObject(json, "a location's daily modifiers");
    Reading::Read(json, "_locationId", _locationId);
    // The zones keep the order of the config; their ranges are not checked for gaps or overlaps
    // here.
    Reading::Read(json, "_zoneModels", _zoneModels);
}

void DailyOffersModsConfig::FromJson(const nlohmann::json& json) {
    Reading::ExpectObject(json, "daily modifiers");
    Reading::Read(json, "_id", _id);
    Reading::Read(json, "_locations", _locations);
}

void ShopTimerSettings::FromJson(const nlohmann::json& json) {
    Reading::ExpectObject(json, "the shop's timers");
    Reading::Read(json, "_bucksSaleRefreshCooldown", _bucksSaleRefreshCooldown);
    Reading::Read(json, "_dailyOffersAvailableSlots", _dailyOffersAvailableSlots);
    Reading::Read(json, "_dailyOffersRefreshCooldown", _dailyOffersRefreshCooldown);
    Reading::Read(json, "_extraOfflineRewardDuration", _extraOfflineRewardDuration);
    // Stored as written; the time format is not checked at this point.
    Reading::Read(json, "_startTime", _startTime);
}

void PurchaseConfig::FromJson(const nlohmann::json& json) {
    Reading::ExpectObject(json, "the purchase config");
    // Required, because GetPremiumProduct takes front() of this list, which is undefined on an
    // empty vector. The same holds for the no-ads and offline-income lists.
    ReadProducts(json, "_premiumProducts", _premiumProducts, true);
    ReadProducts(json, "_noAdsProducts", _noAdsProducts, true);
    // Optional: gem packs are handed out only as lists, so having none simply gives an empty one.
    ReadProducts(json, "_gemsProducts", _gemsProducts, false);
    Reading::Read(json, "_bucksExchangeConfigs", _bucksExchangeConfigs);
    Reading::Read(json, "_specialOfferConfigs", _specialOfferConfigs);
    Reading::Read(json, "_dailyOffersModConfigs", _dailyOffersModConfigs);
    Reading::Read(json, "_shopTimerSettings", _shopTimerSettings);
    // An array like the others, although its key is singular.
    ReadProducts(json, "_offlineIncomeProduct", _offlineIncomeProduct, true);
}

std::vector<CurrencyProduct*> PurchaseConfig::GemsProduct() const {
    std::vector<CurrencyProduct*> products;
    for (const auto& product : _gemsProducts) products.push_back(product.get());
    return products;
}

// Collects the products of all four lists without passing on ownership. With four gem packs and
// one product of each other kind, indices 0 to 3 are the gem packs, 4 is no-ads, 5 premium and 6
// offline income.
std::vector<Product*> PurchaseConfig::Products() const {
    std::vector<Product*> products;
    for (const auto& product : _gemsProducts) products.push_back(product.get());
    for (const auto& product : _noAdsProducts) products.push_back(product.get());
    for (const auto& product : _premiumProducts) products.push_back(product.get());
    for (const auto& product : _offlineIncomeProduct) products.push_back(product.get());
    return products;
}

// Searches in two steps, first the entry by id and then the location within it. Both comparisons
// are exact, and the result points into this config, so the caller must not delete it.
const DailyOffersModConfig* PurchaseConfig::GetDailyOffersModConfig(const std::string& id,
                                                                    const std::string& locationId) const {
    for (const auto& mods : _dailyOffersModConfigs) {
        if (mods.Id() != id) continue;
        for (const auto& location : mods.Locations())
            if (location.LocationId() == locationId) return &location;
        // The first entry with the id decides: if it lacks the location, a later entry with the
        // same id is not tried.
        return nullptr;
    }
    return nullptr;
}

}  // namespace Geartide::Shop
