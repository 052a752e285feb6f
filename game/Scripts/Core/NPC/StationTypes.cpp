#include "Scripts/Core/NPC/StationTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Scripts/Core/NPC/ClientActor.h"
#include "Scripts/Core/NPC/WandererClientActor.h"
#include "Scripts/Core/Cars/CarTypes.h"
#include "Scripts/Core/Boxes/BoxTypes.h"

namespace Geartide {

void RegisterStationTypes() {
    ENGINE_REGISTER_COMPONENT(Geartide::ClientActor);
    ENGINE_REGISTER_COMPONENT(Geartide::WandererClientActor);
    RegisterCarTypes();
    Core::Boxes::RegisterBoxTypes();
}

}  // namespace Geartide
