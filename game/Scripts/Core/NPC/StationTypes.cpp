/*
 * Registers the station's component classes with the engine's type registry so that they can be
 * found by type name, and gives VibrationSystem its moment sources. A moment source is a lambda
 * that takes a vibration system, subscribes one of that system's handlers to a game event and
 * returns the subscription. No particular vibration system is bound here, since each lambda works
 * on the one passed to it. Most of the events are class-wide, while the last source has to look
 * its event up in the world.
 */
#include "Scripts/Core/NPC/StationTypes.h"

#include <algorithm>

#include "Engine/Core/TypeRegistry.h"
#include "Scripts/Core/AgentsInteractables/AreaRouteActor.h"
#include "Scripts/Core/AgentsInteractables/AssistantsInteractableActor.h"
#include "Scripts/Core/AgentsInteractables/ChairActor.h"
#include "Scripts/Core/AgentsInteractables/RoomActor.h"
#include "Scripts/Core/AgentsInteractables/VendingActor.h"
#include "Scripts/Core/Boxes/BoxTypes.h"
#include "Scripts/Core/Cars/CarActor.h"
#include "Scripts/Core/Cars/CarTypes.h"
#include "Scripts/Core/Cash/CashView.h"
#include "Scripts/Core/Cash/CollectableCashView.h"
#include "Scripts/Core/Cash/RegistrationTableCashContainer.h"
#include "Scripts/Core/Character/CharacterCarryController.h"
#include "Scripts/Core/Markers/Repair/RepairMarkerActor.h"
#include "Scripts/Core/NPC/ClientActor.h"
#include "Scripts/Core/NPC/WandererClientActor.h"
#include "Scripts/Core/RegistrationTable/AdminActor.h"
#include "Scripts/Core/RegistrationTable/RegistrationTable.h"
#include "Scripts/Core/RegistrationTable/RegistrationTableContainer.h"
#include "Scripts/Core/Staff/AssistantContentView.h"
#include "Scripts/Core/Staff/AssistantMarkerContainer.h"
#include "Scripts/Core/Staff/AssistantsSystem.h"
#include "Scripts/Core/Staff/MechanicActor.h"
#include "Scripts/Core/Staff/StorekeeperActor.h"
#include "Scripts/Core/Systems/VibrationSystem/VibrationSystem.h"
#include "World/World.h"

namespace Geartide {

using Core::Systems::VibrationSystem;

void RegisterStationTypes() {
    ENGINE_REGISTER_COMPONENT(Geartide::ClientActor);
    ENGINE_REGISTER_COMPONENT(Geartide::WandererClientActor);
    ENGINE_REGISTER_COMPONENT(Geartide::CashView);
    ENGINE_REGISTER_COMPONENT(Geartide::CollectableCashView);
    ENGINE_REGISTER_COMPONENT(Geartide::RegistrationTableCashContainer);
    ENGINE_REGISTER_COMPONENT(Geartide::VendingCashContainer);
    ENGINE_REGISTER_COMPONENT(Geartide::AdminActor);
    ENGINE_REGISTER_COMPONENT(Geartide::RegistrationTable);
    ENGINE_REGISTER_COMPONENT(Geartide::RegistrationTableContainer);
    VibrationSystem::AddMomentSource([](VibrationSystem& v) {
        // The event is class-wide, so one subscription hears every desk, and the desk passed along
        // tells whether the player served it. The handler holds the vibration system by reference,
        // so the returned subscription must not outlive it.
        return RegistrationTable::TriggeredStatic().Subscribe([&v](RegistrationTable* desk) { v.OnClientRegistered(desk->IsPlayer()); });
    });
    VibrationSystem::AddMomentSource([](VibrationSystem& v) { return CashContainer::SendCash().Subscribe([&v] { v.OnCashSent(); }); });
    RegisterCarTypes();
    Core::Boxes::RegisterBoxTypes();
    ENGINE_REGISTER_COMPONENT(Geartide::ChairActor);
    ENGINE_REGISTER_COMPONENT(Geartide::AreaRouteActor);
    ENGINE_REGISTER_COMPONENT(Geartide::AssistantsInteractableActor);
    ENGINE_REGISTER_COMPONENT(Geartide::VendingActor);
    ENGINE_REGISTER_COMPONENT(Geartide::RoomActor);
    ENGINE_REGISTER_COMPONENT(Geartide::CarActor);
    VibrationSystem::AddMomentSource([](VibrationSystem& v) {
        // Two counts are reduced to flags: a car with 2 delivery pads and no repairs by the player
        // reports true, false.
        return CarActor::JobFinishedStatic().Subscribe([&v](CarActor* car) {
            v.OnCarJobFinished(car->DeliveryPadCount() > 0, car->RepairsByPlayerCount() > 0);
        });
    });
    VibrationSystem::AddMomentSource([](VibrationSystem& v) {
        return RechargeableInteractableActor::ObjectCarried().Subscribe([&v](RechargeableInteractableActor*, BaseCarryController* carrier) {
            // The cast turns the carrier's type into a flag: it is true only for a
            // CharacterCarryController, and any other carrier, or a null one, gives false.
            v.OnInteractableRefilled(dynamic_cast<CharacterCarryController*>(carrier) != nullptr);
        });
    });
    VibrationSystem::AddMomentSource([](VibrationSystem& v) { return CarActor::EngineBrought().Subscribe([&v](DeliveryMarkerActor*) { v.OnPartBrought(); }); });
    ENGINE_REGISTER_COMPONENT(Geartide::MechanicActor);
    ENGINE_REGISTER_COMPONENT(Geartide::StorekeeperActor);
    ENGINE_REGISTER_COMPONENT(Geartide::AssistantMarker);
    ENGINE_REGISTER_COMPONENT(Geartide::AssistantMarkerContainer);
    ENGINE_REGISTER_COMPONENT(Geartide::AssistantContentView);
    // The staff system is the world's, not class-wide: a world without one gives no subscription.
    VibrationSystem::AddMomentSource([](VibrationSystem& v) {
        // The lookup happens when the source is run, so a staff system added to the world after
        // that is not picked up by the same run. A vibration system that is in no world takes the
        // same path as a world without staff.
        auto* staff = v.World() ? v.World()->GetSystem<AssistantsSystem>() : nullptr;
        return staff ? staff->OnAssistantUpgraded.Subscribe([&v] { v.OnAssistantUpgraded(); }) : Engine::Subscription();
    });
}

}  // namespace Geartide
