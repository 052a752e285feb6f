#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Time/DateTime.h"
#include "Scripts/Currency/GameResourceSave.h"
#include "Scripts/Data/Codec/Members.h"
#include "Scripts/DailyChallenges/TaskType.h"

namespace Geartide::DailyChallenges {

// One task of the current set.
struct TaskModel {
    Geartide::DailyChallenges::TaskType TaskType = TaskType::MechanicUpgradeLevel;
    std::string TaskId;
    bool IsClaimed = false;
    int32_t TargetAmount = 0;
    // Never above the target.
    int32_t CurrentAmount = 0;
    GameResource Reward;

    bool IsCompleted() const { return CurrentAmount == TargetAmount; }
    bool IsCompletedAndClaimed() const { return IsCompleted() && IsClaimed; }

    static constexpr auto SaveMembers() {
        using namespace Data::Codec;
        using T = TaskModel;
        return Members<T>(Member(1, &T::TaskType), Member(2, &T::TaskId), Member(3, &T::IsClaimed),
                          Member(4, &T::TargetAmount), Member(5, &T::CurrentAmount), Member(6, &T::Reward));
    }
};

// The day's challenge set. A blank record (minimum date) makes the first start draw a set.
struct DailyChallengesData {
    // Local time at which the challenge day ends.
    Engine::DateTime EndSessionTime;
    // In draw order.
    std::vector<TaskModel> SessionTasks;
    bool IsMainRewardReceived = false;

    static constexpr auto SaveMembers() {
        using namespace Data::Codec;
        using D = DailyChallengesData;
        return Members<D>(Member(1, &D::EndSessionTime), Member(2, &D::SessionTasks),
                          Member(3, &D::IsMainRewardReceived));
    }
};

}  // namespace Geartide::DailyChallenges
