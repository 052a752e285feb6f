/*
 * Enters the rewards service and its config in the type registry, each under its base class, with
 * a short name and a namespace-qualified one.
 */
#include "Scripts/DailyRewards/DailyRewardsTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Scripts/DailyRewards/DailyRewardsConfig.h"
#include "Scripts/DailyRewards/DailyRewardsService.h"

namespace Geartide::DailyRewards {

void RegisterDailyRewardsTypes() {
    Engine::TypeRegistry::Register<Tools::Service, DailyRewardsService>("DailyRewardsService",
                                                                        "Geartide.DailyRewards.DailyRewardsService");
    Engine::TypeRegistry::Register<Configs::LoadableConfig, DailyRewardsConfig>(
        "DailyRewardsConfig", "Geartide.DailyRewards.DailyRewardsConfig");
}

}  // namespace Geartide::DailyRewards
