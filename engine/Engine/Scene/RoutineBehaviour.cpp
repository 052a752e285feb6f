/*
 * Starts routines, keeps the running ones in a list and stops them when their object can no longer
 * run them. A successful start marks the shared state as started and records this behaviour as its
 * host; StopRun compares that host, so a run of another behaviour is left alone. OnDisable (when
 * the object can't run routines), OnDestroy and the destructor all lead to StopAllRoutines.
 */
#include "Engine/Scene/RoutineBehaviour.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "Engine/Core/Debug.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

RoutineBehaviour::~RoutineBehaviour() { StopAllRoutines(); }

RoutineHandle RoutineBehaviour::StartRoutine(Routine routine) {
    auto state = routine._state;
    if (!state) throw std::invalid_argument("StartRoutine: the routine is empty.");
    if (state->started) throw std::logic_error("StartRoutine: the routine has already been started.");
    if (!CanRunRoutines()) {
        SceneObject* owner = GetSceneObject();
        Debug::LogError("The routine can't be started: the object '" + (owner ? owner->Name() : std::string()) +
                            "' is not active.",
                        this);
        return {};
    }
    state->started = true;
    state->host = this;
    // Host and list entry are in place before the first Resume, so a routine that stops itself
    // before its first wait passes the host check in StopRun.
    _routines.push_back(state);
    state->Resume();
    return RoutineHandle(std::move(state));
}

void RoutineBehaviour::StopRoutine(const RoutineHandle& run) { StopRun(run._state); }

void RoutineBehaviour::StopRoutine(const Routine& routine) { StopRun(routine._state); }

bool RoutineBehaviour::CanRunRoutines() const {
    SceneObject* owner = GetSceneObject();
    return !IsDestroyed() && owner && owner->ActiveInHierarchy();
}

void RoutineBehaviour::StopRun(const std::shared_ptr<detail::RoutineState>& state) {
    if (!state || state->host != this) return;
    state->Stop();
}

void RoutineBehaviour::StopAllRoutines() {
    // Runs started while these end (by the routines' own clean-up) stay.
    auto runs = std::move(_routines);
    _routines.clear();
    // The loop walks a local list, so Forget or StartRoutine called meanwhile changes only
    // _routines.
    for (auto& run : runs) {
        run->host = nullptr;
        run->Stop();
    }
}

void RoutineBehaviour::Forget(detail::RoutineState& state) {
    std::erase_if(_routines, [&](const auto& s) { return s.get() == &state; });
}

void RoutineBehaviour::OnDisable() {
    if (!CanRunRoutines()) StopAllRoutines();
}

void RoutineBehaviour::OnDestroy() { StopAllRoutines(); }

}  // namespace Engine
