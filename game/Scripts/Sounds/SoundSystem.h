#pragma once

#include "Scripts/Sounds/ISoundListener.h"
#include "World/BaseSystem.h"

namespace Brannock {
class SoundService;
}

namespace Brannock::Systems {

// Moves the audio listener each world frame to the first listener actor in the world, or to the
// origin while there is none. Its setup brings the camera follower from the core pool.
class SoundSystem : public BaseSystem<ISoundListener> {
public:
    void Setup(Brannock::World& world) override;
    void ManualUpdate(float deltaTime) override;

private:
    SoundService* _soundService = nullptr;
};

}  // namespace Brannock::Systems
