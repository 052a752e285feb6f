#include "Scripts/Core/NPC/StationTypes.h"

#include "Engine/Core/TypeRegistry.h"

namespace Geartide {

void RegisterStationTypes() {}

}  // namespace Geartide
