#pragma once

#include <cstdint>

namespace Geartide::DailyChallenges {

// The kinds of challenge task, saved as their numbers; there is no 0.
enum class TaskType : int32_t {
    MechanicUpgradeLevel = 1,
    StorekeeperUpgradeLevel = 2,
    SpendBucks = 3,  // any currency spent
    SpendExperienceTokens = 4,
    SpendGems = 5,
    DailyRewardClaimed = 6,
    VendingRefill = 7,
    VehicleUsage = 8,
    BoxOpen = 9,
    BoxUpgrade = 10,
    NewAreaUnlocked = 11,
    CompletedOrder = 12,
    FixedBreakage = 13,
    AbilityUpgrades = 14,
    BroughtEngine = 15,
    CollectBucks = 16,
};

// Every kind in declared order.
inline constexpr TaskType AllTaskTypes[] = {
    TaskType::MechanicUpgradeLevel, TaskType::StorekeeperUpgradeLevel, TaskType::SpendBucks,
    TaskType::SpendExperienceTokens, TaskType::SpendGems, TaskType::DailyRewardClaimed, TaskType::VendingRefill,
    TaskType::VehicleUsage, TaskType::BoxOpen, TaskType::BoxUpgrade, TaskType::NewAreaUnlocked,
    TaskType::CompletedOrder, TaskType::FixedBreakage, TaskType::AbilityUpgrades, TaskType::BroughtEngine,
    TaskType::CollectBucks};

}  // namespace Geartide::DailyChallenges
