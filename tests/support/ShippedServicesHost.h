#pragma once

#include <utility>

#include "AssetManager/Progresses.h"
#include "Engine/RemoteContent/ContentSystem.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Testing/TestHost.h"
#include "EngineExtensions/Screen/ScreenUtility.h"
#include "FxManager/FxManager.h"
#include "MainThreadHelper/MainThreadHelper.h"
#include "Scripts/GameTypes.h"
#include "Scripts/Pool/GamePools.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Sounds/SoundResources.h"
#include "UIFramework/Manager/InputManager/InputManager.h"
#include "UIFramework/Recycler/Recycler.h"
#include "World/EngineEventsListener.h"
#include "support/TypeRegistration.h"
#include "game/Scripts/OpeningTutorialPlayed.h"

namespace TestSupport {

// A booted host with the game's whole registration chain, so every service the shipped services
// config names is known, and the game's pools, which the top bar's service takes its bar from, as
// the host's set-up has them; with the station's start-up hooks (the engine-events listener that
// ticks worlds, the sound catalogue, the UI's input loop, recycler and screen watch, which the
// in-game page needs) and the effect registry with its pool (particles of flying currency and world
// effects) when asked; and with "Main", the scene of the cameras and the window holders that the
// splash loads, when popups are to open.
struct ShippedServicesHost : Engine::TestHost {
    explicit ShippedServicesHost(Engine::HostOptions options = DefaultOptions(), bool stationHooks = false,
                                 bool effects = false, bool windows = false)
        : TestHost(std::move(options)) {
        RegisterTypes(&Geartide::RegisterTypes);
        Geartide::GamePools::Install(*this);
        if (stationHooks) {
            Brannock::SoundResources::Install(*this);
            Brannock::EngineEventsListener::Install(*this);
            Brannock::MainThreadHelper::Install(*this);
            Brannock::ScreenUtility::Install(*this);
            Brannock::UI::InputManager::Install(*this);
            Brannock::UI::Recycler::Install(*this);
        }
        if (stationHooks || effects) FxManager::Install(*this);
        // The screen's size reaches the UI's scaler through these hooks, once a first scene is in.
        if (windows && !stationHooks) Brannock::ScreenUtility::Install(*this);
        BootEmpty();
        if (windows) Scenes().LoadSceneImmediate("Main", true);
    }

    // The main scene beside the test's own, as the splash loads it: the window holders (so the
    // core's start opens the in-game page), the UI cameras and the event system. The test's scene
    // stays the active one. A load that fails throws.
    void LoadMainScene() {
        auto& scenes = Engine::SceneManager::Current();
        if (scenes.GetSceneByName("Main")) return;
        auto load = scenes.LoadSceneAsync("Main", true);
        RunUntil([&] { return load.IsCompleted(); }, 60);
        load.Result();
    }

    // Starts the shipped services and waits for them, as for a player who has played the tutorials
    // unless asked otherwise; a failed start throws.
    void StartServices(bool tutorialsPlayed = true) {
        if (tutorialsPlayed) SaveTutorialsPlayed();
        Brannock::Progresses progresses;
        auto init = Geartide::Tools::Services::Init(progresses);
        RunUntil([&] { return init.IsCompleted(); }, 60);
        init.Result();
    }

    // A new copy of the shipped location template; null when it cannot be made.
    Engine::SceneObject* InstantiateLocation() {
        auto handle = Engine::RemoteContent::ContentSystem::InstantiateAsync(std::string("Core/Location/Location 1"));
        RunFrames(1);
        return handle.Result() ? handle.Result().Get() : nullptr;
    }
};

}  // namespace TestSupport
