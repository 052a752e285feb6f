#include "Scripts/Core/NPC/StationTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Scripts/Core/Boxes/BoxTypes.h"

namespace Geartide {

void RegisterStationTypes() {
    Core::Boxes::RegisterBoxTypes();
}

}  // namespace Geartide
