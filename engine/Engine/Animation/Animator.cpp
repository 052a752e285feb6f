/*
 * Turns a controller asset into per-layer runtime tables and runs each layer as a state machine.
 * Build flattens nested machines into index lists, clones their behaviours and queues the default
 * state; Step then enters a queued or transition-chosen state, calls the update hooks and advances
 * time. Play only queues, so state changes happen inside Step. Parameters are shared by the
 * layers, and a generation counter tells a running walk that a hook has replaced the tables under
 * it.
 */
#include "Engine/Animation/Animator.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "Engine/Core/Debug.h"
#include "Engine/Scene/Resources.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Time/Time.h"

namespace Engine {

// Compares hashes of the bare state name, without the machine path that behaviours get in the
// machine hooks.
bool AnimatorStateInfo::IsName(std::string_view name) const { return Animator::StringToHash(name) == shortNameHash; }

// The controller asset is shared, while Build clones the behaviours again, so the copy takes over
// neither the source's current states nor its parameter values.
Animator::Animator(const Animator& other) : Behaviour(other), _controller(other._controller) { Build(); }

Animator::~Animator() = default;

// FNV-1a over the name's bytes: stable across runs and builds.
int Animator::StringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    // Reading the bytes as unsigned keeps those above 127 from being sign-extended, which would
    // flip the high bits of the hash too.
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

void Animator::SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller) {
    // Without this early return, setting the same controller again would rebuild the tables and
    // restart each layer.
    if (controller == _controller) return;
    _controller = std::move(controller);
    Build();
}

// Rebuilds the tables from scratch. The old states are dropped without their exit hooks, and no
// enter hook runs here: the default state is only queued for the next step. With a null controller
// the animator is left with no layers and no parameters.
void Animator::Build() {
    // Raised before the tables are cleared, also for a null controller, so that a Step or Enter
    // further up the call stack stops reading them.
    ++_generation;
    _parameters.clear();
    _parameterIndex.clear();
    _layers.clear();
    if (!_controller) return;
    for (const auto& p : _controller->parameters) {
        Parameter parameter{p.type, p.defaultFloat, p.defaultInt, p.defaultBool};
        const int hash = StringToHash(p.name);
        if (_parameterIndex.contains(hash)) continue;  // the first of a name counts
        _parameterIndex.emplace(hash, _parameters.size());
        _parameters.push_back(parameter);
    }
    for (const auto& l : _controller->layers) {
        Layer& layer = _layers.emplace_back();
        AddMachine(layer, l.stateMachine, l.stateMachine.name, {});
        // Needs the complete state list, since a transition may lead into a sub-machine that is
        // added later than its source.
        ResolveTransitions(layer);
        const int defaultHash = StringToHash(l.stateMachine.defaultState);
        for (std::size_t i = 0; i < layer.states.size(); ++i) {
            // With no default named, the first state directly in the root machine is taken (its
            // machine list holds the root alone); with one named, the first state of that name at
            // whatever depth.
            if (l.stateMachine.defaultState.empty() ? layer.states[i].machines.size() == 1
                                                    : layer.states[i].hash == defaultHash) {
                layer.defaultState = static_cast<int>(i);
                break;
            }
        }
        // A default name that matches nothing, or a root without states of its own, falls back to
        // the first state of the flattened list.
        if (layer.defaultState < 0 && !layer.states.empty()) layer.defaultState = 0;
        if (layer.defaultState >= 0) layer.pending = PendingPlay{layer.defaultState, 0};
    }
}

// Adds a machine depth first: its own states come before those of its sub-machines, and this order
// decides which of two states with the same name is found. The outer list is taken by value, so
// each branch extends its own copy.
void Animator::AddMachine(Layer& layer, const AnimatorStateMachine& machine, const std::string& path,
                          std::vector<int> outer) {
    outer.push_back(static_cast<int>(layer.machines.size()));
    RuntimeMachine& runtime = layer.machines.emplace_back();
    // Points into the controller asset, as the state pointers below do; _controller keeps the
    // asset alive, and its lists must not be changed while the tables are in use.
    runtime.machine = &machine;
    runtime.pathHash = StringToHash(path);
    // Clones give each animator its own behaviour objects, so that fields they hold are not shared
    // through the asset.
    for (const auto& b : machine.behaviours) runtime.behaviours.push_back(b->Clone());
    for (const auto& s : machine.states) {
        RuntimeState& state = layer.states.emplace_back();
        state.state = &s;
        state.hash = StringToHash(s.name);
        state.machines = outer;
        for (const auto& b : s.behaviours) state.behaviours.push_back(b->Clone());
    }
    // Machine paths are joined with dots: a root "Base" with a sub-machine "Move" hashes
    // "Base.Move". States hash their bare name.
    for (const auto& sub : machine.stateMachines) AddMachine(layer, sub, path + "." + sub.name, outer);
}

Animator::Parameter* Animator::Find(int hash, AnimatorControllerParameterType type) {
    return const_cast<Parameter*>(std::as_const(*this).Find(hash, type));
}

// Bool and Trigger answer to each other, because SetTrigger and ResetTrigger go through SetBool;
// Float and Int must match exactly.
const Animator::Parameter* Animator::Find(int hash, AnimatorControllerParameterType type) const {
    auto it = _parameterIndex.find(hash);
    if (it == _parameterIndex.end()) return nullptr;
    const Parameter& parameter = _parameters[it->second];
    const bool boolish = type == AnimatorControllerParameterType::Bool || type == AnimatorControllerParameterType::Trigger;
    const bool matches = boolish ? parameter.type == AnimatorControllerParameterType::Bool ||
                                       parameter.type == AnimatorControllerParameterType::Trigger
                                 : parameter.type == type;
    return matches ? &parameter : nullptr;
}

void Animator::SetFloat(int hash, float value) {
    if (auto* p = Find(hash, AnimatorControllerParameterType::Float)) p->floatValue = value;
}
float Animator::GetFloat(int hash) const {
    const auto* p = Find(hash, AnimatorControllerParameterType::Float);
    return p ? p->floatValue : 0;
}
void Animator::SetInteger(int hash, int value) {
    if (auto* p = Find(hash, AnimatorControllerParameterType::Int)) p->intValue = value;
}
int Animator::GetInteger(int hash) const {
    const auto* p = Find(hash, AnimatorControllerParameterType::Int);
    return p ? p->intValue : 0;
}
void Animator::SetBool(int hash, bool value) {
    if (auto* p = Find(hash, AnimatorControllerParameterType::Bool)) p->boolValue = value;
}
bool Animator::GetBool(int hash) const {
    const auto* p = Find(hash, AnimatorControllerParameterType::Bool);
    return p && p->boolValue;
}
void Animator::SetTrigger(int hash) { SetBool(hash, true); }
void Animator::ResetTrigger(int hash) { SetBool(hash, false); }

void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    for (int l = 0; l < LayerCount(); ++l) {
        if (layer >= 0 && l != layer) continue;
        auto& states = _layers[static_cast<std::size_t>(l)].states;
        auto it = std::find_if(states.begin(), states.end(), [&](const RuntimeState& s) { return s.hash == stateNameHash; });
        if (it == states.end()) continue;
        // Overwrites what was queued before, the default state included, so the last Play before a
        // step wins. The layer stays in its current state until then.
        _layers[static_cast<std::size_t>(l)].pending = PendingPlay{static_cast<int>(it - states.begin()), normalizedTime};
        return;
    }
    Debug::LogWarning("Animator.Play: state could not be found", this);
}

const std::string& Animator::CurrentStateName(int layer) const {
    // Static, so that the returned reference outlives the call.
    static const std::string none;
    if (layer < 0 || layer >= LayerCount()) return none;
    const Layer& l = _layers[static_cast<std::size_t>(layer)];
    return l.current < 0 ? none : l.states[static_cast<std::size_t>(l.current)].state->name;
}

AnimatorStateInfo Animator::Info(const Layer& layer) const {
    // A layer that has not been entered yet reports the default values: hash 0, length 0, speed 1,
    // time 0.
    if (layer.current < 0) return {};
    const RuntimeState& s = layer.states[static_cast<std::size_t>(layer.current)];
    return {s.hash, s.state->length, s.state->speed, layer.normalizedTime};
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return {};
    return Info(_layers[static_cast<std::size_t>(layer)]);
}

// Exit hooks of the old state, then of the machines left (innermost first); enter hooks of the
// machines entered (outermost first), then of the new state. A hook that swaps the controller ends
// the change.
void Animator::Enter(int layerIndex, const PendingPlay& play) {
    // Compared after every hook: if a hook replaced the controller, the behaviour lists and
    // references used here are gone, so the code must return before touching them.
    const long generation = _generation;
    auto layer = [&]() -> Layer& { return _layers[static_cast<std::size_t>(layerIndex)]; };
    // The states' machine lists stay put until the controller changes, after which nothing here
    // reads them: no copies, so that a change of state allocates nothing.
    static const std::vector<int> none;
    const std::vector<int>* leftList = &none;
    if (layer().current >= 0) {
        const AnimatorStateInfo old = Info(layer());
        RuntimeState& from = layer().states[static_cast<std::size_t>(layer().current)];
        for (auto& b : from.behaviours) {
            b->OnStateExit(*this, old, layerIndex);
            if (generation != _generation) return;
        }
        leftList = &layer().states[static_cast<std::size_t>(layer().current)].machines;
    }
    const std::vector<int>& left = *leftList;
    const std::vector<int>& entered = layer().states[static_cast<std::size_t>(play.state)].machines;
    // Machines common to both states are neither left nor entered. Going from machines [0, 1, 2]
    // to [0, 1, 3] gives shared = 2, so only 2 exits and only 3 enters. Replaying the current
    // state shares them all and runs just its own exit and enter hooks; a first entry shares none.
    std::size_t shared = 0;
    while (shared < left.size() && shared < entered.size() && left[shared] == entered[shared]) ++shared;
    for (std::size_t i = left.size(); i-- > shared;) {
        RuntimeMachine& m = layer().machines[static_cast<std::size_t>(left[i])];
        for (auto& b : m.behaviours) {
            b->OnStateMachineExit(*this, m.pathHash);
            if (generation != _generation) return;
        }
    }
    // Set between the two groups of hooks: exit hooks that query the animator still see the old
    // state, enter hooks the new one.
    layer().current = play.state;
    layer().normalizedTime = play.normalizedTime;
    for (std::size_t i = shared; i < entered.size(); ++i) {
        RuntimeMachine& m = layer().machines[static_cast<std::size_t>(entered[i])];
        for (auto& b : m.behaviours) {
            b->OnStateMachineEnter(*this, m.pathHash);
            if (generation != _generation) return;
        }
    }
    const AnimatorStateInfo now = Info(layer());
    for (auto& b : layer().states[static_cast<std::size_t>(play.state)].behaviours) {
        b->OnStateEnter(*this, now, layerIndex);
        if (generation != _generation) return;
    }
}

// Each layer makes at most one change per step, and a queued Play comes before transitions. When a
// hook swaps the controller the whole step ends, and the new default states are entered on the
// next one.
void Animator::Step(float dt) {
    const long generation = _generation;
    for (int l = 0; l < LayerCount(); ++l) {
        auto layer = [&]() -> Layer& { return _layers[static_cast<std::size_t>(l)]; };
        if (auto play = layer().pending) {
            // Cleared before Enter, so that a Play called from a hook is kept for the next step
            // and not wiped.
            layer().pending.reset();
            Enter(l, *play);
            if (generation != _generation) return;
        } else if (layer().current >= 0) {
            if (const int target = TakeTransition(layer()); target >= 0) {
                Enter(l, PendingPlay{target, 0});
                if (generation != _generation) return;
            }
        }
        if (layer().current < 0) continue;
        // Taken before time advances, so the first update after an entry reports the start time
        // that was asked for, and all behaviours of the state get the same values.
        const AnimatorStateInfo info = Info(layer());
        RuntimeState& state = layer().states[static_cast<std::size_t>(layer().current)];
        for (auto& b : state.behaviours) {
            b->OnStateUpdate(*this, info, l);
            if (generation != _generation) return;
        }
        const RuntimeState& now = layer().states[static_cast<std::size_t>(layer().current)];
        // Time counts in lengths of the state: at length 2, speed 1 and dt 0.5 it grows by 0.25.
        // It is not wrapped and passes 1 on later rounds. A state of length 0 keeps its time,
        // which avoids a division by zero.
        if (now.state->length > 0) layer().normalizedTime += dt * now.state->speed / now.state->length;
    }
}

// Destinations and parameters by index: the layer's states and the controller's parameters are
// fixed until the controller changes. An unknown destination never fires.
void Animator::ResolveTransitions(Layer& layer) {
    for (RuntimeMachine& m : layer.machines)
        for (const auto& t : m.machine->anyStateTransitions) m.anyState.push_back(Resolve(layer, t));
    for (RuntimeState& s : layer.states)
        for (const auto& t : s.state->transitions) s.transitions.push_back(Resolve(layer, t));
}

Animator::RuntimeTransition Animator::Resolve(const Layer& layer, const AnimatorTransition& transition) const {
    RuntimeTransition out;
    const int hash = StringToHash(transition.destination);
    // With duplicate names the first state in flattened order is the destination, as in Play.
    auto it = std::find_if(layer.states.begin(), layer.states.end(), [&](const RuntimeState& s) { return s.hash == hash; });
    if (it != layer.states.end()) out.target = static_cast<int>(it - layer.states.begin());
    for (const auto& c : transition.conditions) {
        auto p = _parameterIndex.find(StringToHash(c.parameter));
        out.conditions.push_back({&c, p == _parameterIndex.end() ? -1 : static_cast<int>(p->second)});
    }
    return out;
}

// The first transition whose conditions hold: the any-state ones of the machines the layer is in
// (outermost first), then the current state's own. One into the current state never fires, and a
// trigger it tests is used up.
int Animator::TakeTransition(Layer& layer) {
    auto take = [&](const std::vector<RuntimeTransition>& transitions) {
        for (const auto& t : transitions) {
            if (t.target < 0 || t.target == layer.current) continue;
            // A transition with no conditions passes at once, as all_of is true for an empty list.
            if (!std::all_of(t.conditions.begin(), t.conditions.end(), [&](const RuntimeCondition& c) { return Holds(c); })) continue;
            // Triggers are cleared only once the whole transition holds, so a failed one leaves
            // them set for the next candidate. Later layers in the same step already see them
            // cleared. The index is valid here, because Holds rejects -1.
            for (const auto& c : t.conditions) {
                Parameter& p = _parameters[static_cast<std::size_t>(c.parameter)];
                if (p.type == AnimatorControllerParameterType::Trigger) p.boolValue = false;
            }
            return t.target;
        }
        return -1;
    };
    const RuntimeState& current = layer.states[static_cast<std::size_t>(layer.current)];
    for (int m : current.machines) {
        if (const int target = take(layer.machines[static_cast<std::size_t>(m)].anyState); target >= 0) return target;
    }
    return take(current.transitions);
}

// If and IfNot apply to bools and triggers only, the other modes to numbers only; a mismatched
// pair is false, even for IfNot.
bool Animator::Holds(const RuntimeCondition& c) const {
    using Mode = AnimatorCondition::Mode;
    if (c.parameter < 0) return false;
    const AnimatorCondition& condition = *c.condition;
    const Parameter& p = _parameters[static_cast<std::size_t>(c.parameter)];
    if (p.type == AnimatorControllerParameterType::Bool || p.type == AnimatorControllerParameterType::Trigger) {
        if (condition.mode == Mode::If) return p.boolValue;
        if (condition.mode == Mode::IfNot) return !p.boolValue;
        return false;
    }
    const float value = p.type == AnimatorControllerParameterType::Int ? static_cast<float>(p.intValue) : p.floatValue;
    switch (condition.mode) {
        case Mode::Greater: return value > condition.threshold;
        case Mode::Less: return value < condition.threshold;
        // Equality is for Int parameters only, with the threshold cut towards zero: 2.9 compares
        // as 2. On a Float both this and NotEqual are false.
        case Mode::Equals: return p.type == AnimatorControllerParameterType::Int && p.intValue == static_cast<int>(condition.threshold);
        case Mode::NotEqual: return p.type == AnimatorControllerParameterType::Int && p.intValue != static_cast<int>(condition.threshold);
        default: return false;
    }
}

void Animator::Update() { Step(Time::DeltaTime()); }

void Animator::ReadFields(const nlohmann::json& fields, TemplateReader& reader) {
    Behaviour::ReadFields(fields, reader);
    std::string path;
    // A missing or empty path leaves the present controller alone. A path that fails to load is
    // logged and then sets null, which empties the animator.
    if (reader.Read(fields, "controller", path) && !path.empty()) {
        auto controller = Resources::Load<AnimatorController>(path);
        if (!controller) reader.LogError("no animator controller at '" + path + "'");
        SetRuntimeAnimatorController(std::move(controller));
    }
}

}  // namespace Engine
