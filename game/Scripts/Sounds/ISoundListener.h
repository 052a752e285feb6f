#pragma once

#include <glm/vec3.hpp>

#include "World/IActor.h"

namespace Brannock::Systems {

// A world actor that can carry the audio listener: the sound system moves the listener to it.
class ISoundListener : public virtual IActor {
public:
    virtual glm::vec3 Position() const = 0;
    // Finds where the listener belongs this frame.
    virtual void UpdatePosition() = 0;
};

}  // namespace Brannock::Systems
