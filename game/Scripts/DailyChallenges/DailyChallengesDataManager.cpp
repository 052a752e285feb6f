/*
 * Keeps the day's challenge set in the saved record and moves it through its life: drawn,
 * advanced, claimed, replaced. Init stores the config first, because drawing a set and timing its
 * end both read it, then replaces a blank or overdue set. Progress and claims work on the saved
 * record alone, so they need no config. Changes are saved before the matching event is raised, so
 * listeners read the stored state.
 */
#include "Scripts/DailyChallenges/DailyChallengesDataManager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "Engine/Core/Random.h"
#include "Engine/Time/Clock.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Extensions/DateTimeExtensions.h"
#include "Scripts/Services/Services.h"

namespace Geartide::DailyChallenges {

using Engine::Clock;
using Engine::DateTime;
using Engine::TimeSpan;

Engine::Task<void> DailyChallengesDataManager::Init() {
    auto* configs = Tools::Services::Get<ConfigsService>();
    auto config = co_await configs->GetAsync<DailyChallengesConfig>();
    Init(std::move(config));
}

void DailyChallengesDataManager::Init(std::shared_ptr<const DailyChallengesConfig> config) {
    if (!config) throw std::runtime_error("DailyChallengesConfig is not loaded");
    _challengesConfig = std::move(config);
    const DateTime end = Data().EndSessionTime;
    // The comparison is strict: a start at the exact end time still keeps the old set.
    if (end == DateTime() || Clock::Now() > end) RefreshSessionData();
}

// With a refresh time of 08:30:00 and a cooldown of 24, a call at 07:50 ends the day today at
// 08:30, while one at 08:10 already ends it tomorrow at 08:30. RefreshSessionData calls this
// before RefreshTasks, so a throw here keeps the old tasks too.
void DailyChallengesDataManager::RefreshDayTimer() {
    const DateTime now = Clock::Now();
    // Parsed before anything changes: a bad refresh time leaves the record as it was.
    const DateTime refresh = now.Date() + DateTimeExtensions::ParseExactTimeOfDay(Settings().RefreshTime());
    // Only the hours are compared, as for the reward day, so that both days end alike.
    Data().EndSessionTime = now.Hour() >= refresh.Hour() ? refresh + TimeSpan::FromHours(Settings().Cooldown()) : refresh;
    Save();
}

void DailyChallengesDataManager::RefreshTasks() {
    // Fetched before the set is cleared, so a call without a config throws and loses nothing.
    const DailyChallengesConfig& config = RequireConfig();
    auto& tasks = Data().SessionTasks;
    tasks.clear();
    Data().IsMainRewardReceived = false;
    std::vector<TaskType> candidates(std::begin(AllTaskTypes), std::end(AllTaskTypes));
    // A negative maximum becomes 0 and gives an empty set; cast directly, it would turn into a
    // huge size.
    const auto size = static_cast<size_t>(std::max(0, Settings().MaxAmountChallenges()));
    while (tasks.size() < size && !candidates.empty()) {
        const int index = Engine::Random::Range(0, static_cast<int>(candidates.size()));
        const TaskType kind = candidates[static_cast<size_t>(index)];
        // A drawn kind leaves the pool whether or not it is used, so no kind appears twice and the
        // loop must end.
        candidates.erase(candidates.begin() + index);
        const DailyChallengeModel* option = config.GetChallengeConfig(kind);
        // A kind without a config entry takes no place in the set; the set falls short of the
        // maximum only when the pool runs out.
        if (!option) continue;
        TaskModel task;
        task.TaskType = kind;
        task.TaskId = option->TaskId();
        task.TargetAmount = option->CompletionAmount();
        task.Reward = option->Reward();
        tasks.push_back(std::move(task));
    }
    Save();
}

void DailyChallengesDataManager::OnAssistantDataChanged(AgentType type) {
    if (type == AgentType::Mechanic) IncreaseCurrentAmount(TaskType::MechanicUpgradeLevel, 1);
    else if (type == AgentType::Storekeeper) IncreaseCurrentAmount(TaskType::StorekeeperUpgradeLevel, 1);
}

void DailyChallengesDataManager::IncreaseCurrentAmount(TaskType taskType, int32_t amount) {
    int completed = 0;
    for (TaskModel& task : Data().SessionTasks) {
        if (task.TaskType != taskType) continue;
        // Summed in 64 bits so that a large amount cannot overflow before the cap. At 8 of 10, a
        // step of 5 gives 13, stores 10 and counts as completed.
        const int64_t sum = static_cast<int64_t>(task.CurrentAmount) + amount;
        task.CurrentAmount = static_cast<int32_t>(std::min<int64_t>(task.TargetAmount, sum));
        if (sum >= task.TargetAmount) ++completed;
    }
    // Saved before it is announced: a listener that recounts reads the new progress.
    Save();
    // Raised after the loop, so a listener that redraws the set cannot invalidate the iteration.
    for (int i = 0; i < completed; ++i) TaskCompleted.Raise();
}

void DailyChallengesDataManager::SetClaimedStatus(const std::string& taskId) {
    auto& tasks = Data().SessionTasks;
    auto task = std::find_if(tasks.begin(), tasks.end(), [&](const TaskModel& t) { return t.TaskId == taskId; });
    // Whether the task is complete is left to the caller.
    if (task == tasks.end()) return;
    task->IsClaimed = true;
    Save();
    RewardClaimed.Raise();
}

void DailyChallengesDataManager::SetMainRewardReceivedStatus() {
    Data().IsMainRewardReceived = true;
    Save();
    RewardClaimed.Raise();
}

TimeSpan DailyChallengesDataManager::TimeLeft() const { return Record().EndSessionTime - Clock::Now(); }

bool DailyChallengesDataManager::IsAllTasksCompletedAndClaimed() const {
    const auto& tasks = SessionTasks();
    return std::all_of(tasks.begin(), tasks.end(), [](const TaskModel& t) { return t.IsCompletedAndClaimed(); });
}

bool DailyChallengesDataManager::IsRewardEnable() const {
    const auto& tasks = SessionTasks();
    // Without this check an empty set would offer the main reward, since all_of is true for no
    // tasks.
    if (tasks.empty()) return false;
    const bool claimable = std::any_of(tasks.begin(), tasks.end(),
                                       [](const TaskModel& t) { return t.IsCompleted() && !t.IsClaimed; });
    return claimable || (IsAllTasksCompletedAndClaimed() && !IsMainRewardReceived());
}

int32_t DailyChallengesDataManager::GetCurrentCompletedAndClaimedAmount() const {
    const auto& tasks = SessionTasks();
    return static_cast<int32_t>(std::count_if(tasks.begin(), tasks.end(),
                                              [](const TaskModel& t) { return t.IsCompletedAndClaimed(); }));
}

const DailyChallengesConfig& DailyChallengesDataManager::RequireConfig() const {
    if (!_challengesConfig) throw std::logic_error("the daily challenges are not initialised");
    return *_challengesConfig;
}

}  // namespace Geartide::DailyChallenges
