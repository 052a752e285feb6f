/*
 * Lists the component types that templates can refer to by name and ties the vibration feedback to
 * gameplay events. Two functions split the entries, and both hand some groups over to helpers that
 * register their own types. RegisterStationTypes also gives VibrationSystem a set of moment
 * sources, which are small functions that take a system, subscribe it to one event and return the
 * subscription. Nothing is subscribed while the types are registered; that happens when a source
 * is called with a system. The sources capture nothing from the function around them, so they can
 * be kept after it returns.
 */
#include "Scripts/Core/Registration/CoreTypes.h"

#include <algorithm>

#include "Engine/Core/TypeRegistry.h"
#include "Scripts/Core/AgentsInteractables/AreaRouteActor.h"
#include "Scripts/Core/AgentsInteractables/AssistantsInteractableActor.h"
#include "Scripts/Core/AgentsInteractables/ChairActor.h"
#include "Scripts/Core/AgentsInteractables/RoomActor.h"
#include "Scripts/Core/AgentsInteractables/VendingActor.h"
#include "Scripts/Core/Boxes/BoxTypes.h"
#include "Scripts/Core/Carriable/CarPartCarriableStorageActor.h"
#include "Scripts/Core/Carriable/TrashBinActor.h"
#include "Scripts/Core/Carriable/VendingCarriableStorageActor.h"
#include "Scripts/Core/Cars/CarActor.h"
#include "Scripts/Core/Cars/CarTypes.h"
#include "Scripts/Core/Cash/CashView.h"
#include "Scripts/Core/Cash/CollectableCashView.h"
#include "Scripts/Core/Cash/RegistrationTableCashContainer.h"
#include "Scripts/Core/Character/AnimatorStateBehaviours.h"
#include "Scripts/Core/Character/CarriableObjectActor.h"
#include "Scripts/Core/Character/CarriableView.h"
#include "Scripts/Core/Character/CharacterAnimatorController.h"
#include "Scripts/Core/Character/CharacterCarryController.h"
#include "Scripts/Core/Character/CharacterMovementVfx.h"
#include "Scripts/Core/Character/CharacterPreview.h"
#include "Scripts/Core/Character/CharacterSkinController.h"
#include "Scripts/Core/Character/CharacterVehicleController.h"
#include "Scripts/Core/Character/CollectorController.h"
#include "Scripts/Core/Character/MainCharacterController.h"
#include "Scripts/Core/Character/StepsDetector.h"
#include "Scripts/Core/Character/StepsZone.h"
#include "Scripts/Core/Character/Stick.h"
#include "Scripts/Core/Detectors/CollectedTriggerDetector.h"
#include "Scripts/Core/Detectors/DebugDetectorActor.h"
#include "Scripts/Core/Detectors/RepairTriggerDetector.h"
#include "Scripts/Core/Detectors/TriggerDetector.h"
#include "Scripts/Core/Jobs/InteractableProgressBar.h"
#include "Scripts/Core/Jobs/TriggerUnit.h"
#include "Scripts/Core/Location/LocationActor.h"
#include "Scripts/Core/Markers/DeliveryMarkerActor.h"
#include "Scripts/Core/Markers/LevelUp/LevelUpMarker.h"
#include "Scripts/Core/Markers/LoadingProgressMarkerActor.h"
#include "Scripts/Core/Markers/MarkerActor.h"
#include "Scripts/Core/Markers/Purchasable/MarkerContentView.h"
#include "Scripts/Core/Markers/Purchasable/PurchasableMarkerActor.h"
#include "Scripts/Core/Markers/Repair/PremiumMarkerActor.h"
#include "Scripts/Core/Markers/Repair/RepairMarkerActor.h"
#include "Scripts/Core/Markers/TrashBinProgressMarkerActor.h"
#include "Scripts/Core/Markers/UnloadingProgressMarkerActor.h"
#include "Scripts/Core/NPC/ClientActor.h"
#include "Scripts/Core/NPC/WandererClientActor.h"
#include "Scripts/Core/Offers/DynamicOffers/DynamicOfferMarker.h"
#include "Scripts/Core/Offers/DynamicOffers/DynamicOfferTarget.h"
#include "Scripts/Core/Offers/OfferBadgeView.h"
#include "Scripts/Core/Offers/OffersViewContainer.h"
#include "Scripts/Core/RegistrationTable/AdminActor.h"
#include "Scripts/Core/RegistrationTable/RegistrationTable.h"
#include "Scripts/Core/RegistrationTable/RegistrationTableContainer.h"
#include "Scripts/Core/Rooms/AnimatedRoom.h"
#include "Scripts/Core/Rooms/GarageContainerActor.h"
#include "Scripts/Core/Rooms/ReceptionRoomContainerActor.h"
#include "Scripts/Core/Rooms/RestRoomContainerActor.h"
#include "Scripts/Core/Rooms/StorageRoomContainer.h"
#include "Scripts/Core/Rooms/TriggerRoomPart.h"
#include "Scripts/Core/Staff/AssistantContentView.h"
#include "Scripts/Core/Staff/AssistantMarkerContainer.h"
#include "Scripts/Core/Staff/AssistantsSystem.h"
#include "Scripts/Core/Staff/MechanicActor.h"
#include "Scripts/Core/Staff/StorekeeperActor.h"
#include "Scripts/Core/Systems/BillboardSystem/BillboardActor.h"
#include "Scripts/Core/Systems/CameraSystem/CameraActorComponent.h"
#include "Scripts/Core/Systems/CameraSystem/CameraTriggerActor.h"
#include "Scripts/Core/Systems/VibrationSystem/VibrationSystem.h"
#include "Scripts/Core/Tooltips/LevelUpTooltip.h"
#include "Scripts/Core/Tooltips/PurchasableComplexTooltip.h"
#include "Scripts/Core/Tooltips/PurchasableTooltip.h"
#include "Scripts/Core/Tooltips/TooltipActivator.h"
#include "Scripts/Core/Tooltips/TooltipButtonView.h"
#include "Scripts/Core/Tooltips/TooltipResourceView.h"
#include "Scripts/Core/Tooltips/TooltipTrigger.h"
#include "Scripts/Core/Visitors/VipVisitorActor.h"
#include "Scripts/Extensions/ClipRandomizer.h"
#include "World/World.h"

namespace Geartide {

// Each entry is written in full from Geartide down, although the function already sits inside that
// namespace, and a new entry should keep this form. Several types have no header of their own name
// among the includes, so an include that looks unused may still be the one that declares an entry.
void RegisterCoreTypes() {
    // The animator state behaviours are registered by their own function, so a new one is added
    // there and not in this list.
    RegisterAnimatorStateBehaviours();
    ENGINE_REGISTER_COMPONENT(Geartide::TriggerDetector);
    ENGINE_REGISTER_COMPONENT(Geartide::CollectedTriggerDetector);
    ENGINE_REGISTER_COMPONENT(Geartide::RepairTriggerDetector);
    ENGINE_REGISTER_COMPONENT(Geartide::DebugDetectorActor);
    ENGINE_REGISTER_COMPONENT(Geartide::TriggerUnit);
    ENGINE_REGISTER_COMPONENT(Geartide::Stick);
    ENGINE_REGISTER_COMPONENT(Geartide::MainCharacterController);
    ENGINE_REGISTER_COMPONENT(Geartide::CharacterSkinController);
    ENGINE_REGISTER_COMPONENT(Geartide::CharacterAnimatorController);
    ENGINE_REGISTER_COMPONENT(Geartide::CharacterVehicleController);
    ENGINE_REGISTER_COMPONENT(Geartide::CharacterPreview);
    ENGINE_REGISTER_COMPONENT(Geartide::CharacterMovementVfx);
    ENGINE_REGISTER_COMPONENT(Geartide::CharacterCarryController);
    // No include carries this type's name; its declaration comes in through another header, so
    // check this entry before trimming the character includes.
    ENGINE_REGISTER_COMPONENT(Geartide::AssistantCarryController);
    ENGINE_REGISTER_COMPONENT(Geartide::CarriableObjectActor);
    ENGINE_REGISTER_COMPONENT(Geartide::CarriableView);
    ENGINE_REGISTER_COMPONENT(Geartide::CollectorController);
    ENGINE_REGISTER_COMPONENT(Geartide::StepsDetector);
    ENGINE_REGISTER_COMPONENT(Geartide::StepsZone);
    // The idle randomizer of the character's models.
    ENGINE_REGISTER_COMPONENT(Geartide::Utility::ClipRandomizer);
    // RegistrationTable holds a reference to such a bar and drives it from either its pad or its
    // administrator.
    ENGINE_REGISTER_COMPONENT(Geartide::InteractableProgressBar);
    // This is also the type RegistrationTable takes from the core pool as the pad of a desk run by
    // the player.
    ENGINE_REGISTER_COMPONENT(Geartide::MarkerActor);
    ENGINE_REGISTER_COMPONENT(Geartide::PurchasableMarkerActor);
    // Like BoxMarkerContentView and ReceptionContentView below, this type is declared in a header
    // named after something else.
    ENGINE_REGISTER_COMPONENT(Geartide::RestRoomMarkerActor);
    ENGINE_REGISTER_COMPONENT(Geartide::PremiumMarkerActor);
    ENGINE_REGISTER_COMPONENT(Geartide::RepairMarkerActor);
    ENGINE_REGISTER_COMPONENT(Geartide::MarkerContentView);
    ENGINE_REGISTER_COMPONENT(Geartide::BoxMarkerContentView);
    ENGINE_REGISTER_COMPONENT(Geartide::ReceptionContentView);
    ENGINE_REGISTER_COMPONENT(Geartide::LoadingProgressMarkerActor);
    ENGINE_REGISTER_COMPONENT(Geartide::UnloadingProgressMarkerActor);
    ENGINE_REGISTER_COMPONENT(Geartide::TrashBinProgressMarkerActor);
    ENGINE_REGISTER_COMPONENT(Geartide::DeliveryMarkerActor);
    ENGINE_REGISTER_COMPONENT(Geartide::VendingCarriableStorageActor);
    ENGINE_REGISTER_COMPONENT(Geartide::CarPartCarriableStorageActor);
    ENGINE_REGISTER_COMPONENT(Geartide::TrashBinActor);
    // The types from here on that live in nested namespaces need their whole path, since the short
    // name would not be found from Geartide. A desk's template refers to its billboard through
    // this type.
    ENGINE_REGISTER_COMPONENT(Geartide::Core::Systems::BillboardSystem::BillboardActor);
    ENGINE_REGISTER_COMPONENT(Geartide::Core::Systems::CameraSystem::CameraActorComponent);
    ENGINE_REGISTER_COMPONENT(Geartide::Core::Systems::CameraSystem::CameraTriggerActor);
    ENGINE_REGISTER_COMPONENT(Geartide::AnimatedRoom);
    // InteractableRoom and StorageRoom also come in through headers with other names;
    // StorageRoomContainer further down is a separate type with its own entry.
    ENGINE_REGISTER_COMPONENT(Geartide::InteractableRoom);
    ENGINE_REGISTER_COMPONENT(Geartide::StorageRoom);
    ENGINE_REGISTER_COMPONENT(Geartide::GarageContainerActor);
    ENGINE_REGISTER_COMPONENT(Geartide::ReceptionRoomContainerActor);
    ENGINE_REGISTER_COMPONENT(Geartide::RestRoomContainerActor);
    ENGINE_REGISTER_COMPONENT(Geartide::StorageRoomContainer);
    ENGINE_REGISTER_COMPONENT(Geartide::TriggerRoomPart);
    ENGINE_REGISTER_COMPONENT(Geartide::LocationActor);
    ENGINE_REGISTER_COMPONENT(Geartide::Core::Tooltips::TooltipTrigger);
    ENGINE_REGISTER_COMPONENT(Geartide::Core::Tooltips::TooltipActivator);
    ENGINE_REGISTER_COMPONENT(Geartide::Core::Tooltips::PurchasableTooltip);
    ENGINE_REGISTER_COMPONENT(Geartide::Core::Tooltips::PurchasableComplexTooltip);
    ENGINE_REGISTER_COMPONENT(Geartide::Core::Tooltips::TooltipButtonView);
    ENGINE_REGISTER_COMPONENT(Geartide::Core::Tooltips::TooltipResourceView);
    ENGINE_REGISTER_COMPONENT(Geartide::Core::Tooltips::LevelUpTooltip);
    ENGINE_REGISTER_COMPONENT(Geartide::Core::Markers::LevelUpMarker);
}

using Core::Systems::VibrationSystem;

// The moment sources stand next to the types whose events they use. Each handler keeps a reference
// to the system it was given, so the returned subscription must not outlive that system. A new
// source has to return its subscription, because the caller has no other hold on it.
void RegisterStationTypes() {
    ENGINE_REGISTER_COMPONENT(Geartide::ClientActor);
    ENGINE_REGISTER_COMPONENT(Geartide::WandererClientActor);
    ENGINE_REGISTER_COMPONENT(Geartide::Core::Visitors::VipVisitorActor);
    ENGINE_REGISTER_COMPONENT(Geartide::Core::Offers::OfferBadgeView);
    ENGINE_REGISTER_COMPONENT(Geartide::Core::Offers::OffersViewContainer);
    ENGINE_REGISTER_COMPONENT(Geartide::Core::Offers::DynamicOfferMarker);
    ENGINE_REGISTER_COMPONENT(Geartide::Core::Offers::DynamicOfferTarget);
    // This container is a second type beside DynamicOfferTarget, and both need an entry.
    ENGINE_REGISTER_COMPONENT(Geartide::Core::Offers::DynamicOffersTargetsContainer);
    ENGINE_REGISTER_COMPONENT(Geartide::CashView);
    ENGINE_REGISTER_COMPONENT(Geartide::CollectableCashView);
    ENGINE_REGISTER_COMPONENT(Geartide::RegistrationTableCashContainer);
    ENGINE_REGISTER_COMPONENT(Geartide::VendingCashContainer);
    // A desk gets its administrator from the core pool and not through a field of its template, so
    // the two types are tied together at run time only.
    ENGINE_REGISTER_COMPONENT(Geartide::AdminActor);
    ENGINE_REGISTER_COMPONENT(Geartide::RegistrationTable);
    ENGINE_REGISTER_COMPONENT(Geartide::RegistrationTableContainer);
    // The event belongs to the class and not to one desk, so a single subscription also covers
    // desks created later. A desk raises its own Triggered first and this event second.
    VibrationSystem::AddMomentSource([](VibrationSystem& v) {
        // The flag passed on tells the system whether the desk that finished is the player's.
        return RegistrationTable::TriggeredStatic().Subscribe([&v](RegistrationTable* desk) { v.OnClientRegistered(desk->IsPlayer()); });
    });
    // The handler forwards only the fact that cash was sent; the system learns neither the amount
    // nor the container.
    VibrationSystem::AddMomentSource([](VibrationSystem& v) { return CashContainer::SendCash().Subscribe([&v] { v.OnCashSent(); }); });
    // Cars and boxes keep their lists in their own modules. CarActor still has its entry here,
    // further down.
    RegisterCarTypes();
    Core::Boxes::RegisterBoxTypes();
    ENGINE_REGISTER_COMPONENT(Geartide::ChairActor);
    ENGINE_REGISTER_COMPONENT(Geartide::AreaRouteActor);
    ENGINE_REGISTER_COMPONENT(Geartide::AssistantsInteractableActor);
    ENGINE_REGISTER_COMPONENT(Geartide::VendingActor);
    ENGINE_REGISTER_COMPONENT(Geartide::RoomActor);
    ENGINE_REGISTER_COMPONENT(Geartide::CarActor);
    // One class-wide event serves all cars, so no car has to know about vibration.
    VibrationSystem::AddMomentSource([](VibrationSystem& v) {
        return CarActor::JobFinishedStatic().Subscribe([&v](CarActor* car) {
            // Both counts are reduced to yes or no. A car with a DeliveryPadCount of 3 and a
            // RepairsByPlayerCount of 0 passes true and false, and so would a car with a single
            // pad.
            v.OnCarJobFinished(car->DeliveryPadCount() > 0, car->RepairsByPlayerCount() > 0);
        });
    });
    // The event reports the carrier by its base type, so the handler has to find out itself what
    // kind of carrier it was.
    VibrationSystem::AddMomentSource([](VibrationSystem& v) {
        return RechargeableInteractableActor::ObjectCarried().Subscribe([&v](RechargeableInteractableActor*, BaseCarryController* carrier) {
            // The cast gives null for a carrier of another kind and for a null carrier, and both
            // count as false. A class derived from CharacterCarryController would count as true.
            v.OnInteractableRefilled(dynamic_cast<CharacterCarryController*>(carrier) != nullptr);
        });
    });
    // The marker that comes with the event is ignored; only the moment matters here.
    VibrationSystem::AddMomentSource([](VibrationSystem& v) { return CarActor::EngineBrought().Subscribe([&v](DeliveryMarkerActor*) { v.OnPartBrought(); }); });
    ENGINE_REGISTER_COMPONENT(Geartide::MechanicActor);
    ENGINE_REGISTER_COMPONENT(Geartide::StorekeeperActor);
    ENGINE_REGISTER_COMPONENT(Geartide::AssistantMarker);
    ENGINE_REGISTER_COMPONENT(Geartide::AssistantMarkerContainer);
    ENGINE_REGISTER_COMPONENT(Geartide::AssistantContentView);
    // The staff system is the world's, not class-wide: a world without one gives no subscription.
    VibrationSystem::AddMomentSource([](VibrationSystem& v) {
        // The world is checked first because a system without one cannot be asked for the staff.
        // The lookup happens when the source is called, so the subscription stays with the staff
        // system found at that moment.
        auto* staff = v.World() ? v.World()->GetSystem<AssistantsSystem>() : nullptr;
        // Both outcomes have the type Engine::Subscription, so the caller can treat an empty one
        // like the others.
        return staff ? staff->OnAssistantUpgraded.Subscribe([&v] { v.OnAssistantUpgraded(); }) : Engine::Subscription();
    });
}

}  // namespace Geartide
