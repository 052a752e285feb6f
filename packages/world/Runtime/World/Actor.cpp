#include "World/Actor.h"

#include "World/IWorld.h"

namespace Brannock {

Engine::Task<void> Actor::Init(IWorld& world) {
    World = &world;
    return OnInit(world);
}

Engine::Task<void> Actor::OnInit(IWorld&) { return {}; }

void Actor::Dispose() {
    if (World) World->RemoveActor(this);
}

}  // namespace Brannock
