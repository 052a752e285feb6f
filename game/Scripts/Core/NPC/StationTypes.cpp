#include "Scripts/Core/NPC/StationTypes.h"

#include <algorithm>

#include "Engine/Core/TypeRegistry.h"
#include "Scripts/Core/NPC/ClientActor.h"
#include "Scripts/Core/NPC/WandererClientActor.h"
#include "Scripts/Core/Cars/CarActor.h"
#include "Scripts/Core/Cars/CarTypes.h"
#include "Scripts/Core/Markers/Repair/RepairMarkerActor.h"
#include "Scripts/Core/Systems/VibrationSystem/VibrationSystem.h"
#include "Scripts/Core/Boxes/BoxTypes.h"

namespace Geartide {

using Core::Systems::VibrationSystem;

void RegisterStationTypes() {
    ENGINE_REGISTER_COMPONENT(Geartide::ClientActor);
    ENGINE_REGISTER_COMPONENT(Geartide::WandererClientActor);
    RegisterCarTypes();
    ENGINE_REGISTER_COMPONENT(Geartide::CarActor);
    Core::Boxes::RegisterBoxTypes();

    VibrationSystem::AddMomentSource([](VibrationSystem& v) {
        return CarActor::JobFinishedStatic().Subscribe([&v](CarActor* car) {
            const auto& pads = car->Markers();
            const bool byPlayer = std::any_of(pads.begin(), pads.end(), [](const RepairMarkerActor* p) { return p->IsFixedByPlayer; });
            v.OnCarJobFinished(!car->ExtraMarkers().empty(), byPlayer);
        });
    });
    VibrationSystem::AddMomentSource([](VibrationSystem& v) { return CarActor::EngineBrought().Subscribe([&v](DeliveryMarkerActor*) { v.OnPartBrought(); }); });
}

}  // namespace Geartide
