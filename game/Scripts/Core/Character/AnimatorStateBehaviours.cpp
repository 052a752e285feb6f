/*
 * Writes animator parameters as the state graph enters, updates and leaves states, so that the
 * flags follow the animation. Each sub-machine class raises its flag on entry and drops it on
 * exit, and the matching exit-state class drops the same flag earlier when VehicleIndex or
 * IsCarrying no longer fits it. The classes share nothing but those parameters on the animator
 * passed in. RegisterAnimatorStateBehaviours ties each class to a text name in the type registry.
 */
#include "Scripts/Core/Character/AnimatorStateBehaviours.h"

#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Core/Random.h"
#include "Engine/Core/TypeRegistry.h"

namespace Geartide {

namespace {
using P = AnimatorParameters;
}

void VehicleStateMachine::OnStateMachineEnter(Engine::Animator& animator, int) { animator.SetBool(P::IsInVehicle, true); }

void VehicleStateMachine::OnStateMachineExit(Engine::Animator& animator, int) { animator.SetBool(P::IsInVehicle, false); }

void VehicleExitState::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    // With VehicleIndex 2 and IsCarrying true the flag is cleared; with 2 and false it stays,
    // because the vehicle pose still holds.
    if (animator.GetBool(P::IsInVehicle) &&
        (animator.GetInteger(P::VehicleIndex) < 0 || animator.GetBool(P::IsCarrying)))
        animator.SetBool(P::IsInVehicle, false);
}

void VehicleCarryingStateMachine::OnStateMachineEnter(Engine::Animator& animator, int) {
    animator.SetBool(P::IsCarryOnVehicle, true);
}

void VehicleCarryingStateMachine::OnStateMachineExit(Engine::Animator& animator, int) {
    animator.SetBool(P::IsCarryOnVehicle, false);
}

void VehicleCarryingExitState::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    // The carrying test is the reverse of VehicleExitState's: here an empty-handed rider ends the
    // pose, so index 2 with IsCarrying false clears the flag.
    if (animator.GetBool(P::IsCarryOnVehicle) &&
        (animator.GetInteger(P::VehicleIndex) < 0 || !animator.GetBool(P::IsCarrying)))
        animator.SetBool(P::IsCarryOnVehicle, false);
}

void ExitStateMachine::ReadFields(const nlohmann::json& fields) {
    // A missing key keeps the present value, so with neither key given the range 0 to 1 can only
    // yield "Walk 0".
    _minIndex = fields.value("_minIndex", _minIndex);
    _maxIndex = fields.value("_maxIndex", _maxIndex);
}

void ExitStateMachine::OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int layerIndex) {
    if (animator.GetFloat(P::Speed) <= MinSpeed) return;
    // The upper bound is exclusive: 0 and 3 give "Walk 0", "Walk 1" or "Walk 2", and the
    // controller needs a state for each.
    animator.Play("Walk " + std::to_string(Engine::Random::Range(_minIndex, _maxIndex)), layerIndex);
}

void IdleExitState::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    animator.SetInteger(P::QueueIdle, -1);
}

void RegisterAnimatorStateBehaviours() {
    using Engine::StateMachineBehaviour;
    using Engine::TypeRegistry;
    TypeRegistry::Register<StateMachineBehaviour, VehicleStateMachine>("VehicleStateMachine");
    TypeRegistry::Register<StateMachineBehaviour, VehicleExitState>("VehicleExitState");
    TypeRegistry::Register<StateMachineBehaviour, VehicleCarryingStateMachine>("VehicleCarryingStateMachine");
    TypeRegistry::Register<StateMachineBehaviour, VehicleCarryingExitState>("VehicleCarryingExitState");
    TypeRegistry::Register<StateMachineBehaviour, ExitStateMachine>("ExitStateMachine");
    TypeRegistry::Register<StateMachineBehaviour, IdleExitState>("IdleExitState");
}

}  // namespace Geartide
