/*
 * Enters the station's scene components in the engine's type registry, one macro line per concrete
 * class. It is one flat function with no state and no branches, so a component is registered here
 * only if it has its own line. The includes matter as much as those lines: the macro is given a
 * class by its qualified name, and that class must be declared by then.
 */
#include "Scripts/Core/CoreTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Scripts/Core/Carriable/CarPartCarriableStorageActor.h"
#include "Scripts/Core/Carriable/TrashBinActor.h"
#include "Scripts/Core/Carriable/VendingCarriableStorageActor.h"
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
#include "Scripts/Core/Rooms/AnimatedRoom.h"
#include "Scripts/Core/Rooms/GarageContainerActor.h"
#include "Scripts/Core/Rooms/ReceptionRoomContainerActor.h"
#include "Scripts/Core/Rooms/RestRoomContainerActor.h"
#include "Scripts/Core/Rooms/StorageRoomContainer.h"
#include "Scripts/Core/Rooms/TriggerRoomPart.h"
#include "Scripts/Core/Systems/BillboardSystem/BillboardActor.h"
#include "Scripts/Core/Systems/CameraSystem/CameraActorComponent.h"
#include "Scripts/Core/Systems/CameraSystem/CameraTriggerActor.h"
#include "Scripts/Core/Tooltips/LevelUpTooltip.h"
#include "Scripts/Core/Tooltips/PurchasableComplexTooltip.h"
#include "Scripts/Core/Tooltips/PurchasableTooltip.h"
#include "Scripts/Core/Tooltips/TooltipActivator.h"
#include "Scripts/Core/Tooltips/TooltipButtonView.h"
#include "Scripts/Core/Tooltips/TooltipResourceView.h"
#include "Scripts/Core/Tooltips/TooltipTrigger.h"
#include "Scripts/Extensions/ClipRandomizer.h"

namespace Geartide {

// Abstract bases stay out of the list: BaseDetectorActor has pure virtual methods and cannot be
// created, so only its concrete descendants appear. A new component needs its declaration among
// the includes as well as a line here. Classes such as TriggerDetector and Stick also carry
// ENGINE_COMPONENT in their own body.
void RegisterCoreTypes() {
    ENGINE_REGISTER_COMPONENT(Geartide::TriggerDetector);
    // Registration is per class and not inherited: this one and RepairTriggerDetector both derive
    // from TriggerDetector and still have their own lines, each adding a collider field to the
    // layerMask that the base reads.
    ENGINE_REGISTER_COMPONENT(Geartide::CollectedTriggerDetector);
    ENGINE_REGISTER_COMPONENT(Geartide::RepairTriggerDetector);
    // Derives from BaseDetectorActor directly, so it handles no trigger contacts and has no layer
    // mask; the one field it adds is shouldActivate.
    ENGINE_REGISTER_COMPONENT(Geartide::DebugDetectorActor);
    ENGINE_REGISTER_COMPONENT(Geartide::TriggerUnit);
    // Reads Radius and the joystick reference from template fields, so both can be set in data.
    ENGINE_REGISTER_COMPONENT(Geartide::Stick);
    ENGINE_REGISTER_COMPONENT(Geartide::MainCharacterController);
    ENGINE_REGISTER_COMPONENT(Geartide::CharacterSkinController);
    ENGINE_REGISTER_COMPONENT(Geartide::CharacterAnimatorController);
    ENGINE_REGISTER_COMPONENT(Geartide::CharacterVehicleController);
    ENGINE_REGISTER_COMPONENT(Geartide::CharacterPreview);
    ENGINE_REGISTER_COMPONENT(Geartide::CharacterMovementVfx);
    ENGINE_REGISTER_COMPONENT(Geartide::CharacterCarryController);
    // No include carries this class's name, so its declaration comes in through one of the other
    // headers. Check for that before dropping an include that seems unused, or this line stops
    // compiling.
    ENGINE_REGISTER_COMPONENT(Geartide::AssistantCarryController);
    ENGINE_REGISTER_COMPONENT(Geartide::CarriableObjectActor);
    ENGINE_REGISTER_COMPONENT(Geartide::CarriableView);
    ENGINE_REGISTER_COMPONENT(Geartide::CollectorController);
    ENGINE_REGISTER_COMPONENT(Geartide::StepsDetector);
    ENGINE_REGISTER_COMPONENT(Geartide::StepsZone);
    // The idle randomizer of the character's models.
    ENGINE_REGISTER_COMPONENT(Geartide::Utility::ClipRandomizer);
    ENGINE_REGISTER_COMPONENT(Geartide::InteractableProgressBar);
    ENGINE_REGISTER_COMPONENT(Geartide::MarkerActor);
    ENGINE_REGISTER_COMPONENT(Geartide::PurchasableMarkerActor);
    // Also declared by a header with another name, unlike its neighbours PurchasableMarkerActor
    // and PremiumMarkerActor, which have their own.
    ENGINE_REGISTER_COMPONENT(Geartide::RestRoomMarkerActor);
    ENGINE_REGISTER_COMPONENT(Geartide::PremiumMarkerActor);
    ENGINE_REGISTER_COMPONENT(Geartide::RepairMarkerActor);
    ENGINE_REGISTER_COMPONENT(Geartide::MarkerContentView);
    // This view and ReceptionContentView have no include of their own name either, while
    // MarkerContentView does.
    ENGINE_REGISTER_COMPONENT(Geartide::BoxMarkerContentView);
    ENGINE_REGISTER_COMPONENT(Geartide::ReceptionContentView);
    ENGINE_REGISTER_COMPONENT(Geartide::LoadingProgressMarkerActor);
    ENGINE_REGISTER_COMPONENT(Geartide::UnloadingProgressMarkerActor);
    ENGINE_REGISTER_COMPONENT(Geartide::TrashBinProgressMarkerActor);
    ENGINE_REGISTER_COMPONENT(Geartide::DeliveryMarkerActor);
    ENGINE_REGISTER_COMPONENT(Geartide::VendingCarriableStorageActor);
    ENGINE_REGISTER_COMPONENT(Geartide::CarPartCarriableStorageActor);
    ENGINE_REGISTER_COMPONENT(Geartide::TrashBinActor);
    // The billboard and camera classes live in nested namespaces, so Geartide::BillboardActor
    // would not name this class; the path must match the declaration.
    ENGINE_REGISTER_COMPONENT(Geartide::Core::Systems::BillboardSystem::BillboardActor);
    ENGINE_REGISTER_COMPONENT(Geartide::Core::Systems::CameraSystem::CameraActorComponent);
    ENGINE_REGISTER_COMPONENT(Geartide::Core::Systems::CameraSystem::CameraTriggerActor);
    ENGINE_REGISTER_COMPONENT(Geartide::AnimatedRoom);
    // InteractableRoom and StorageRoom both rely on a header with another name. StorageRoom is a
    // separate class from StorageRoomContainer, which has its own line further down.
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
    // Sits in Core::Markers, while the other marker classes listed here are directly in Geartide.
    ENGINE_REGISTER_COMPONENT(Geartide::Core::Markers::LevelUpMarker);
}

}  // namespace Geartide
