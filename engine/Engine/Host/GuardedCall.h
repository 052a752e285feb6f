#pragma once

#include <exception>

#include "Engine/Core/Debug.h"

namespace Engine {

// Runs one piece of the loop's work (a startup hook, a runner, a posted action, a resumed awaiter):
// what it throws is logged and goes no further, so the rest of the pass still runs.
template <class F>
void GuardedCall(F&& work) {
    try {
        work();
    } catch (const std::exception& e) {
        Debug::LogException(e);
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
}

}  // namespace Engine
