#include "Scripts/Core/CoreTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Scripts/Core/Character/Stick.h"
#include "Scripts/Core/Detectors/CollectedTriggerDetector.h"
#include "Scripts/Core/Detectors/DebugDetectorActor.h"
#include "Scripts/Core/Detectors/RepairTriggerDetector.h"
#include "Scripts/Core/Detectors/TriggerDetector.h"
#include "Scripts/Core/Jobs/TriggerUnit.h"
#include "Scripts/Core/Markers/MarkerActor.h"
#include "Scripts/Core/Systems/BillboardSystem/BillboardActor.h"
#include "Scripts/Core/Systems/CameraSystem/CameraActorComponent.h"
#include "Scripts/Core/Systems/CameraSystem/CameraTriggerActor.h"

namespace Geartide {

void RegisterCoreTypes() {
    ENGINE_REGISTER_COMPONENT(Geartide::TriggerDetector);
    ENGINE_REGISTER_COMPONENT(Geartide::CollectedTriggerDetector);
    ENGINE_REGISTER_COMPONENT(Geartide::RepairTriggerDetector);
    ENGINE_REGISTER_COMPONENT(Geartide::DebugDetectorActor);
    ENGINE_REGISTER_COMPONENT(Geartide::TriggerUnit);
    ENGINE_REGISTER_COMPONENT(Geartide::Stick);
    ENGINE_REGISTER_COMPONENT(Geartide::MarkerActor);
    ENGINE_REGISTER_COMPONENT(Geartide::Core::Systems::BillboardSystem::BillboardActor);
    ENGINE_REGISTER_COMPONENT(Geartide::Core::Systems::CameraSystem::CameraActorComponent);
    ENGINE_REGISTER_COMPONENT(Geartide::Core::Systems::CameraSystem::CameraTriggerActor);
}

}  // namespace Geartide
