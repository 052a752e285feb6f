#pragma once

#include "World/IActor.h"

namespace Geartide {

// An actor that the UpdateSystem calls on world time every unpaused fixed step.
class IFixedUpdate : public virtual Brannock::IActor {
public:
    virtual void ManualFixedUpdate(float fixedDeltaTime) = 0;
};

}  // namespace Geartide
