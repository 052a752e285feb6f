#pragma once

#include <glm/vec3.hpp>

#include "World/IActor.h"

namespace Geartide {

class GameResource;

// A pile that money is dropped on and that the player collects, as a machine pays into it.
class ICashPile : public virtual Brannock::IActor {
public:
    ~ICashPile() override = default;

    // Throws the money onto the pile; `from` is the payer's position.
    virtual void DropMoney(const glm::vec3& from, const GameResource& reward) = 0;
};

}  // namespace Geartide
