#include "Scripts/Sounds/SoundTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Scripts/Services/ServiceTypes.h"
#include "Scripts/Sounds/SoundService.h"

namespace Brannock {

void RegisterSoundTypes() {
    Geartide::Tools::RegisterServiceTypes();
    Engine::TypeRegistry::Register<Geartide::Tools::Service, SoundService>("SoundService", "Brannock.SoundService");
}

}  // namespace Brannock
