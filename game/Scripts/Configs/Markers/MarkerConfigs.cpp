/*
 * Fills the marker price records from JSON and answers lookups over them. MarkerConfigs is the
 * root: it reads the lists and the dictionary that hold the smaller records, and each record's
 * FromJson demands an object before it reads its fields by member name. The lookups that return
 * pointers point into those containers, so their results must not be kept past a new read or the
 * config's destruction.
 */
#include "Scripts/Configs/Markers/MarkerConfigs.h"

#include "Scripts/Configs/ConfigReading.h"

namespace Geartide::Core::Configs::Markers {

using Reading = Geartide::Configs::ConfigReading;

void DecorGradeConfig::FromJson(const nlohmann::json& json) {
    Reading::ExpectObject(json, "a decor grade");
    Reading::Read(json, "_rewardForCustomer", _rewardForCustomer);
    Reading::Read(json, "_experienceForPurchase", _experienceForPurchase);
    Reading::Read(json, "_tipsAmount", _tipsAmount);
}

// The three grades are separate members, not an array, so a new grade needs a case here as well as
// in Grades() and FromJson. Negative indices also end in the default: 2 gives _grade2, while 3 and
// -1 give null.
const DecorGradeConfig* DecorTierConfig::GetGradeConfig(int32_t index) const {
    switch (index) {
        case 0: return &_grade0;
        case 1: return &_grade1;
        case 2: return &_grade2;
        default: return nullptr;
    }
}

void DecorTierConfig::FromJson(const nlohmann::json& json) {
    Reading::ExpectObject(json, "a decor tier");
    Reading::Read(json, "_price", _price);
    Reading::Read(json, "_isAdsAllowed", _isAdsAllowed);
    Reading::Read(json, "_grade0", _grade0);
    Reading::Read(json, "_grade1", _grade1);
    Reading::Read(json, "_grade2", _grade2);
}

void MarkerLevel::FromJson(const nlohmann::json& json) {
    Reading::ExpectObject(json, "a marker level");
    Reading::Read(json, "_prices", _prices);
}

void MarkerConfig::FromJson(const nlohmann::json& json) {
    Reading::ExpectObject(json, "a marker");
    Reading::Read(json, "_id", _id);
    Reading::Read(json, "_levels", _levels);
    Reading::Read(json, "_zoneId", _zoneId);
}

void PurchasedBoxConfig::FromJson(const nlohmann::json& json) {
    Reading::ExpectObject(json, "an initially owned bay");
    Reading::Read(json, "_id", _id);
    Reading::Read(json, "_level", _level);
}

void RestRoomReward::FromJson(const nlohmann::json& json) {
    Reading::ExpectObject(json, "a rest-room reward");
    Reading::Read(json, "_restRoomId", _restRoomId);
    Reading::Read(json, "_experienceReward", _experienceReward);
}

void MarkerConfigs::FromJson(const nlohmann::json& json) {
    Reading::ExpectObject(json, "the marker configs");
    Reading::Read(json, "_markersConfig", _markersConfig);
    Reading::Read(json, "_decorTierConfigs", _decorTierConfigs);
    Reading::Read(json, "_purchasedInitiallyBoxes", _purchasedInitiallyBoxes);
    Reading::Read(json, "_restRoomRewards", _restRoomRewards);
    Reading::Read(json, "_carSpringRewards", _carSpringRewards);
    Reading::Read(json, "_springChance", _springChance);
}

// Testing the key first means Item is asked only for an entry that exists.
const MarkerConfig* MarkerConfigs::GetConfig(const std::string& id) const {
    return _markersConfig.ContainsKey(id) ? &_markersConfig.Item(id) : nullptr;
}

// Compares the dictionary key, not the _id stored inside the config. A result of 0 can also be a
// real zone, so a caller that must tell the cases apart should use GetConfig.
int32_t MarkerConfigs::ZoneId(const std::string& markerId) const {
    for (const auto& [id, config] : _markersConfig) {
        if (id == markerId) return config.ZoneId();
    }
    return 0;
}

const DecorTierConfig* MarkerConfigs::GetTierConfig(int32_t tier) const {
    // With three tiers, 2 is the last valid index, and both 3 and -1 give null.
    if (tier < 0 || static_cast<std::size_t>(tier) >= _decorTierConfigs.size()) return nullptr;
    return &_decorTierConfigs[static_cast<std::size_t>(tier)];
}

int32_t MarkerConfigs::GetRestRoomRewardExp(const std::string& roomId) const {
    for (const auto& reward : _restRoomRewards) {
        if (reward.RestRoomId() == roomId) return reward.RewardExp();
    }
    // An unlisted room still earns something: with rewards A = 10 and B = 20, asking for C gives
    // 10.
    return _restRoomRewards.empty() ? 0 : _restRoomRewards.front().RewardExp();
}

}  // namespace Geartide::Core::Configs::Markers
