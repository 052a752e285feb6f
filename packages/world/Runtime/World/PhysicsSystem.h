#pragma once

#include "World/BaseSystem.h"

namespace Brannock {

// Takes the engine's physics out of the engine's own fixed-step loop and steps it by world time,
// so that physics stops and slows with the world.
class PhysicsSystem : public BaseSystem<> {
public:
    // Switches the engine's physics to script-driven stepping.
    PhysicsSystem();

    void ManualFixedUpdate(float fixedDeltaTime) override;
    void AddActor(IActor* actor) override;
    void RemoveActor(IActor* actor) override;
    // Switches the engine's physics back to stepping at every fixed step.
    void Dispose() override;
};

}  // namespace Brannock
