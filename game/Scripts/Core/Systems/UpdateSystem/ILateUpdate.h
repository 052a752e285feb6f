#pragma once

#include "World/IActor.h"

namespace Geartide {

// An actor that the UpdateSystem calls on world time every unpaused late frame.
class ILateUpdate : public virtual Brannock::IActor {
public:
    virtual void ManualLateUpdate(float deltaTime) = 0;
};

}  // namespace Geartide
