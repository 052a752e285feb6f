#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Configs/LoadableConfig.h"
#include "Scripts/Currency/GameResource.h"

namespace Geartide::DailyRewards {

// The rhythm of the reward days and of the session period.
class DailyRewardsSettings {
public:
    // "HH:mm:ss": the time of day at which a reward day starts.
    const std::string& RefreshTime() const { return _refreshTime; }
    // Hours added to today's refresh time once its hour has been reached.
    float Cooldown() const { return _cooldown; }
    // Days of a session period; also the length of the gift bar.
    int32_t SessionDuration() const { return _sessionDuration; }
    // Week tables in rotation, 1 to 4.
    int32_t WeeksCount() const { return _weeeksCount; }
    // Applied to the day's resources when claimed through a rewarded advert.
    float RewardsMultiplier() const { return _rewardsMultiplier; }
    void FromJson(const nlohmann::json& json);

private:
    std::string _refreshTime;
    float _cooldown = 0;
    int32_t _sessionDuration = 0;
    int32_t _weeeksCount = 0;
    float _rewardsMultiplier = 0;
};

// A temporary vehicle granted by a reward line; an empty name grants none.
class ContentDayReward {
public:
    // The vehicle kind's member name; also keys its icon.
    const std::string& ContentName() const { return _contentName; }
    // The ride in whole seconds as text; anything else means the vehicle's own duration.
    const std::string& ParamA() const { return _paramA; }
    const std::string& ParamB() const { return _paramB; }
    const std::string& ParamC() const { return _paramC; }
    // ParamA as whole seconds, or nothing when it is not an integer.
    std::optional<int32_t> RideSeconds() const;
    void FromJson(const nlohmann::json& json);

private:
    std::string _contentName;
    std::string _paramA;
    std::string _paramB;
    std::string _paramC;
};

// One reward line of a day or a gift: a resource (currency Unknown for none), a content item, or both.
class DayRewardModel {
public:
    const GameResource& Resource() const { return _resource; }
    const Geartide::DailyRewards::ContentDayReward& ContentDayReward() const { return _contentDayReward; }
    void FromJson(const nlohmann::json& json);

private:
    GameResource _resource;
    Geartide::DailyRewards::ContentDayReward _contentDayReward;
};

// One day of a week table.
class DayRewardsConfig {
public:
    const std::string& DayId() const { return _dayId; }
    const std::vector<DayRewardModel>& DayRewardModels() const { return _dayRewardModels; }
    void FromJson(const nlohmann::json& json);

private:
    std::string _dayId;
    std::vector<DayRewardModel> _dayRewardModels;
};

// A gift of the session bar, reached when that many days have been claimed.
class ProgressBarRewardsConfig {
public:
    const std::string& DayId() const { return _dayId; }
    int32_t DayNumber() const { return _dayNumber; }
    const std::vector<DayRewardModel>& ProgressBarRewardConfigs() const { return _progressBarRewardConfigs; }
    void FromJson(const nlohmann::json& json);

private:
    std::string _dayId;
    int32_t _dayNumber = 0;
    std::vector<DayRewardModel> _progressBarRewardConfigs;
};

// What the daily rewards hand out: the settings, the gifts in ascending day order and four week
// tables of seven days.
class DailyRewardsConfig : public Configs::LoadableConfig {
public:
    // A config without settings, or whose weeks count has no tables, throws std::invalid_argument.
    void FromJson(const nlohmann::json& json) override;

    // The first settings entry.
    const Geartide::DailyRewards::DailyRewardsSettings& DailyRewardsSettings() const { return _dailyRewardsSettings.front(); }
    const std::vector<ProgressBarRewardsConfig>& ProgressBarRewardConfigs() const { return _progressBarRewardsConfigs; }
    // The day table of week 0 to 3; nothing for another index.
    const std::vector<DayRewardsConfig>* GetWeekRewardsData(int32_t index) const;
    // The gift with the largest day number not above the count, walking in array order; nothing
    // when the first gift is beyond it.
    const ProgressBarRewardsConfig* GetGiftConfig(int32_t totalDaysSpends) const;
    // The id of the first gift reached exactly at this count.
    std::optional<std::string> GetGiftID(int32_t dayNumber) const;

private:
    std::vector<Geartide::DailyRewards::DailyRewardsSettings> _dailyRewardsSettings;
    std::vector<ProgressBarRewardsConfig> _progressBarRewardsConfigs;
    std::vector<DayRewardsConfig> _weekOneRewardsConfigs;
    std::vector<DayRewardsConfig> _weekTwoRewardsConfigs;
    std::vector<DayRewardsConfig> _weekThreeRewardsConfigs;
    std::vector<DayRewardsConfig> _weekFourRewardsConfigs;
};

}  // namespace Geartide::DailyRewards
