/*
 * Pulses once on joining the world, then counts frame time up to the delay.
 */
#include "Scripts/Core/Systems/VibrationSystem/VibrationActor.h"

#include "Scripts/Managers/VibrationManager.h"

namespace Geartide::Core::Systems {

Engine::Task<void> VibrationActor::OnInit(Brannock::IWorld& world) {
    _reloadTime = 0;
    Managers::VibrationManager::Vibrate(_type);
    return Actor::OnInit(world);
}

void VibrationActor::Tick(float deltaTime) {
    _reloadTime += deltaTime;
    if (_reloadTime < _delay) return;
    // Time past the delay is dropped: with a delay of 0.5 and ticks of 0.2, pulses come every 0.6.
    _reloadTime = 0;
    Managers::VibrationManager::Vibrate(_type);
}

}  // namespace Geartide::Core::Systems
