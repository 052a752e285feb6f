#pragma once

#include "World/IActor.h"

namespace Geartide {

// An actor that the UpdateSystem calls on world time every unpaused frame.
class IUpdate : public virtual Brannock::IActor {
public:
    virtual void ManualUpdate(float deltaTime) = 0;
};

}  // namespace Geartide
