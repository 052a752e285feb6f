/*
 * Passes the world's frame and fixed steps on to each player character, and turns the coming and
 * going of camera shots into input locks on those same characters.
 */
#include "Scripts/Core/Character/MainCharacterSystem.h"

namespace Geartide {

MainCharacterController* MainCharacterSystem::GetAnyMainCharacter() const {
    for (MainCharacterController* character : Actors1) return character;
    return nullptr;
}

void MainCharacterSystem::ManualUpdate(float deltaTime) {
    for (MainCharacterController* character : Actors1) character->ManualUpdate(deltaTime);
}

void MainCharacterSystem::ManualFixedUpdate(float fixedDeltaTime) {
    for (MainCharacterController* character : Actors1) character->ManualFixedUpdate(fixedDeltaTime);
}

void MainCharacterSystem::OnActorAdded(CameraWorkActor* shot) {
    std::vector<InputState> locked{InputState::Hold, InputState::UnPress};
    // An interruptible shot leaves Press unlocked, so the joystick still raises its press record;
    // Hold and UnPress are locked for both kinds.
    if (!shot->CanBeInterrupted()) locked.push_back(InputState::Press);
    for (MainCharacterController* character : Actors1) character->LockInput(locked);
}

void MainCharacterSystem::OnActorRemoved(CameraWorkActor* shot) {
    (void)shot;
    // When two shots overlap, the end of the first leaves the lock in place; only an empty Actors2
    // lifts it.
    if (!Actors2.Empty()) return;
    for (MainCharacterController* character : Actors1) character->UnlockInput();
}

}  // namespace Geartide
