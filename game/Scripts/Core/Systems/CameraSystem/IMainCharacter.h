#pragma once

#include "Engine/Core/Event.h"
#include "Scripts/Core/Input/InputData.h"
#include "World/IActor.h"

namespace Geartide::Core::Systems::CameraSystem {

// The player character as the camera work sees it: an actor on the character's object that passes
// on every joystick record it handles. Camera volumes push their camera for an object that carries
// one; the camera-work system ends interruptible shots on its presses.
class IMainCharacter : public virtual Brannock::IActor {
public:
    virtual Engine::Event<const InputData&>& JoystickInput() = 0;
};

}  // namespace Geartide::Core::Systems::CameraSystem
