/*
 * Makes the task kinds, the challenges service and its config known to the engine's registries by
 * name, so they can be looked up from text.
 */
#include "Scripts/DailyChallenges/DailyChallengesTypes.h"

#include "Engine/Core/EnumRegistry.h"
#include "Engine/Core/TypeRegistry.h"
#include "Scripts/DailyChallenges/DailyChallengesConfig.h"
#include "Scripts/DailyChallenges/DailyChallengesService.h"

namespace Geartide::DailyChallenges {

void RegisterDailyChallengesTypes() {
    using T = TaskType;
    // A new kind needs an entry here as well as in the enum, and one in AllTaskTypes before it can
    // be drawn. Each name matches its enumerator's spelling.
    Engine::EnumRegistry::Register<T>(
        "DailyChallenges.TaskType",
        {{"MechanicUpgradeLevel", T::MechanicUpgradeLevel}, {"StorekeeperUpgradeLevel", T::StorekeeperUpgradeLevel},
         {"SpendBucks", T::SpendBucks}, {"SpendExperienceTokens", T::SpendExperienceTokens}, {"SpendGems", T::SpendGems},
         {"DailyRewardClaimed", T::DailyRewardClaimed}, {"VendingRefill", T::VendingRefill},
         {"VehicleUsage", T::VehicleUsage}, {"BoxOpen", T::BoxOpen}, {"BoxUpgrade", T::BoxUpgrade},
         {"NewAreaUnlocked", T::NewAreaUnlocked}, {"CompletedOrder", T::CompletedOrder},
         {"FixedBreakage", T::FixedBreakage}, {"AbilityUpgrades", T::AbilityUpgrades},
         {"BroughtEngine", T::BroughtEngine}, {"CollectBucks", T::CollectBucks}});
    // Both classes are registered under their base type, with a short name and a
    // namespace-qualified one.
    Engine::TypeRegistry::Register<Tools::Service, DailyChallengesService>(
        "DailyChallengesService", "Geartide.DailyChallenges.DailyChallengesService");
    Engine::TypeRegistry::Register<Configs::LoadableConfig, DailyChallengesConfig>(
        "DailyChallengesConfig", "Geartide.DailyChallenges.DailyChallengesConfig");
}

}  // namespace Geartide::DailyChallenges
