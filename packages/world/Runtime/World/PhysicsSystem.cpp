/*
 * Advances the engine's physics by the delta the world's fixed tick passes in; a paused world
 * skips that tick, so nothing is simulated.
 */
#include "World/PhysicsSystem.h"

#include "Engine/Physics/Physics.h"

namespace Brannock {

PhysicsSystem::PhysicsSystem() { Engine::Physics::SetAutoSimulation(false); }

void PhysicsSystem::ManualFixedUpdate(float fixedDeltaTime) { Engine::Physics::Simulate(fixedDeltaTime); }

void PhysicsSystem::AddActor(IActor*) {}

void PhysicsSystem::RemoveActor(IActor*) {}

void PhysicsSystem::Dispose() {
    Engine::Physics::SetAutoSimulation(true);
}

}  // namespace Brannock
