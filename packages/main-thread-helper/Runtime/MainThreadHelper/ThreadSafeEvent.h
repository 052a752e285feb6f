#pragma once

#include "Engine/Core/Event.h"

namespace Brannock {

// Handlers can be added and removed from any thread; a raise runs them on the raising thread.
// Work that must reach the main thread goes through MainThreadHelper::Run.
template <class... Args>
using ThreadSafeEvent = Engine::BasicEvent<Engine::EventPolicy::Locked, Args...>;

}  // namespace Brannock
