#pragma once

#include <cstdint>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/StateMachineBehaviour.h"

// The hooks on the states and sub-machines of the character controllers (the player's skins and
// the agents) that keep the vehicle and carrying flags in step with where the animation is, start
// the walk after an idle and end a queue idle. They keep no state of their own beyond their
// settings, so they work on whichever animator runs them.
namespace Geartide {

struct AnimatorParameters {
    static inline const int IsInVehicle = Engine::Animator::StringToHash("IsInVehicle");
    static inline const int IsCarryOnVehicle = Engine::Animator::StringToHash("IsCarryOnVehicle");
    static inline const int IsCarrying = Engine::Animator::StringToHash("IsCarrying");
    static inline const int VehicleIndex = Engine::Animator::StringToHash("VehicleIndex");
    static inline const int Speed = Engine::Animator::StringToHash("Speed");
    static inline const int QueueIdle = Engine::Animator::StringToHash("QueueIdle");
};

// On the vehicle sub-machine: in a vehicle exactly while the animation is inside it.
class VehicleStateMachine : public Engine::StateMachineBehaviourOf<VehicleStateMachine> {
public:
    void OnStateMachineEnter(Engine::Animator& animator, int stateMachinePathHash) override;
    void OnStateMachineExit(Engine::Animator& animator, int stateMachinePathHash) override;
};

// On the vehicle sub-machine's leaving state: leaving because the vehicle ended or because the
// rider took something to carry clears the vehicle flag at once.
class VehicleExitState : public Engine::StateMachineBehaviourOf<VehicleExitState> {
public:
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layerIndex) override;
};

// On the carrying-on-a-vehicle sub-machine: its flag exactly while the animation is inside it.
class VehicleCarryingStateMachine : public Engine::StateMachineBehaviourOf<VehicleCarryingStateMachine> {
public:
    void OnStateMachineEnter(Engine::Animator& animator, int stateMachinePathHash) override;
    void OnStateMachineExit(Engine::Animator& animator, int stateMachinePathHash) override;
};

// On that sub-machine's leaving state: the vehicle ended or the load was put down.
class VehicleCarryingExitState : public Engine::StateMachineBehaviourOf<VehicleCarryingExitState> {
public:
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layerIndex) override;
};

// On an idle the walk starts from: once "Speed" is above 0.01, plays "Walk {n}" on the same layer,
// n drawn from _minIndex (inclusive) to _maxIndex (exclusive). Fields: _minIndex, _maxIndex.
class ExitStateMachine : public Engine::StateMachineBehaviourOf<ExitStateMachine> {
public:
    static constexpr float MinSpeed = 0.01f;

    std::int32_t MinIndex() const { return _minIndex; }
    std::int32_t MaxIndex() const { return _maxIndex; }

    void ReadFields(const nlohmann::json& fields) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layerIndex) override;

private:
    std::int32_t _minIndex = 0;
    std::int32_t _maxIndex = 1;
};

// On the state that ends a queue idle: the pose is over.
class IdleExitState : public Engine::StateMachineBehaviourOf<IdleExitState> {
public:
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layerIndex) override;
};

// Registers the behaviours under their class names, as the controllers' data names them.
void RegisterAnimatorStateBehaviours();

}  // namespace Geartide
