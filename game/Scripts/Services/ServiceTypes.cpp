#include "Scripts/Services/ServiceTypes.h"

#include "Engine/Core/EngineTypes.h"
#include "Engine/Core/TypeRegistry.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/LoadService.h"

namespace Geartide::Tools {

void RegisterServiceTypes() {
    Engine::RegisterTypes();
    Engine::TypeRegistry::Register<Service, DataService>("DataService", "Geartide.DataService");
    Engine::TypeRegistry::Register<Service, LoadService>("LoadService", "Geartide.LoadService");
}

}  // namespace Geartide::Tools
