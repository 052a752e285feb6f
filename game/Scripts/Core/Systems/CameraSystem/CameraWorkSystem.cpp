/*
 * Two gates decide whether the queue moves: the permission flag and the lock that window events
 * set and clear. With both open, the late update works on the oldest shot. An ended shot leaves
 * the list through the removal callback, not in the step itself. Joystick input arrives through
 * the first character's subscription and is skipped unless a listed shot can be interrupted.
 */
#include "Scripts/Core/Systems/CameraSystem/CameraWorkSystem.h"

#include <algorithm>

#include "Engine/Rendering/CameraRig.h"
#include "Scripts/UI/UIFlow/MessageBox.h"
#include "Scripts/UI/UIFlow/MessageManager.h"
#include "Scripts/UI/UIFlow/Page.h"
#include "Scripts/UI/UIFlow/PageManager.h"
#include "Scripts/UI/UIFlow/Popup.h"
#include "Scripts/UI/UIFlow/PopupManager.h"

namespace Geartide::Core::Systems::CameraSystem {

CameraWorkSystem::CameraWorkSystem() {
    _windowSubscriptions.push_back(Page::OpenStarted.Subscribe([this](Page*) {
        // A page opening can go either way: the in-game page coming on top may release the queue,
        // another page holds it.
        if (NeedPause()) {
            Pause();
        } else {
            Resume();
        }
    }));
    _windowSubscriptions.push_back(Page::CloseCompleted.Subscribe([this](Page*) { Resume(); }));
    _windowSubscriptions.push_back(Popup::OpenStarted.Subscribe([this](Popup*) { Pause(); }));
    _windowSubscriptions.push_back(Popup::CloseCompleted.Subscribe([this](Popup*) { Resume(); }));
    _windowSubscriptions.push_back(MessageBox::OpenStarted.Subscribe([this](MessageBox*) { Pause(); }));
    _windowSubscriptions.push_back(MessageBox::CloseCompleted.Subscribe([this](MessageBox*) { Resume(); }));
}

CameraWorkSystem::~CameraWorkSystem() = default;

bool CameraWorkSystem::NeedPause() {
    return !PageManager::IsMainPageOnTop() || PopupManager::TopContext() || MessageManager::TopContext();
}

void CameraWorkSystem::OnActorAdded(CameraWorkActor* actor) {
    _cameraWorkers.push_back(actor);
    if (actor->CanBeInterrupted()) _trackingInput = true;
}

void CameraWorkSystem::OnActorRemoved(CameraWorkActor* actor) {
    std::erase(_cameraWorkers, actor);
    // Worked out afresh, since another interruptible shot may still be in the list.
    _trackingInput = std::any_of(_cameraWorkers.begin(), _cameraWorkers.end(),
                                 [](const CameraWorkActor* shot) { return shot->CanBeInterrupted(); });
}

void CameraWorkSystem::OnActorAdded(IMainCharacter* actor) {
    if (_character) return;
    _character = actor;
    _inputSubscription = actor->JoystickInput().Subscribe([this](const InputData& input) { OnInput(input); });
}

void CameraWorkSystem::OnActorRemoved(IMainCharacter* actor) {
    // A character that was ignored on arrival must not cut the subscription of the one in use.
    if (actor != _character) return;
    _inputSubscription.Reset();
    _character = nullptr;
}

void CameraWorkSystem::ManualLateUpdate(float deltaTime) {
    if (IsCameraWorkAllowed && !_locked) Step(deltaTime);
    BaseSystem::ManualLateUpdate(deltaTime);
}

void CameraWorkSystem::Step(float deltaTime) {
    // A shot that ends lets the next one start in the same step, once.
    for (int pass = 0; pass < 2 && !_cameraWorkers.empty(); ++pass) {
        CameraWorkActor* shot = _cameraWorkers.front();
        if (!shot->IsActive()) shot->Activate();
        // A shot activated in this pass is charged the frame's time at once, and so is a successor
        // started in the second pass.
        shot->CountDown(deltaTime);
        // A manual shot gets past this only after its caller has marked it as over.
        if (!shot->IsElapsed()) return;
        shot->Dispose();
    }
}

void CameraWorkSystem::OnInput(const InputData& input) {
    if (input.State != InputState::Press || !_trackingInput) return;
    // Ending a shot can take it out of the member list, which would upset a loop over that list,
    // so the loop walks a copy.
    const std::vector<CameraWorkActor*> shots = _cameraWorkers;
    for (CameraWorkActor* shot : shots) {
        if (!shot->CanBeInterrupted()) continue;
        shot->Elapsed();
        shot->Dispose();
    }
}

void CameraWorkSystem::Pause() {
    if (!NeedPause()) return;
    Engine::CameraRig::SetDeltaTimeOverride(0);
    _locked = true;
}

void CameraWorkSystem::Resume() {
    // One window closing is not enough: if a message box closes while a popup is still open, the
    // lock and the frozen rig stay until a later close finds nothing open.
    if (NeedPause()) return;
    Engine::CameraRig::SetDeltaTimeOverride(Engine::CameraRig::NoOverride);
    _locked = false;
}

void CameraWorkSystem::Dispose() {
    BaseSystem::Dispose();
    _inputSubscription.Reset();
    _character = nullptr;
    // The list is emptied before the shots are let go, because letting go may free them and the
    // member must not keep pointers to them.
    const std::vector<CameraWorkActor*> shots = std::move(_cameraWorkers);
    _cameraWorkers.clear();
    _trackingInput = false;
    for (CameraWorkActor* shot : shots) shot->Abandon();
}

}  // namespace Geartide::Core::Systems::CameraSystem
