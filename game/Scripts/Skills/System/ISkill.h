#pragma once

#include "World/IActor.h"

namespace Geartide {

class MainCharacterController;

namespace Skills {

// A bought special skill in the world: it changes the player character directly.
class ISkill : public virtual Brannock::IActor {
public:
    // Sets the character's value to the skill's; applying twice changes nothing more.
    virtual void ApplyEffect(MainCharacterController& character) = 0;
};

}  // namespace Skills
}  // namespace Geartide
