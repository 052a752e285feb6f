/*
 * Enters the shop's service and configs in the type registry, each under the base type it is used
 * through.
 */
#include "Scripts/Shop/ShopTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Scripts/Shop/PurchaseConfig.h"
#include "Scripts/Shop/PurchaseService.h"
#include "Scripts/Shop/PurchaseViewConfig.h"

namespace Geartide::Shop {

void RegisterShopTypes() {
    RegisterInAppType();
    // The names are plain strings, independent of the C++ class names: renaming a class does not
    // change the name it is registered under.
    Engine::TypeRegistry::Register<Tools::Service, PurchaseService>("PurchaseService", "Geartide.Shop.PurchaseService");
    Engine::TypeRegistry::Register<Configs::LoadableConfig, PurchaseConfig>("PurchaseConfig", "Geartide.Shop.PurchaseConfig");
    Engine::TypeRegistry::Register<Configs::LoadableConfig, PurchaseViewConfig>("PurchaseViewConfig",
                                                                                "Geartide.Shop.PurchaseViewConfig");
}

}  // namespace Geartide::Shop
