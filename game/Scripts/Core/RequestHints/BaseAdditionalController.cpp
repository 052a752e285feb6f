/*
 * Turns presses of a request button into camera shots, while derived classes supply the list of
 * waiting objects, the storage point and the wanted item. SetRequestView binds the button and sets
 * its first state; after that the derived classes call ShowView and HideView as their lists
 * change. LastClickTime and the camera flag carry state from one press to the next, and
 * ResetLastClickTime makes the next press a first one again.
 */
#include "Scripts/Core/RequestHints/BaseAdditionalController.h"

#include "Engine/Scene/Transform.h"
#include "Engine/Time/Clock.h"
#include "Scripts/Configs/Location/LocationTypes.h"
#include "Scripts/Core/AgentsInteractables/RoomsSystem.h"
#include "Scripts/Core/Character/MainCharacterSystem.h"
#include "Scripts/Core/Rooms/BaseRoomContainer.h"
#include "Scripts/Core/Run/BaseCoreController.h"
#include "Scripts/Core/Run/WorldManager.h"
#include "Scripts/Core/Systems/CameraSystem/CameraWorkActor.h"
#include "Scripts/UI/Elements/CoreRequestView.h"

namespace Geartide {

using Core::Systems::CameraSystem::CameraWorkActor;

BaseCoreController* BaseAdditionalController::CoreController() { return WorldManager::CoreController(); }

// Asked of the running core at each use rather than kept: a later core has systems of its own.
Geartide::MainCharacterSystem* BaseAdditionalController::MainCharacterSystem() const {
    BaseCoreController* core = CoreController();
    return core ? core->GetSystem<Geartide::MainCharacterSystem>() : nullptr;
}

Engine::Transform* BaseAdditionalController::FindStoragePoint() {
    BaseCoreController* core = CoreController();
    auto* rooms = core ? core->GetSystem<RoomsSystem>() : nullptr;
    BaseRoomContainer* storage = rooms ? rooms->FindRoomByType(RoomType::Storage) : nullptr;
    return storage ? storage->Transform() : nullptr;
}

void BaseAdditionalController::SetRequestView(CoreRequestView* coreRequestView) {
    _coreRequestView = coreRequestView;
    // Dropped before the null check, so passing null also unbinds the previous button.
    _click.Reset();
    if (!coreRequestView) return;
    _click = coreRequestView->Click.Subscribe([this] { OnCoreRequestViewClick(); });
    if (ObjetsCount() > 0)
        coreRequestView->DoShow().Forget();
    else
        coreRequestView->Hide();
}

void BaseAdditionalController::ShowView() {
    if (CoreRequestView* view = _coreRequestView.Get()) view->DoShow().Forget();
}

void BaseAdditionalController::HideView() {
    if (CoreRequestView* view = _coreRequestView.Get()) view->DoHide().Forget();
}

void BaseAdditionalController::OnCoreRequestViewClick() {
    // Presses during a shot are ignored entirely; they do not use up the first press either.
    if (*_isCameraInProcess) return;
    const bool firstPress = LastClickTime == Engine::DateTime();
    if (firstPress) LastClickTime = Engine::Clock::UtcNow();
    const Geartide::MainCharacterSystem* characters = MainCharacterSystem();
    const MainCharacterController* character = characters ? characters->GetAnyMainCharacter() : nullptr;
    const bool carrying = character && character->IsHoldingRightType(TargetType());
    // With one object waiting, press one shows that object, press two with empty hands shows the
    // storage, and press three with the wanted item in hand shows the object again.
    MoveCamera(carrying || firstPress ? CurrentObjectPoint() : StoragePoint());
}

// Nothing to show (no storage room in the location, or the waiting object gone): no shot.
void BaseAdditionalController::MoveCamera(Engine::Transform* target) {
    // Checked before the camera flag is set, since only the end of a queued shot clears it; a
    // press with no target must not block the following ones.
    BaseCoreController* core = CoreController();
    if (!target || !core || !core->World()) return;
    *_isCameraInProcess = true;
    CameraWorkActor::Data data;
    data.Target = target;
    data.CanBeInterrupted = true;
    data.OnDispose = [flag = _isCameraInProcess] { *flag = false; };
    CameraWorkActor::Queue(*core->World(), std::make_shared<CameraWorkActor>(std::move(data)));
}

}  // namespace Geartide
