#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Engine/Time/DateTime.h"
#include "Scripts/Configs/AgentType.h"
#include "Scripts/DailyChallenges/DailyChallengesConfig.h"
#include "Scripts/DailyChallenges/DailyChallengesData.h"
#include "Scripts/Data/DataManagers/BaseDataManager.h"

namespace Geartide::DailyChallenges {

// The saved challenge set: drawn anew every challenge day, advanced by the game's events, claimed
// task by task and then as a whole. Every change is saved at once.
class DailyChallengesDataManager
    : public Data::DataManagers::BaseDataManager<DailyChallengesDataManager, DailyChallengesData> {
public:
    // A progress step left a task at its target (also one already complete or claimed).
    Engine::Event<> TaskCompleted;
    // After a task or the main reward was recorded as claimed.
    Engine::Event<> RewardClaimed;

    // Loads the config through the configs service, then draws a new set when the day has ended.
    // A refresh time that is not "HH:mm:ss" throws then, and the saved set stays.
    Engine::Task<void> Init();
    // For a config at hand; the same start refresh.
    void Init(std::shared_ptr<const DailyChallengesConfig> config);

    void RefreshSessionData() {
        RefreshDayTimer();
        RefreshTasks();
    }
    // The end of the challenge day from the refresh time; saves.
    void RefreshDayTimer();
    // A new set, main reward open again; saves.
    void RefreshTasks();

    // Progress steps, one per game event.
    void OnAssistantDataChanged(AgentType type);
    void OnBoxOpened() { IncreaseCurrentAmount(TaskType::BoxOpen, 1); }
    void OnBoxUpgrade() { IncreaseCurrentAmount(TaskType::BoxUpgrade, 1); }
    void OnAreaUnlocked() { IncreaseCurrentAmount(TaskType::NewAreaUnlocked, 1); }
    void DailyRewardsClaimed() { IncreaseCurrentAmount(TaskType::DailyRewardClaimed, 1); }
    void OnExperienceTokensSpend(int32_t amount) { IncreaseCurrentAmount(TaskType::SpendExperienceTokens, amount); }
    void OnGemsSpend(int32_t amount) { IncreaseCurrentAmount(TaskType::SpendGems, amount); }
    void OnSpendAnyCurrency(int32_t amount) { IncreaseCurrentAmount(TaskType::SpendBucks, amount); }
    void OnBucksReceived(int32_t amount) { IncreaseCurrentAmount(TaskType::CollectBucks, amount); }
    void OnVehicleAdded() { IncreaseCurrentAmount(TaskType::VehicleUsage, 1); }
    void OnAbilityUpgraded() { IncreaseCurrentAmount(TaskType::AbilityUpgrades, 1); }
    void OnFixedBreakage() { IncreaseCurrentAmount(TaskType::FixedBreakage, 1); }
    void OnCompletedOrder() { IncreaseCurrentAmount(TaskType::CompletedOrder, 1); }
    void OnBroughtEngine() { IncreaseCurrentAmount(TaskType::BroughtEngine, 1); }
    void OnChargesRestored() { IncreaseCurrentAmount(TaskType::VendingRefill, 1); }
    // Adds to the set's task of that kind, capped at its target; saves even when none matched.
    void IncreaseCurrentAmount(TaskType taskType, int32_t amount);

    // The first task with the id; an id of no task of the set records nothing and raises nothing.
    void SetClaimedStatus(const std::string& taskId);
    void SetMainRewardReceivedStatus();

    const DailyChallengesSettingsConfig& Settings() const { return RequireConfig().Settings(); }
    const DailyChallengesConfig* Config() const { return _challengesConfig.get(); }
    // The end of the challenge day minus now; negative once it has passed.
    Engine::TimeSpan TimeLeft() const;
    const std::vector<TaskModel>& SessionTasks() const { return Record().SessionTasks; }
    const GameResource& SessionReward() const { return Settings().Reward(); }
    // True for an empty set.
    bool IsAllTasksCompletedAndClaimed() const;
    bool IsMainRewardReceived() const { return Record().IsMainRewardReceived; }
    // Something waits to be claimed: a complete task, or the main reward of a claimed set.
    bool IsRewardEnable() const;
    int32_t GetCurrentCompletedAndClaimedAmount() const;

private:
    const DailyChallengesConfig& RequireConfig() const;
    const DailyChallengesData& Record() const { return const_cast<DailyChallengesDataManager*>(this)->Data(); }

    std::shared_ptr<const DailyChallengesConfig> _challengesConfig;
};

}  // namespace Geartide::DailyChallenges
