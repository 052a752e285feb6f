/*
 * Wires the game into a host: registers its types, hands the host to each service's Install, and
 * in a debug build adds the cheat service to the debug console.
 */
#include "GameSetup.h"

#include "Engine/Core/Debug.h"
#include "EngineExtensions/Screen/ScreenUtility.h"
#include "FxManager/FxManager.h"
#include "MainThreadHelper/MainThreadHelper.h"
#include "Scripts/GameTypes.h"
#include "Scripts/Pool/GamePools.h"
#include "Scripts/Sounds/SoundResources.h"
#include "Scripts/Tools/CheatService.h"
#include "Scripts/Utility/GlobalEventHandlers.h"
#include "UIFramework/Manager/InputManager/InputManager.h"
#include "UIFramework/Recycler/Recycler.h"
#include "VibrationFeedback/Vibrator.h"
#include "World/EngineEventsListener.h"

namespace Geartide::App {

// A session calls this for each opening's new host, after the run clock and status reporter are
// made and before the script's steps are installed and the host boots.
void InstallGame(Engine::Host& host) {
    // Takes no host, yet runs again at each opening in the same process, so it has to bear
    // repeated calls.
    Geartide::RegisterTypes();
    Brannock::Vibrator::Install(host);
    Brannock::EngineEventsListener::Install(host);
    Brannock::MainThreadHelper::Install(host);
    Brannock::ScreenUtility::Install(host);
    Brannock::UI::InputManager::Install(host);
    Brannock::UI::Recycler::Install(host);
    Geartide::GamePools::Install(host);
    Brannock::SoundResources::Install(host);
    FxManager::Install(host);
    Geartide::Utility::GlobalEventHandlers::Install(host);
    // Development builds: the debug console's first command makes the debug options.
    if (Engine::Debug::IsDebugBuild()) Geartide::Tools::CheatService::ShowInDebugConsole();
}

}  // namespace Geartide::App
