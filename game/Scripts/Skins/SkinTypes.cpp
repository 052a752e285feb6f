/*
 * Makes the skin service and its two configs known to the type registry under their names, after
 * the service and trigger types they build on.
 */
#include "Scripts/Skins/SkinTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Scripts/Configs/ConfigTypes.h"
#include "Scripts/Services/ServiceTypes.h"
#include "Scripts/Skins/SkinService.h"
#include "Scripts/Skins/SkinsConfig.h"
#include "Scripts/Skins/SkinsViewConfig.h"
#include "Scripts/Triggers/TriggerTypes.h"

namespace Geartide {

void RegisterSkinTypes() {
    Tools::RegisterServiceTypes();
    Triggers::RegisterTriggerTypes();
    // The service stands for all three registrations below: once it is registered, the configs are
    // taken as registered too.
    if (Engine::TypeRegistry::IsRegistered(typeid(SkinService))) return;
    Engine::TypeRegistry::Register<Tools::Service, SkinService>("SkinService", "Geartide.SkinService");
    Engine::TypeRegistry::Register<Configs::LoadableConfig, SkinsConfig>("SkinsConfig", "Geartide.SkinsConfig");
    Engine::TypeRegistry::Register<Configs::LoadableConfig, SkinsViewConfig>("SkinsViewConfig", "Geartide.SkinsViewConfig");
}

}  // namespace Geartide
