#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Scripts/Configs/DailyChallenges/IDailyChallenges.h"
#include "Scripts/DailyChallenges/DailyChallengesDataManager.h"
#include "Scripts/Services/Service.h"
#include "Scripts/Timer.h"

namespace Geartide {
class BaseCoreController;
namespace Data {
struct BaseCoreData;
struct CurrencyTransactionInfo;
}  // namespace Data
}  // namespace Geartide

namespace Geartide::DailyChallenges {

// The challenges popup as the service sees it at a day end: whether it is the popup on top,
// closing that top popup, opening it again on the new set.
class IDailyChallengesWindow {
public:
    virtual ~IDailyChallengesWindow() = default;
    virtual bool IsOnTop() = 0;
    virtual void CloseTop() = 0;
    virtual void Open() = 0;
};

// The daily challenges, once the feature "DailyChallenge" is ready: the saved set, the game's
// events turned into task progress, and a wall-clock countdown to the end of the challenge day, at
// which the set is drawn anew (a challenges popup on top is closed and opened again on it).
class DailyChallengesService : public Tools::Service, public IDailyChallenges {
public:
    DailyChallengesService();
    ~DailyChallengesService() override;

    Engine::Event<> TaskCompletedEvent;
    Engine::Event<> RewardClaimedEvent;
    Engine::Event<> RefreshEvent;

    // Completes at once; the set loads when the feature is ready, now or at its unlock.
    Engine::Task<void> OnRegistered(Brannock::Progresses& progresses) override;
    void OnUnregistered() override;

    // The popup, once it exists; without one a day end only draws the new set.
    void SetWindow(IDailyChallengesWindow* window) { _window = window; }

    // False until the feature is ready.
    bool IsStarted() const { return _dataManager != nullptr; }

    // Before the start nothing is claimable.
    bool IsRewardEnable() const override { return _dataManager && _dataManager->IsRewardEnable(); }
    Engine::Event<>& Refresh() override { return RefreshEvent; }
    Engine::Event<>& TaskCompleted() override { return TaskCompletedEvent; }
    Engine::Event<>& RewardClaimed() override { return RewardClaimedEvent; }

    // The rest need the start.
    Engine::TimeSpan TimeLeft() const { return Manager().TimeLeft(); }
    const std::vector<TaskModel>& SessionTasks() const { return Manager().SessionTasks(); }
    const GameResource& SessionReward() const { return Manager().SessionReward(); }
    bool IsAllTasksCompletedAndClaimed() const { return Manager().IsAllTasksCompletedAndClaimed(); }
    bool IsMainRewardReceived() const { return Manager().IsMainRewardReceived(); }
    int32_t GetCurrentCompletedAndClaimedAmount() const { return Manager().GetCurrentCompletedAndClaimedAmount(); }
    void SetClaimedStatus(const std::string& taskId) { Manager().SetClaimedStatus(taskId); }
    void SetMainRewardReceivedStatus() { Manager().SetMainRewardReceivedStatus(); }
    // The loaded config; null before it has loaded.
    const DailyChallengesConfig* Config() const { return _dataManager ? _dataManager->Config() : nullptr; }

    // The set; null before the start.
    DailyChallengesDataManager* DataManager() { return _dataManager.get(); }
    UI::Timer& RefreshTimer() { return *_refreshTimer; }

private:
    void Start();
    Engine::Task<void> Init();
    void Subscribe();
    void OnCoreDataChanged(Data::BaseCoreData& record);
    void OnCurrencySpent(const Data::CurrencyTransactionInfo& info);
    void ListenToVehicles(BaseCoreController* core);
    void OnRefreshTimerElapsed();
    DailyChallengesDataManager& Manager() const;

    std::unique_ptr<UI::Timer> _refreshTimer;
    std::unique_ptr<DailyChallengesDataManager> _dataManager;
    IDailyChallengesWindow* _window = nullptr;
    Engine::ScopedSubscription _featureUnlocked;
    Engine::ScopedSubscription _elapsed;
    Engine::ScopedSubscription _vehicleAdded;
    std::vector<Engine::ScopedSubscription> _subscriptions;
};

}  // namespace Geartide::DailyChallenges
