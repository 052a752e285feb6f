#pragma once

#include <memory>
#include <vector>

#include "Engine/Async/Routine.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {

// A behaviour that hosts timed routines. Its routines stop when the component is destroyed or
// its object stops being active in the hierarchy (at once while the component is enabled; for a
// disabled component, before they would next resume); disabling only the component leaves them
// running. Subclasses that override OnDisable or OnDestroy call this class's version.
class RoutineBehaviour : public Behaviour, public IRoutineHost {
public:
    ~RoutineBehaviour() override;

    // Runs the routine at once up to its first wait and returns its run. On an object that is not
    // active in the hierarchy (or a destroyed component) the start is refused with a logged error
    // and an empty handle. Throws std::invalid_argument for an empty routine and std::logic_error
    // for one that was already started.
    RoutineHandle StartRoutine(Routine routine);
    // Stops a run of this behaviour; empty handles, other behaviours' runs and ended runs are ignored.
    void StopRoutine(const RoutineHandle& run);
    void StopRoutine(const Routine& routine);
    void StopAllRoutines();

    std::size_t RunningRoutineCount() const { return _routines.size(); }

protected:
    RoutineBehaviour() = default;
    // A copy starts without routines.
    RoutineBehaviour(const RoutineBehaviour& other) : Behaviour(other) {}

    void OnDisable() override;
    void OnDestroy() override;

private:
    bool CanRunRoutines() const override;
    void StopRun(const std::shared_ptr<detail::RoutineState>& state);
    void Forget(detail::RoutineState& state) override;
    const Object* RoutineContext() const override { return this; }

    std::vector<std::shared_ptr<detail::RoutineState>> _routines;
};

}  // namespace Engine
