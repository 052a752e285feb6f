#include "Engine/Physics/Physics.h"

namespace Engine {

Event<float>& Physics::Stepped() {
    static Event<float> stepped;
    return stepped;
}

void Physics::Simulate(float dt) {
    s_simulatedTime += dt;
    ++s_steps;
    Stepped().Raise(dt);
}

void Physics::Reset() {
    s_autoSimulation = true;
    s_simulatedTime = 0;
    s_steps = 0;
}

}  // namespace Engine
