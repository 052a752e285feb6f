#pragma once

#include <glm/vec3.hpp>

#include "World/IActor.h"

namespace Geartide {

class GameResource;

// A bundle of money that is thrown to a point on the floor; the tips a client leaves are these.
class ICashView : public virtual Brannock::IActor {
public:
    ~ICashView() override = default;

    virtual void SetData(const GameResource& resource) = 0;
    // Throws the bundle from where it is to the target.
    virtual void Drop(const glm::vec3& target) = 0;
};

}  // namespace Geartide
