#pragma once

#include "World/IActor.h"

namespace Engine {
class Transform;
}

namespace Brannock {

// An actor with a place in the scene.
class IWorldActor : public virtual IActor {
public:
    virtual Engine::Transform* Transform() const = 0;
};

}  // namespace Brannock
