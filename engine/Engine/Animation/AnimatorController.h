#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Engine/Animation/StateMachineBehaviour.h"

namespace Engine {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

// A transition's test of one parameter: bools and triggers by If/IfNot, numbers against the threshold.
struct AnimatorCondition {
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    Mode mode = Mode::If;
    std::string parameter;
    float threshold = 0;
};

// Moves the layer to the destination state once every condition holds (none: at once).
struct AnimatorTransition {
    std::string destination;
    std::vector<AnimatorCondition> conditions;
};

struct AnimatorState {
    std::string name;
    // Seconds at speed 1; the normalized time runs 0..1 over it (and on, for a looping clip).
    float length = 1;
    float speed = 1;
    std::vector<std::shared_ptr<const StateMachineBehaviour>> behaviours;
    std::vector<AnimatorTransition> transitions;
};

// A state machine and its sub-machines. State names are unique within a layer.
struct AnimatorStateMachine {
    std::string name;
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateMachine> stateMachines;
    // Where the layer starts; the first state of this machine when empty.
    std::string defaultState;
    std::vector<std::shared_ptr<const StateMachineBehaviour>> behaviours;
    // Tried before the current state's own transitions while the layer is inside this machine.
    std::vector<AnimatorTransition> anyStateTransitions;
};

struct AnimatorControllerLayer {
    std::string name;
    AnimatorStateMachine stateMachine;
};

// The shared asset of parameters and layered state machines that animators run. Headless: states
// keep time and run their behaviours; nothing is sampled.
class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;

    // { name, parameters: [{ name, type: "Float"|"Int"|"Bool"|"Trigger", default }],
    //   layers: [{ name, stateMachine }] }, a machine being { name, defaultState,
    //   states: [{ name, length, speed, behaviours, transitions }], stateMachines: [...], behaviours,
    //   anyState: [transitions] }, a transition { to, conditions: [{ parameter, mode: "If"|"IfNot"|
    // "Greater"|"Less"|"Equals"|"NotEqual", threshold }] } and a behaviour { type, fields } with a
    // type registered as a StateMachineBehaviour. An unknown
    // behaviour type is logged and left out. Throws std::invalid_argument on a bad shape.
    static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& json);
};

}  // namespace Engine
