/*
 * Enters the ads service and its config in the type registry, each under its base class, with a
 * short and a namespaced name.
 */
#include "Scripts/Ads/Service/AdsTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Scripts/Ads/Service/AdsConfig.h"
#include "Scripts/Ads/Service/AdsService.h"
#include "Scripts/Configs/LoadableConfig.h"

namespace Geartide::Ads {

void RegisterAdsTypes() {
    Engine::TypeRegistry::Register<Tools::Service, AdsService>("AdsService", "Geartide.Ads.AdsService");
    Engine::TypeRegistry::Register<Configs::LoadableConfig, AdsConfig>("AdsConfig", "Geartide.Ads.AdsConfig");
}

}  // namespace Geartide::Ads
