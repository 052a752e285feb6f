#include "GameSetup.h"

#include "World/EngineEventsListener.h"

namespace Geartide::App {

void InstallGame(Engine::Host& host) { Brannock::EngineEventsListener::Install(host); }

}  // namespace Geartide::App
