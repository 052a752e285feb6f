#include "GameSetup.h"

#include "Engine/EngineTypes.h"
#include "EngineExtensions/Screen/ScreenUtility.h"
#include "MainThreadHelper/MainThreadHelper.h"
#include "World/EngineEventsListener.h"

namespace Geartide::App {

void InstallGame(Engine::Host& host) {
    Engine::RegisterTypes();
    Brannock::EngineEventsListener::Install(host);
    Brannock::MainThreadHelper::Install(host);
    Brannock::ScreenUtility::Install(host);
}

}  // namespace Geartide::App
