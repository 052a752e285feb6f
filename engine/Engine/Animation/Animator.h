#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Engine/Animation/AnimatorController.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {

// Where a layer of an animator is.
struct AnimatorStateInfo {
    int shortNameHash = 0;
    float length = 0;
    float speed = 1;
    float normalizedTime = 0;

    bool IsName(std::string_view name) const;
};

// Runs an animator controller: its parameters by name or hash, and per layer one current state whose
// behaviours are called on entry, on every step and on exit. A controller has no transitions here;
// the game moves layers with Play. A Play takes effect on the next step, the way a change of state
// shows on the animator's next evaluation, so a behaviour may call it from its own hooks.
class Animator final : public Behaviour {
    ENGINE_COMPONENT(Animator)

public:
    Animator() = default;
    // A copy runs the same controller from its start, with fresh parameters.
    Animator(const Animator& other);
    ~Animator() override;

    static int StringToHash(std::string_view name);

    const std::shared_ptr<AnimatorController>& RuntimeAnimatorController() const { return _controller; }
    // Resets every parameter to its default and every layer to its default state on the next step;
    // the same controller again changes nothing.
    void SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller);

    // Setting a parameter the controller lacks, or of another type, changes nothing; reading one
    // answers 0 or false.
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int hash, float value);
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int hash) const;
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int hash, int value);
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int hash) const;
    // Bools and triggers.
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int hash, bool value);
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int hash) const;
    // A trigger stays set until reset.
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int hash);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int hash);
    bool HasParameter(int hash) const { return _parameterIndex.contains(hash); }

    int LayerCount() const { return static_cast<int>(_layers.size()); }
    // Moves the layer (-1: the first layer that has the state) to the state at that normalized time
    // on the next step; again into the current state restarts it. An unknown state logs a warning.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0) {
        Play(StringToHash(stateName), layer, normalizedTime);
    }
    void Play(int stateNameHash, int layer = -1, float normalizedTime = 0);
    // The state the layer is in; empty before its first step or without a controller.
    const std::string& CurrentStateName(int layer = 0) const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;

    // Enters pending states, runs the current states' updates, then advances their time by dt.
    // Called by the frame loop with the frame's delta.
    void Step(float dt);

    // Fields: controller (the resource path of an AnimatorController asset).
    void ReadFields(const nlohmann::json& fields, TemplateReader& reader) override;

protected:
    void Update() override;

private:
    struct Parameter {
        AnimatorControllerParameterType type;
        float floatValue = 0;
        int intValue = 0;
        bool boolValue = false;
    };
    // A transition with its destination and parameters looked up once, when the controller is built;
    // a condition on a parameter the controller lacks holds never (index -1).
    struct RuntimeCondition {
        const AnimatorCondition* condition = nullptr;
        int parameter = -1;
    };
    struct RuntimeTransition {
        int target = -1;
        std::vector<RuntimeCondition> conditions;
    };
    struct RuntimeMachine {
        const AnimatorStateMachine* machine = nullptr;
        std::vector<RuntimeTransition> anyState;
        int pathHash = 0;
        std::vector<std::unique_ptr<StateMachineBehaviour>> behaviours;
    };
    struct RuntimeState {
        const AnimatorState* state = nullptr;
        int hash = 0;
        // The machines the state sits in, outermost first; indices into the layer's machines.
        std::vector<int> machines;
        std::vector<std::unique_ptr<StateMachineBehaviour>> behaviours;
        std::vector<RuntimeTransition> transitions;
    };
    struct PendingPlay {
        int state;
        float normalizedTime;
    };
    struct Layer {
        std::vector<RuntimeMachine> machines;
        std::vector<RuntimeState> states;
        int defaultState = -1;
        int current = -1;
        float normalizedTime = 0;
        std::optional<PendingPlay> pending;
    };

    void Build();
    void AddMachine(Layer& layer, const AnimatorStateMachine& machine, const std::string& path,
                    std::vector<int> outer);
    Parameter* Find(int hash, AnimatorControllerParameterType type);
    const Parameter* Find(int hash, AnimatorControllerParameterType type) const;
    AnimatorStateInfo Info(const Layer& layer) const;
    void Enter(int layerIndex, const PendingPlay& play);
    void ResolveTransitions(Layer& layer);
    RuntimeTransition Resolve(const Layer& layer, const AnimatorTransition& transition) const;
    int TakeTransition(Layer& layer);
    bool Holds(const RuntimeCondition& condition) const;

    std::shared_ptr<AnimatorController> _controller;
    std::vector<Parameter> _parameters;
    std::unordered_map<int, std::size_t> _parameterIndex;
    std::vector<Layer> _layers;
    // Changes with every controller change, so hooks that swap it end the walk over the old one.
    long _generation = 0;
};

}  // namespace Engine
