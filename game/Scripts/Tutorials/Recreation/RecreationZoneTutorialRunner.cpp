/*
 * Hovers an arrow over the snack shelf of a storage room until a snack is taken. Control passes
 * from the core wait to the graph trigger, whose callback queues and starts the steps. SnacksStep
 * then works as a chain of one-shot subscriptions: RoomChanged leads to the shelf and the arrow,
 * Carried removes the arrow and ends the step. The arrow reference on the runner is loaded by the
 * first step, used by the second and unloaded by the third.
 */
#include "Scripts/Tutorials/Recreation/RecreationZoneTutorialRunner.h"

#include "Engine/Core/Debug.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Core/AgentsInteractables/RoomsSystem.h"
#include "Scripts/Core/Carriable/BaseCarriableStorageActor.h"
#include "Scripts/Core/Rooms/AnimatedRoom.h"
#include "Scripts/Core/Rooms/StorageRoomContainer.h"
#include "Scripts/Core/Run/BaseCoreController.h"
#include "Scripts/Triggers/AnyTrigger.h"
#include "Scripts/Tutorials/Data/TutorialsConfig.h"
#include "Scripts/Tutorials/TutorialHighLight.h"
#include "Scripts/Tutorials/Views/TutorialArrowView.h"

namespace Geartide::Tutorials {

void RecreationZoneTutorialRunner::Subscribe() {
    _core.Then([this](BaseCoreController& core) { Arm(core); });
}

void RecreationZoneTutorialRunner::Arm(BaseCoreController& core) {
    _coreController = &core;
    _trigger.ArmOnNode(core, Config(), IdKey, LevelKey, GraphTriggerWait::NodeKind::Room,
                       [this] { OnTriggered(); });
}

void RecreationZoneTutorialRunner::OnTriggered() {
    _queue.Add(std::make_unique<RecreationZone::PrepareStep>(*this));
    // The same parameter names the graph node in Arm and the room looked up here, so both must go
    // by one id.
    _queue.Add(std::make_unique<RecreationZone::SnacksStep>(*this, Config().Param(IdKey)));
    _queue.Add(std::make_unique<RecreationZone::UnloadStep>(*this));
    Start();
    // Recorded at once: the hint runs on outside tutorial mode.
    OnCompleted();
}

namespace RecreationZone {

void PrepareStep::Prepare() {
    Run().Forget();
}

Engine::Task<void> PrepareStep::Run() {
    // Awaited rather than forgotten, so the camera layer is reset after the preload has ended.
    co_await Procedures::PreloadPointer(*this, Procedures::Pointer::Arrow, _runner.ArrowViewReference());
    TutorialHighLight::ResetCharacterCameraLayer();
}

void SnacksStep::Prepare() {
    OnStarted();
    auto* rooms = _runner.CoreController()->GetSystem<RoomsSystem>();
    StorageRoomContainer* slot = rooms ? rooms->GetRoom<StorageRoomContainer>(_roomId) : nullptr;
    if (!slot) {
        Engine::Debug::LogError("[RecreationZoneTutorialRunner] no storage room [" + _roomId + "] in the station");
        return;
    }
    _storageRoomContainer = Engine::Ref<StorageRoomContainer>(slot);
    // The shelf is not looked up yet, because it belongs to whichever room is current after the
    // change.
    _roomChanged = slot->RoomChanged.Subscribe([this] { OnRoomChanged(); });
}

void SnacksStep::OnRoomChanged() {
    // One-shot: a later change of the room would otherwise put up another arrow.
    _roomChanged.Reset();
    StorageRoomContainer* slot = _storageRoomContainer.Get();
    // A lost container, a current room that is not a StorageRoom and a room without a shelf all
    // come out as null and end in the one error below.
    auto* room = slot ? dynamic_cast<StorageRoom*>(slot->CurrentRoom()) : nullptr;
    BaseCarriableStorageActor* shelf = room ? room->GetSnackActor() : nullptr;
    if (!shelf) {
        Engine::Debug::LogError("[RecreationZoneTutorialRunner] the storage room [" + _roomId + "] has no snack shelf");
        return;
    }
    _snackActor = Engine::Ref<BaseCarriableStorageActor>(shelf);
    // Subscribed before the arrow is made, so a snack taken while the arrow is still appearing
    // ends the step, as does one taken when no arrow could be created.
    _carried = shelf->Carried.Subscribe([this] { OnCarried(); });
    Engine::Transform* at = shelf->TriggerTransform();
    // Placed one unit above the shelf's trigger, or above the shelf itself when it has no trigger
    // transform: a trigger at (4, 0, 7) puts the arrow at (4, 1, 7).
    const glm::vec3 position = (at ? at->Position() : shelf->GetTransform()->Position()) + glm::vec3(0.0f, 1.0f, 0.0f);
    auto* arrow = Procedures::CreateArrow(_runner.ArrowViewReference(), position);
    _arrowView = Engine::Ref<TutorialArrowView>(arrow);
    if (arrow) arrow->DoShow(0).Forget();
}

void SnacksStep::OnCarried() {
    _carried.Reset();
    Procedures::HideAndDestroy(std::move(_arrowView)).Forget();
    // A moved-from Ref need not be empty, so the member is cleared explicitly.
    _arrowView = {};
    OnCompleted();
}

void UnloadStep::Prepare() { Procedures::Unload(*this, _runner.ArrowViewReference()); }

}  // namespace RecreationZone
}  // namespace Geartide::Tutorials
