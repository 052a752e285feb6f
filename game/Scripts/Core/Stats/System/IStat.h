#pragma once

#include "World/IActor.h"

namespace Geartide {

class MainCharacterController;

// A bonus in the world that acts on every player character while it is there.
class IStat : public virtual Brannock::IActor {
public:
    virtual void ApplyEffect(MainCharacterController& character) = 0;
    virtual void RemoveEffect(MainCharacterController& character) = 0;
};

}  // namespace Geartide
