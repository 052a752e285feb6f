#pragma once

#include "VibrationFeedback/HapticType.h"
#include "World/Actor.h"

namespace Geartide::Core::Systems {

// A haptic that repeats while it is in the world: once when it joins, then every `delay` seconds of
// world time. Its owner (a pad the player pays into or repairs on) adds it and takes it out.
class VibrationActor : public Brannock::Actor {
public:
    VibrationActor(Brannock::HapticType type, float delay) : _type(type), _delay(delay) {}

    Engine::Task<void> OnInit(Brannock::IWorld& world) override;
    // Adds the frame time; pulses and starts again from 0 once the delay is reached.
    void Tick(float deltaTime);

    Brannock::HapticType Type() const { return _type; }

private:
    Brannock::HapticType _type;
    float _delay;
    float _reloadTime = 0;
};

}  // namespace Geartide::Core::Systems
