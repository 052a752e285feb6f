/*
 * Reads currency offers and per-location multiplier tables from JSON and searches them in file
 * order, so where entries overlap or repeat, the earlier one wins. The searches for an offer or a
 * table return pointers into the config's own vectors, which reading the config again would
 * invalidate.
 */
#include "Scripts/Configs/BucksOffers/BucksOffersConfig.h"

#include <algorithm>

#include "Scripts/Configs/ConfigReading.h"
#include "Scripts/Configs/ConfigTypes.h"

namespace Geartide::Core::Configs::BucksOffers {

using Reading = Geartide::Configs::ConfigReading;

void BucksOfferConfig::FromJson(const nlohmann::json& json) {
    Reading::ExpectObject(json, "a soft-currency offer");
    // Needed before _type is read, since both its parsing by name and NameOf below use the enum
    // registry.
    Geartide::Configs::RegisterConfigTypes();
    Reading::Read(json, "_type", _type);
    Reading::Read(json, "_isEnabled", _isEnabled);
    // Set after the type is read; a new offer without "_type" is named "None".
    Name = Reading::NameOf(_type);
}

void BucksMultiplierConfig::FromJson(const nlohmann::json& json) {
    Reading::ExpectObject(json, "a multiplier row");
    Reading::Read(json, "_minRoom", _minRoom);
    Reading::Read(json, "_maxRoom", _maxRoom);
    Reading::Read(json, "_multiplier", _multiplier);
}

float BucksMultipliersConfig::GetMultiplier(int32_t openedBoxes) const {
    for (const auto& row : _multipliers) {
        // With rows 0 to 3 and 3 to 6, a count of 3 takes the first row.
        if (openedBoxes >= row.MinRoom() && openedBoxes <= row.MaxRoom()) return row.Multiplier();
    }
    return 1.0f;
}

void BucksMultipliersConfig::FromJson(const nlohmann::json& json) {
    Reading::ExpectObject(json, "a multiplier table");
    Reading::Read(json, "_id", _id);
    Reading::Read(json, "_multipliers", _multipliers);
}

void BucksOffersConfig::FromJson(const nlohmann::json& json) {
    Reading::ExpectObject(json, "the soft-currency offers config");
    Reading::Read(json, "_offers", _offers);
    Reading::Read(json, "_multipliersArray", _multipliersArray);
}

const BucksOfferConfig* BucksOffersConfig::GetBucksOffer(int32_t index) const {
    // A negative index starts at 0. The search does not wrap round: with only offer 0 enabled,
    // index 1 gives null.
    for (auto i = static_cast<std::size_t>(std::max(index, 0)); i < _offers.size(); ++i) {
        if (_offers[i].IsEnabled()) return &_offers[i];
    }
    return nullptr;
}

const BucksMultipliersConfig* BucksOffersConfig::GetMultipliersForLocation(const std::string& id) const {
    for (const auto& table : _multipliersArray) {
        if (table.Id() == id) return &table;
    }
    return nullptr;
}

}  // namespace Geartide::Core::Configs::BucksOffers
