#include "GameSetup.h"

#include "Engine/Core/EngineTypes.h"
#include "EngineExtensions/Screen/ScreenUtility.h"
#include "Engine/UI/UIPlatformTypes.h"
#include "MainThreadHelper/MainThreadHelper.h"
#include "UIFramework/Manager/InputManager/InputManager.h"
#include "UIFramework/Recycler/Recycler.h"
#include "UIFramework/UIFrameworkTypes.h"
#include "World/EngineEventsListener.h"

namespace Geartide::App {

void InstallGame(Engine::Host& host) {
    Engine::RegisterTypes();
    Engine::RegisterUIPlatformTypes();
    Brannock::UI::RegisterTypes();
    Brannock::EngineEventsListener::Install(host);
    Brannock::MainThreadHelper::Install(host);
    Brannock::ScreenUtility::Install(host);
    Brannock::UI::InputManager::Install(host);
    Brannock::UI::Recycler::Install(host);
}

}  // namespace Geartide::App
