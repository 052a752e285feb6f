/*
 * Turns a parsed JSON document into an AnimatorController. FromJson walks the parameters and
 * layers, Machine descends through a layer's nested state machines, and Behaviours and Transitions
 * fill in what hangs on each state and machine. The small readers at the top decide what a missing
 * or mistyped member means, so the builders below them mainly hold the rules on required names. A
 * bad shape throws std::invalid_argument and no controller is returned, while an unregistered
 * behaviour type is only logged and skipped.
 */
#include "Engine/Animation/AnimatorController.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Engine/Core/Debug.h"
#include "Engine/Core/TypeRegistry.h"

namespace Engine {
namespace {

const nlohmann::json* Member(const nlohmann::json& json, const char* key) {
    // find gives end() on a value that isn't an object, and an explicit null counts as absent.
    // Hence a state entry such as 5 shows up in Machine as a state with no name and is rejected
    // there.
    auto it = json.find(key);
    return it == json.end() || it->is_null() ? nullptr : &*it;
}

std::string Text(const nlohmann::json& json, const char* key) {
    const auto* value = Member(json, key);
    if (!value) return {};
    if (!value->is_string()) throw std::invalid_argument(std::string("animator controller: '") + key + "' is not a text");
    return value->get<std::string>();
}

float Number(const nlohmann::json& json, const char* key, float fallback) {
    const auto* value = Member(json, key);
    if (!value) return fallback;
    if (!value->is_number()) throw std::invalid_argument(std::string("animator controller: '") + key + "' is not a number");
    return value->get<float>();
}

const nlohmann::json& Array(const nlohmann::json& json, const char* key) {
    // Static because a reference is returned: callers loop over it after this function has ended,
    // when a local empty array would be gone. A missing list thus reads as zero entries rather
    // than as an error.
    static const nlohmann::json empty = nlohmann::json::array();
    const auto* value = Member(json, key);
    if (!value) return empty;
    if (!value->is_array()) throw std::invalid_argument(std::string("animator controller: '") + key + "' is not a list");
    return *value;
}

AnimatorControllerParameterType ParameterType(const std::string& name) {
    if (name == "Float") return AnimatorControllerParameterType::Float;
    if (name == "Int") return AnimatorControllerParameterType::Int;
    if (name == "Bool") return AnimatorControllerParameterType::Bool;
    if (name == "Trigger") return AnimatorControllerParameterType::Trigger;
    throw std::invalid_argument("animator controller: unknown parameter type '" + name + "'");
}

std::vector<std::shared_ptr<const StateMachineBehaviour>> Behaviours(const nlohmann::json& json) {
    std::vector<std::shared_ptr<const StateMachineBehaviour>> out;
    for (const auto& entry : Array(json, "behaviours")) {
        const std::string type = Text(entry, "type");
        std::shared_ptr<StateMachineBehaviour> behaviour = TypeRegistry::Create<StateMachineBehaviour>(type);
        if (!behaviour) {
            Debug::LogError("Animator controller: unknown state behaviour '" + type + "'");
            continue;
        }
        // Settings are read while the pointer is still to a mutable object; once in the list the
        // behaviour is shared as const. Without a fields member ReadFields isn't called, and the
        // type's own defaults stay.
        if (const auto* fields = Member(entry, "fields")) behaviour->ReadFields(*fields);
        out.push_back(std::move(behaviour));
    }
    return out;
}

AnimatorCondition::Mode ConditionMode(const std::string& name) {
    using Mode = AnimatorCondition::Mode;
    // A condition may leave out its mode: one that gives only a parameter tests as If. Case
    // matters, so "greater" ends in the throw below.
    if (name.empty() || name == "If") return Mode::If;
    if (name == "IfNot") return Mode::IfNot;
    if (name == "Greater") return Mode::Greater;
    if (name == "Less") return Mode::Less;
    if (name == "Equals") return Mode::Equals;
    if (name == "NotEqual") return Mode::NotEqual;
    throw std::invalid_argument("animator controller: unknown condition mode '" + name + "'");
}

std::vector<AnimatorTransition> Transitions(const nlohmann::json& json, const char* key) {
    std::vector<AnimatorTransition> out;
    for (const auto& entry : Array(json, key)) {
        if (!entry.is_object()) throw std::invalid_argument("animator controller: a transition is an object");
        AnimatorTransition transition;
        // The destination is kept as a plain name without a lookup, since states later in the list
        // haven't been read yet at this point.
        transition.destination = Text(entry, "to");
        if (transition.destination.empty()) throw std::invalid_argument("animator controller: a transition needs its 'to'");
        for (const auto& c : Array(entry, "conditions")) {
            if (!c.is_object()) throw std::invalid_argument("animator controller: a condition is an object");
            AnimatorCondition condition;
            condition.parameter = Text(c, "parameter");
            if (condition.parameter.empty()) throw std::invalid_argument("animator controller: a condition needs its parameter");
            condition.mode = ConditionMode(Text(c, "mode"));
            condition.threshold = Number(c, "threshold", 0);
            transition.conditions.push_back(std::move(condition));
        }
        out.push_back(std::move(transition));
    }
    return out;
}

AnimatorStateMachine Machine(const nlohmann::json& json) {
    if (!json.is_object()) throw std::invalid_argument("animator controller: a state machine is an object");
    AnimatorStateMachine machine;
    machine.name = Text(json, "name");
    machine.defaultState = Text(json, "defaultState");
    for (const auto& entry : Array(json, "states")) {
        AnimatorState state;
        state.name = Text(entry, "name");
        if (state.name.empty()) throw std::invalid_argument("animator controller: a state needs a name");
        state.length = Number(entry, "length", 1);
        state.speed = Number(entry, "speed", 1);
        state.behaviours = Behaviours(entry);
        state.transitions = Transitions(entry, "transitions");
        machine.states.push_back(std::move(state));
    }
    // Sub-machines go through this same function, so a bad shape deep in the nesting throws out
    // through all the levels above it. Unlike a layer's top machine, a sub-machine gets no
    // substitute for an empty name.
    for (const auto& entry : Array(json, "stateMachines")) machine.stateMachines.push_back(Machine(entry));
    machine.behaviours = Behaviours(json);
    machine.anyStateTransitions = Transitions(json, "anyState");
    return machine;
}

}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) throw std::invalid_argument("animator controller: not an object");
    auto controller = std::make_shared<AnimatorController>();
    controller->name = Text(json, "name");
    for (const auto& entry : Array(json, "parameters")) {
        AnimatorControllerParameter parameter;
        parameter.name = Text(entry, "name");
        parameter.type = ParameterType(Text(entry, "type"));
        if (const auto* value = Member(entry, "default")) {
            if (value->is_boolean()) {
                parameter.defaultBool = value->get<bool>();
            } else if (value->is_number()) {
                // A number fills both numeric fields whatever type was declared: 2.75 gives
                // defaultFloat 2.75 and defaultInt 2, since the conversion to int drops the
                // fraction.
                parameter.defaultFloat = value->get<float>();
                parameter.defaultInt = value->get<int>();
            } else {
                throw std::invalid_argument("animator controller: bad default of '" + parameter.name + "'");
            }
        }
        controller->parameters.push_back(std::move(parameter));
    }
    for (const auto& entry : Array(json, "layers")) {
        AnimatorControllerLayer layer;
        layer.name = Text(entry, "name");
        if (const auto* machine = Member(entry, "stateMachine")) layer.stateMachine = Machine(*machine);
        // Applies to a layer without a stateMachine too: its machine then has no states but still
        // carries the layer's name.
        if (layer.stateMachine.name.empty()) layer.stateMachine.name = layer.name;
        controller->layers.push_back(std::move(layer));
    }
    return controller;
}

}  // namespace Engine
