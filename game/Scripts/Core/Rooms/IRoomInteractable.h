#pragma once

#include <string>

#include "World/IActor.h"

namespace Geartide {

// A place agents use inside a room view (a chair, a vending machine, a wander area) as the view
// sees it: it learns the id of the room it stands in before it joins the world.
class IRoomInteractable : public virtual Brannock::IActor {
public:
    virtual void SetId(const std::string& roomId) = 0;
};

}  // namespace Geartide
