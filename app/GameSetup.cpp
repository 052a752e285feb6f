#include "GameSetup.h"

#include "Engine/EngineTypes.h"
#include "World/EngineEventsListener.h"

namespace Geartide::App {

void InstallGame(Engine::Host& host) {
    Engine::RegisterTypes();
    Brannock::EngineEventsListener::Install(host);
}

}  // namespace Geartide::App
