/*
 * Chains a delay and a caller's action into one task; an empty action fails it only after the
 * delay.
 */
#include "Scripts/Extensions/DelayedTask.h"

#include <stdexcept>

#include "Engine/Async/Tasks.h"

namespace Geartide {

Engine::Task<void> DelayedTask::Run(float delay, std::function<Engine::Task<void>()> action) {
    co_await Engine::Tasks::DelaySeconds(delay, Engine::DelayType::DeltaTime);
    if (!action) throw std::invalid_argument("DelayedTask.Run needs an action.");
    co_await action();
}

}  // namespace Geartide
