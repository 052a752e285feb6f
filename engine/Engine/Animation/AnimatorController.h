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

struct AnimatorState {
    std::string name;
    // Seconds at speed 1; the normalized time runs 0..1 over it (and on, for a looping clip).
    float length = 1;
    float speed = 1;
    std::vector<std::shared_ptr<const StateMachineBehaviour>> behaviours;
};

// A state machine and its sub-machines. State names are unique within a layer.
struct AnimatorStateMachine {
    std::string name;
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateMachine> stateMachines;
    // Where the layer starts; the first state of this machine when empty.
    std::string defaultState;
    std::vector<std::shared_ptr<const StateMachineBehaviour>> behaviours;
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
    //   states: [{ name, length, speed, behaviours }], stateMachines: [...], behaviours } and a
    // behaviour { type, fields } with a type registered as a StateMachineBehaviour. An unknown
    // behaviour type is logged and left out. Throws std::invalid_argument on a bad shape.
    static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& json);
};

}  // namespace Engine
