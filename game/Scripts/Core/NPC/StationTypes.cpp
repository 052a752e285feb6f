#include "Scripts/Core/NPC/StationTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Scripts/Core/AgentsInteractables/AreaRouteActor.h"
#include "Scripts/Core/AgentsInteractables/AssistantsInteractableActor.h"
#include "Scripts/Core/AgentsInteractables/ChairActor.h"
#include "Scripts/Core/AgentsInteractables/RoomActor.h"
#include "Scripts/Core/AgentsInteractables/VendingActor.h"
#include "Scripts/Core/NPC/ClientActor.h"
#include "Scripts/Core/NPC/WandererClientActor.h"

namespace Geartide {

void RegisterStationTypes() {
    ENGINE_REGISTER_COMPONENT(Geartide::ClientActor);
    ENGINE_REGISTER_COMPONENT(Geartide::WandererClientActor);
    ENGINE_REGISTER_COMPONENT(Geartide::ChairActor);
    ENGINE_REGISTER_COMPONENT(Geartide::AreaRouteActor);
    ENGINE_REGISTER_COMPONENT(Geartide::AssistantsInteractableActor);
    ENGINE_REGISTER_COMPONENT(Geartide::VendingActor);
    ENGINE_REGISTER_COMPONENT(Geartide::RoomActor);
}

}  // namespace Geartide
