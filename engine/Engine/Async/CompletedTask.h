#pragma once

#include "Engine/Async/Task.h"

namespace Engine::Tasks {

// A finished task, one state shared by all its copies: a default Task<void> makes a new state each
// time, which hot paths that finish at once (an actor's start, an add to the world) can do without.
Task<void> Completed();

}  // namespace Engine::Tasks
