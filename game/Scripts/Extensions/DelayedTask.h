#pragma once

#include <functional>

#include "Engine/Async/Task.h"

namespace Geartide {

class DelayedTask {
public:
    DelayedTask() = delete;

    // Waits delay seconds of the engine's scaled time (the world's factor does not count), then
    // runs action and completes with it. A failure of the wait or of action fails the task.
    static Engine::Task<void> Run(float delay, std::function<Engine::Task<void>()> action);
};

}  // namespace Geartide
