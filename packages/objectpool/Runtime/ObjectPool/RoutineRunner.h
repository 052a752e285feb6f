#pragma once

#include "Engine/Scene/RoutineBehaviour.h"

namespace Brannock::ObjectPool {

// An empty script component whose only use is to run timed routines (a pool's, on its root).
class RoutineRunner final : public Engine::RoutineBehaviour {
    ENGINE_COMPONENT(RoutineRunner)

public:
    RoutineRunner() = default;
    RoutineRunner(const RoutineRunner& other) : Engine::RoutineBehaviour(other) {}
};

}  // namespace Brannock::ObjectPool
