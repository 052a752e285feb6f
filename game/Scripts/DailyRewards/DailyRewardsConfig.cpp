/*
 * Reads the daily rewards from JSON and answers which week table or gift applies. Each class fills
 * its own members from underscore-prefixed keys, and the top-level config then checks what it has
 * read, so a bad rotation is refused at load. The lookups return pointers into the config's own
 * vectors, valid only while the config lives and is not read again.
 */
#include "Scripts/DailyRewards/DailyRewardsConfig.h"

#include <charconv>
#include <stdexcept>
#include <string>

#include "Scripts/Configs/ConfigReading.h"

namespace Geartide::DailyRewards {

using Reading = Configs::ConfigReading;

void DailyRewardsSettings::FromJson(const nlohmann::json& json) {
    Reading::ExpectObject(json, "the daily rewards settings");
    Reading::Read(json, "_refreshTime", _refreshTime);
    Reading::Read(json, "_cooldown", _cooldown);
    Reading::Read(json, "_sessionDuration", _sessionDuration);
    // The key has three e's in a row, like the member; the JSON must use the same spelling.
    Reading::Read(json, "_weeeksCount", _weeeksCount);
    Reading::Read(json, "_rewardsMultiplier", _rewardsMultiplier);
}

std::optional<int32_t> ContentDayReward::RideSeconds() const {
    int32_t value = 0;
    const char* end = _paramA.data() + _paramA.size();
    auto [at, error] = std::from_chars(_paramA.data(), end, value);
    // The whole text must be one number that fits 32 bits: "90" gives 90, while "90s" stops before
    // the end and gives nothing, as do an empty text, a leading space or a plus sign. A minus sign
    // is accepted, so callers can receive a negative value.
    if (_paramA.empty() || error != std::errc() || at != end) return std::nullopt;
    return value;
}

void ContentDayReward::FromJson(const nlohmann::json& json) {
    Reading::ExpectObject(json, "a content reward");
    Reading::Read(json, "_contentName", _contentName);
    Reading::Read(json, "_paramA", _paramA);
    Reading::Read(json, "_paramB", _paramB);
    Reading::Read(json, "_paramC", _paramC);
}

void DayRewardModel::FromJson(const nlohmann::json& json) {
    Reading::ExpectObject(json, "a reward line");
    Reading::Read(json, "_resource", _resource);
    Reading::Read(json, "_contentDayReward", _contentDayReward);
}

void DayRewardsConfig::FromJson(const nlohmann::json& json) {
    Reading::ExpectObject(json, "a reward day");
    Reading::Read(json, "_dayId", _dayId);
    Reading::Read(json, "_dayRewardModels", _dayRewardModels);
}

void ProgressBarRewardsConfig::FromJson(const nlohmann::json& json) {
    Reading::ExpectObject(json, "a gift");
    Reading::Read(json, "_dayId", _dayId);
    Reading::Read(json, "_dayNumber", _dayNumber);
    Reading::Read(json, "_progressBarRewardConfigs", _progressBarRewardConfigs);
}

void DailyRewardsConfig::FromJson(const nlohmann::json& json) {
    Reading::ExpectObject(json, "the daily rewards config");
    Reading::Read(json, "_dailyRewardsSettings", _dailyRewardsSettings);
    Reading::Read(json, "_progressBarRewardsConfigs", _progressBarRewardsConfigs);
    Reading::Read(json, "_weekOneRewardsConfigs", _weekOneRewardsConfigs);
    Reading::Read(json, "_weekTwoRewardsConfigs", _weekTwoRewardsConfigs);
    Reading::Read(json, "_weekThreeRewardsConfigs", _weekThreeRewardsConfigs);
    Reading::Read(json, "_weekFourRewardsConfigs", _weekFourRewardsConfigs);
    // Every claim takes the entry at the week's count of claimed days, 0 to 6, from a table in
    // rotation: a config that cannot answer one would fail at a claim, long after loading.
    if (_dailyRewardsSettings.empty()) throw std::invalid_argument("the daily rewards config has no settings");
    // DailyRewardsSettings takes the front of the vector, which is undefined when empty, so the
    // check above has to come first.
    const int32_t weeks = DailyRewardsSettings().WeeksCount();
    // This range also protects the loop below, which dereferences the table pointer:
    // GetWeekRewardsData returns null from index 4 on.
    if (weeks < 1 || weeks > 4)
        throw std::invalid_argument("the daily rewards weeks count must be 1 to 4, not " + std::to_string(weeks));
    // Only tables in rotation are checked. With a weeks count of 2, the third and fourth may be
    // empty or of any length.
    for (int32_t week = 0; week < weeks; ++week) {
        if (GetWeekRewardsData(week)->size() != 7)
            throw std::invalid_argument("the daily rewards week " + std::to_string(week + 1) +
                                        " must have 7 days, not " + std::to_string(GetWeekRewardsData(week)->size()));
    }
}

const std::vector<DayRewardsConfig>* DailyRewardsConfig::GetWeekRewardsData(int32_t index) const {
    switch (index) {
        case 0: return &_weekOneRewardsConfigs;
        case 1: return &_weekTwoRewardsConfigs;
        case 2: return &_weekThreeRewardsConfigs;
        case 3: return &_weekFourRewardsConfigs;
        default: return nullptr;
    }
}

// The walk stops at the first gift beyond the count, so the gifts must be in ascending day order.
// With gifts at days 3, 7 and 14, a count of 8 gives the gift of day 7 and a count of 2 gives
// null.
const ProgressBarRewardsConfig* DailyRewardsConfig::GetGiftConfig(int32_t totalDaysSpends) const {
    const ProgressBarRewardsConfig* reached = nullptr;
    for (const auto& gift : _progressBarRewardsConfigs) {
        if (gift.DayNumber() > totalDaysSpends) break;
        reached = &gift;
    }
    return reached;
}

// Unlike GetGiftConfig this needs an exact match and no order: with the same gifts, 7 gives an id
// and 8 gives nothing.
std::optional<std::string> DailyRewardsConfig::GetGiftID(int32_t dayNumber) const {
    for (const auto& gift : _progressBarRewardsConfigs) {
        if (gift.DayNumber() == dayNumber) return gift.DayId();
    }
    return std::nullopt;
}

}  // namespace Geartide::DailyRewards
