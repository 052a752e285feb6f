#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

class Animator;
struct AnimatorStateInfo;

// A hook on a state or a sub-machine of an animator controller. The controller holds one of each as
// authored; every animator that runs the controller gets its own copy, so per-instance settings read
// from the controller's data stay put while runtime state stays per animator.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;

    virtual std::unique_ptr<StateMachineBehaviour> Clone() const = 0;
    // The behaviour's own settings from the controller's data.
    virtual void ReadFields(const nlohmann::json& fields) { (void)fields; }

    // On a state: when the layer enters it, on every animator step while it runs, when it leaves.
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layerIndex) {
        (void)animator, (void)state, (void)layerIndex;
    }
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layerIndex) {
        (void)animator, (void)state, (void)layerIndex;
    }
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layerIndex) {
        (void)animator, (void)state, (void)layerIndex;
    }
    // On a sub-machine: when the layer's state moves into it from outside, and out of it. The hash is
    // that of the machine's path ("Base Layer.Vehicle").
    virtual void OnStateMachineEnter(Animator& animator, int stateMachinePathHash) {
        (void)animator, (void)stateMachinePathHash;
    }
    virtual void OnStateMachineExit(Animator& animator, int stateMachinePathHash) {
        (void)animator, (void)stateMachinePathHash;
    }
};

// Gives a behaviour its Clone.
template <class Derived>
class StateMachineBehaviourOf : public StateMachineBehaviour {
public:
    std::unique_ptr<StateMachineBehaviour> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace Engine
