#pragma once

#include "Engine/Async/Task.h"

namespace Brannock {

class IWorld;

// Anything that lives in a world. Derive from it virtually: an actor usually implements several
// actor interfaces (IUpdate, IFixedUpdate...), and they must share one IActor so that the world and
// the systems see one identity.
class IActor {
public:
    virtual ~IActor() = default;

    // Runs before any system sees the actor; the world lists the actor once this task completes.
    virtual Engine::Task<void> Init(IWorld& world) = 0;
};

}  // namespace Brannock
