/*
 * Registers the sound service under its base service type, along with the camera follower and
 * ambient zone components, after first registering the general service types that the sound
 * service builds on.
 */
#include "Scripts/Sounds/SoundTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Scripts/Services/ServiceTypes.h"
#include "Scripts/Sounds/AmbientZone.h"
#include "Scripts/Sounds/CameraSoundFollower.h"
#include "Scripts/Sounds/SoundService.h"

namespace Brannock {

void RegisterSoundTypes() {
    Geartide::Tools::RegisterServiceTypes();
    Engine::TypeRegistry::Register<Geartide::Tools::Service, SoundService>("SoundService", "Brannock.SoundService");
    ENGINE_REGISTER_COMPONENT(Brannock::Systems::CameraSoundFollower);
    ENGINE_REGISTER_COMPONENT(Brannock::UI::Sounds::AmbientZone);
}

}  // namespace Brannock
