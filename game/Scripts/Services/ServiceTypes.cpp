#include "Scripts/Services/ServiceTypes.h"

#include "Engine/TypeRegistry.h"
#include "Scripts/Services/DataService.h"

namespace Geartide::Tools {

void RegisterServiceTypes() {
    Engine::TypeRegistry::Register<Service, DataService>("DataService", "Geartide.DataService");
}

}  // namespace Geartide::Tools
