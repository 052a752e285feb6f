#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Engine/Time/DateTime.h"
#include "Scripts/DailyRewards/DailyRewardsConfig.h"
#include "Scripts/DailyRewards/DailyRewardsData.h"
#include "Scripts/Data/DataManagers/BaseDataManager.h"

namespace Geartide::DailyRewards {

// The saved daily-rewards record with its schedule: when the reward day ends, when the week
// advances or wraps, when the session period starts over, and what a claim changes. Dates are on
// the local clock.
class DailyRewardsDataManager : public Data::DataManagers::BaseDataManager<DailyRewardsDataManager, DailyRewardsData> {
public:
    // After a claim was saved.
    Engine::Event<> RewardsClaimed;

    // Loads the config through the configs service, then brings a record whose day has ended up
    // to date. A refresh time that is not "HH:mm:ss" throws when a refresh is due.
    Engine::Task<void> Init();
    // For a config at hand; the same start refresh.
    void Init(std::shared_ptr<const DailyRewardsConfig> config);

    // A new reward day: its end from the refresh time, unclaimed; saves.
    void RefreshDayTimer();
    // A new session period once it has run out, else the next week after seven claimed days; saves.
    void UpdateSessionData();
    // A new session period from now: all counts and the week back to 0; saves.
    void RefreshSessionData();
    void UpdateData() {
        RefreshDayTimer();
        UpdateSessionData();
    }
    // Claims the current day; checks nothing (the popup offers it only while unclaimed).
    void SetDayReceivedStatus();

    // The end of the reward day minus now; negative once it has passed.
    Engine::TimeSpan TimeLeft() const;
    int32_t ReceivedWeekDaysCount() { return Data().ReceivedWeekDaysCount.Value(); }
    int32_t CurrentWeekIndex() { return Data().CurrentWeekIndex.Value(); }
    int32_t TotalDaysSpends() { return Data().TotalDaysSpends.Value(); }
    bool WasRewardReceive() { return Data().WasRewardReceive; }
    float RewardsMultiplier() const { return Settings().RewardsMultiplier(); }
    int32_t SessionDuration() const { return Settings().SessionDuration(); }

    const std::vector<ProgressBarRewardsConfig>& ProgressBarRewardsConfigs() const {
        return RequireConfig().ProgressBarRewardConfigs();
    }
    // The day table of the current week.
    const std::vector<DayRewardsConfig>* GetWeekRewardsData() {
        return RequireConfig().GetWeekRewardsData(CurrentWeekIndex());
    }
    const ProgressBarRewardsConfig* GetGiftConfig() { return RequireConfig().GetGiftConfig(TotalDaysSpends()); }
    std::optional<std::string> GetCurrentGiftID(int32_t dayNumber) const { return RequireConfig().GetGiftID(dayNumber); }

private:
    const DailyRewardsConfig& RequireConfig() const;
    const DailyRewardsSettings& Settings() const { return RequireConfig().DailyRewardsSettings(); }
    void ApplyStartRefresh();

    std::shared_ptr<const DailyRewardsConfig> _dailyRewardsConfig;
};

}  // namespace Geartide::DailyRewards
