/*
 * Stores the world and its lifetime token before OnInit runs, so that Dispose can skip a world
 * destroyed since then.
 */
#include "World/SceneActor.h"

#include "World/IWorld.h"

namespace Brannock {

Engine::Task<void> SceneActor::Init(IWorld& world) {
    World = &world;
    _worldLifetime = world.Lifetime();
    return OnInit(world);
}

Engine::Task<void> SceneActor::OnInit(IWorld&) { return {}; }

void SceneActor::Dispose() {
    if (World && !_worldLifetime.expired()) World->RemoveActor(this);
}

}  // namespace Brannock
