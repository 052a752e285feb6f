#pragma once

#include "Scripts/Core/Character/MainCharacterController.h"
#include "Scripts/Core/Systems/CameraSystem/CameraWorkActor.h"
#include "World/BaseSystem.h"

namespace Geartide {

// Owns the player characters in the world and steps them on the world's frame and fixed step.
// While camera shots are in the world the joystick is locked for them: fully for a shot that cannot
// be interrupted, all but new presses otherwise, so that a press still ends an interruptible shot.
class MainCharacterSystem
    : public Brannock::BaseSystem<MainCharacterController, Core::Systems::CameraSystem::CameraWorkActor> {
public:
    using CameraWorkActor = Core::Systems::CameraSystem::CameraWorkActor;

    // The first character that joined, or nothing: how the rest of the game reaches the player.
    MainCharacterController* GetAnyMainCharacter() const;

    void ManualUpdate(float deltaTime) override;
    void ManualFixedUpdate(float fixedDeltaTime) override;

    using BaseSystem::OnActorAdded;
    using BaseSystem::OnActorRemoved;
    void OnActorAdded(CameraWorkActor* shot) override;
    void OnActorRemoved(CameraWorkActor* shot) override;
};

}  // namespace Geartide
