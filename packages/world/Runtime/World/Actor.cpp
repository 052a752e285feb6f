/*
 * Ties an actor to its world on Init and takes it out on Dispose.
 */
#include "World/Actor.h"

#include "Engine/Async/CompletedTask.h"
#include "World/IWorld.h"

namespace Brannock {

Engine::Task<void> Actor::Init(IWorld& world) {
    World = &world;
    _worldLifetime = world.Lifetime();
    return OnInit(world);
}

Engine::Task<void> Actor::OnInit(IWorld&) { return Engine::Tasks::Completed(); }

void Actor::Dispose() {
    // The pointer may outlive its world, so the lifetime is checked first.
    if (World && !_worldLifetime.expired()) World->RemoveActor(this);
}

}  // namespace Brannock
