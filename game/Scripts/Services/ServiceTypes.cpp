/*
 * Fills the type registry that the services config reads its entries against. Registering creates
 * no service and sets no start order: the config's array decides both.
 */
#include "Scripts/Services/ServiceTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Host/EngineTypes.h"
#include "Scripts/Configs/ConfigTypes.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/IdentityService.h"
#include "Scripts/Services/InternetConnectionService.h"
#include "Scripts/Services/LoadService.h"

namespace Geartide::Tools {

void RegisterServiceTypes() {
    Engine::RegisterTypes();
    Configs::RegisterConfigTypes();
    // Each class is registered with its short name and its qualified one. A service missing from
    // this list cannot be made from the config: its entry is logged as unknown and left out.
    Engine::TypeRegistry::Register<Service, ConfigsService>("ConfigsService", "Geartide.ConfigsService");
    Engine::TypeRegistry::Register<Service, DataService>("DataService", "Geartide.DataService");
    Engine::TypeRegistry::Register<Service, LoadService>("LoadService", "Geartide.LoadService");
    Engine::TypeRegistry::Register<Service, IdentityService>("IdentityService", "Geartide.IdentityService");
    Engine::TypeRegistry::Register<Service, InternetConnectionService>("InternetConnectionService",
                                                                      "Geartide.InternetConnectionService");
}

}  // namespace Geartide::Tools
