#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Scripts/Currency/GameResource.h"

namespace Geartide::Core::Configs::Markers {

// What a served client pays in a bay of this grade, and what the grade earns.
class DecorGradeConfig {
public:
    const GameResource& RewardForCustomer() const { return _rewardForCustomer; }
    int32_t ExperienceForPurchase() const { return _experienceForPurchase; }
    int32_t TipsAmount() const { return _tipsAmount; }
    void FromJson(const nlohmann::json& json);

private:
    GameResource _rewardForCustomer;
    int32_t _experienceForPurchase = 0;
    int32_t _tipsAmount = 0;
};

// A bay design's price and its three grades.
class DecorTierConfig {
public:
    const GameResource& TierPrice() const { return _price; }
    bool IsAdsAllowed() const { return _isAdsAllowed; }
    // A new list of grades 0, 1, 2.
    std::vector<DecorGradeConfig> Grades() const { return {_grade0, _grade1, _grade2}; }
    // None from 3 on.
    const DecorGradeConfig* GetGradeConfig(int32_t index) const;
    void FromJson(const nlohmann::json& json);

private:
    GameResource _price;
    bool _isAdsAllowed = false;
    DecorGradeConfig _grade0;
    DecorGradeConfig _grade1;
    DecorGradeConfig _grade2;
};

// The price of one marker level, possibly in several currencies.
class MarkerLevel {
public:
    const std::vector<GameResource>& Prices() const { return _prices; }
    void FromJson(const nlohmann::json& json);

private:
    std::vector<GameResource> _prices;
};

class MarkerConfig {
public:
    const std::string& ID() const { return _id; }
    const std::vector<MarkerLevel>& Levels() const { return _levels; }
    int32_t ZoneId() const { return _zoneId; }
    void FromJson(const nlohmann::json& json);

private:
    std::string _id;
    std::vector<MarkerLevel> _levels;
    int32_t _zoneId = 0;
};

// A repair bay owned from the first start, at least at this level.
class PurchasedBoxConfig {
public:
    const std::string& ID() const { return _id; }
    int32_t Level() const { return _level; }
    void FromJson(const nlohmann::json& json);

private:
    std::string _id;
    int32_t _level = 0;
};

class RestRoomReward {
public:
    const std::string& RestRoomId() const { return _restRoomId; }
    int32_t RewardExp() const { return _experienceReward; }
    void FromJson(const nlohmann::json& json);

private:
    std::string _restRoomId;
    int32_t _experienceReward = 0;
};

}  // namespace Geartide::Core::Configs::Markers
