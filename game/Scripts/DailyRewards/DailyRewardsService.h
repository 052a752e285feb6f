#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Scripts/DailyRewards/DailyRewardsDataManager.h"
#include "Scripts/Services/Service.h"
#include "Scripts/Timer.h"

namespace Geartide::DailyRewards {

// The rewards popup as the service sees it at a day end: whether it is the popup on top, closing
// that top popup, opening it again on the refreshed record.
class IDailyRewardsWindow {
public:
    virtual ~IDailyRewardsWindow() = default;
    virtual bool IsOnTop() = 0;
    virtual void CloseTop() = 0;
    virtual void Open() = 0;
};

// The daily rewards, once the feature "DailyReward" is ready: the saved record with its schedule
// and a wall-clock countdown to the end of the reward day. At every day end the record is refreshed
// and the countdown restarts, so a run that crosses a day end offers the new day; a rewards popup
// on top is closed and opened again on it.
class DailyRewardsService : public Tools::Service {
public:
    DailyRewardsService();
    ~DailyRewardsService() override;

    // After a reward day was claimed.
    Engine::Event<> RewardsClaimed;

    // Completes at once; the record loads when the feature is ready, now or at its unlock.
    Engine::Task<void> OnRegistered(Brannock::Progresses& progresses) override;
    void OnUnregistered() override;

    // The popup, once it exists; without one a day end only refreshes the record.
    void SetWindow(IDailyRewardsWindow* window) { _window = window; }

    // False until the record is loaded.
    bool IsStarted() const { return _dataManager != nullptr; }
    // False before the start: nothing is offered then.
    bool WasRewardReceive() const { return _dataManager && _dataManager->WasRewardReceive(); }

    // The rest need the start.
    float Multiplier() const { return Manager().RewardsMultiplier(); }
    int32_t ReceivedWeekDaysCount() const { return Manager().ReceivedWeekDaysCount(); }
    int32_t TotalDaysSpends() const { return Manager().TotalDaysSpends(); }
    int32_t SessionDuration() const { return Manager().SessionDuration(); }
    Engine::TimeSpan TimeLeft() const { return Manager().TimeLeft(); }
    const std::vector<ProgressBarRewardsConfig>& ProgressBarRewardConfigs() const {
        return Manager().ProgressBarRewardsConfigs();
    }
    const std::vector<DayRewardsConfig>* GetWeekRewardsData() const { return Manager().GetWeekRewardsData(); }
    const ProgressBarRewardsConfig* GetGiftConfig() const { return Manager().GetGiftConfig(); }
    std::optional<std::string> GetGiftID(int32_t dayNumber) const { return Manager().GetCurrentGiftID(dayNumber); }
    void SetDayReceivedStatus() { Manager().SetDayReceivedStatus(); }

    // The record and its schedule; null before the start.
    DailyRewardsDataManager* DataManager() { return _dataManager.get(); }
    UI::Timer& RefreshTimer() { return *_refreshTimer; }

private:
    Engine::Task<void> Init();
    void OnElapsed();
    DailyRewardsDataManager& Manager() const;

    std::unique_ptr<UI::Timer> _refreshTimer;
    std::unique_ptr<DailyRewardsDataManager> _dataManager;
    IDailyRewardsWindow* _window = nullptr;
    Engine::ScopedSubscription _featureUnlocked;
    Engine::ScopedSubscription _rewardsClaimed;
    Engine::ScopedSubscription _elapsed;
};

}  // namespace Geartide::DailyRewards
