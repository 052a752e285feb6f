#include "Scripts/Core/NPC/StationTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Scripts/Core/Cars/CarTypes.h"

namespace Geartide {

void RegisterStationTypes() {
    RegisterCarTypes();
}

}  // namespace Geartide
