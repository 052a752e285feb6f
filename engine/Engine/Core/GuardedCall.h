#pragma once

#include <exception>

#include "Engine/Core/Debug.h"

namespace Engine {

// Runs one piece of the loop's work (a startup hook, a runner, a posted action, a resumed awaiter,
// a behaviour's hook): what it throws is logged, with the object it concerns as context, and goes
// no further, so the rest of the pass still runs.
template <class F>
void GuardedCall(F&& work, const Object* context = nullptr) {
    try {
        work();
    } catch (const std::exception& e) {
        Debug::LogException(e, context);
    } catch (...) {
        Debug::LogException(std::current_exception(), context);
    }
}

}  // namespace Engine
