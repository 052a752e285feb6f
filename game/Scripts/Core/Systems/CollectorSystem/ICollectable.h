#pragma once

#include <glm/vec3.hpp>

#include "Engine/Tweening/Tween.h"
#include "World/IActor.h"

namespace Engine {
class Transform;
}

namespace Geartide {

// A pickup lying in the station that flies to a collector and is credited when it lands.
class ICollectable : public virtual Brannock::IActor {
public:
    // Flying to a collector.
    virtual bool IsInProgress() const = 0;
    virtual glm::vec3 Position() const = 0;
    // Starts the flight and answers its tween; in progress from now on.
    virtual Engine::Tween Send(Engine::Transform* target) = 0;
    // Credits what it carries and leaves the world.
    virtual void Apply() = 0;
};

}  // namespace Geartide
