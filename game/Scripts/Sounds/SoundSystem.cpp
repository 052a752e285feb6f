/*
 * Setup looks up the sound service and adds the pooled camera follower to the world; each update
 * then copies the first listener actor's position to the service. Without the service only the
 * base update runs.
 */
#include "Scripts/Sounds/SoundSystem.h"

#include "Scripts/Pool/CorePool.h"
#include "Scripts/Pool/PoolKeys.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Sounds/CameraSoundFollower.h"
#include "Scripts/Sounds/SoundService.h"
#include "World/World.h"

namespace Brannock::Systems {

void SoundSystem::Setup(Brannock::World& world) {
    BaseSystem::Setup(world);
    _soundService = Geartide::Tools::Services::Get<SoundService>();
    auto* follower = ObjectPool::CorePool::Get<CameraSoundFollower>(Geartide::PoolKeys::CameraSoundFollower);
    // The task is not awaited, so updates before the actor has joined use the origin.
    if (follower) world.AddActor(follower).Forget();
}

void SoundSystem::ManualUpdate(float deltaTime) {
    if (_soundService) {
        if (Actors1.Count() > 0) {
            ISoundListener* listener = *Actors1.begin();
            // Must come before Position(), which for the camera follower only returns the stored
            // result.
            listener->UpdatePosition();
            _soundService->SetListenerPosition(listener->Position());
        } else {
            _soundService->SetListenerPosition(glm::vec3(0.0f));
        }
    }
    BaseSystem::ManualUpdate(deltaTime);
}

}  // namespace Brannock::Systems
