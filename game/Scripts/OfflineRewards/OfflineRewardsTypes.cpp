/*
 * Registers the offline rewards service and its config with the engine's type registry, each as an
 * implementation of its general type (Tools::Service, Configs::LoadableConfig) and under both a
 * short and a namespaced name.
 */
#include "Scripts/OfflineRewards/OfflineRewardsTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Scripts/OfflineRewards/OfflineRewardsConfig.h"
#include "Scripts/OfflineRewards/OfflineRewardsService.h"

namespace Geartide::OfflineRewards {

void RegisterOfflineRewardsTypes() {
    Engine::TypeRegistry::Register<Tools::Service, OfflineRewardsService>("OfflineRewardsService",
                                                                          "Geartide.OfflineRewards.OfflineRewardsService");
    Engine::TypeRegistry::Register<Configs::LoadableConfig, OfflineRewardsConfig>(
        "OfflineRewardsConfig", "Geartide.OfflineRewards.OfflineRewardsConfig");
}

}  // namespace Geartide::OfflineRewards
