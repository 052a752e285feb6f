#pragma once

// The game booted as the host program boots it: its set-up on a test host, the consent platform's
// and the ad mediation's stand-ins configured for the run, then "Splash". Shared by the tests of
// the road from the launch picture to the running world.

#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "AdMediation/AdMediation.h"
#include "ConsentPlatform/ConsentPlatform.h"
#include "Engine/Core/Application.h"
#include "Engine/Host/SplashScreen.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Engine/Testing/TestHost.h"
#include "GameSetup.h"
#include "Scripts/Core/Run/WorldManager.h"
#include "Scripts/GameTypes.h"
#include "Scripts/UI/Page/LoadingPage.h"
#include "Scripts/UI/UIFlow/PageManager.h"
#include "UserConsentManager/GDPRWindowController.h"
#include "support/ScriptedInput.h"
#include "support/TypeRegistration.h"
#include "game/Scripts/OpeningTutorialPlayed.h"

namespace TestSupport {

// How the consent platform answers, whether the engine's splash is held at the start and whether
// the player has played the tutorials.
struct BootSetup {
    bool collectConsent = false;
    bool holdEngineSplash = false;
    bool tutorialsPlayed = true;
    std::optional<std::string> initializationError;
};

struct BootRun {
    using Setup = BootSetup;
    // Where a touch taps the GDPR window's accept button on the default 1080 × 1920 screen.
    static constexpr glm::vec2 AcceptTap{540, 480};

    explicit BootRun(Engine::HostOptions options = Engine::TestHost::DefaultOptions()) : host(std::move(options)) {
        TestSupport::RegisterTypes(&Geartide::RegisterTypes);
        Geartide::App::InstallGame(host);
    }

    // The stand-ins as the setup says, an earlier accept when asked, then the first scene.
    void Boot(const BootSetup& setup = BootSetup(), bool acceptedEarlier = false) {
        Sdk::ConsentPlatform::Settings cmp;
        cmp.initializationDelay = 0.5f;
        cmp.collectConsent = setup.collectConsent;
        cmp.services = {{"S1", "AppLovin"}, {"S2", "AppMetrica"}};
        if (setup.initializationError) cmp.initializationError = *setup.initializationError;
        Sdk::ConsentPlatform::Configure(cmp);
        Sdk::AdMediation::Settings ads;
        ads.initializationDelay = 0.3f;
        Sdk::AdMediation::Configure(ads);
        if (acceptedEarlier) {
            Engine::PlayerPrefs::SetInt("cons", 1);
            Engine::PlayerPrefs::Save();
        }
        if (setup.tutorialsPlayed) SaveTutorialsPlayed();
        if (setup.holdEngineSplash) Engine::SplashScreen::Begin();
        host.Boot("Splash");
    }

    Engine::Scene* SceneNamed(const char* name) { return host.Scenes().GetSceneByName(name); }
    bool MainIsActive() {
        auto* active = host.Scenes().GetActiveScene();
        return active && active->Name() == "Main";
    }
    Vantor::UserConsent::GDPRWindowController* Window() const {
        auto* object = Engine::SceneObject::Find("GDPRWindow(Clone)");
        return object ? object->GetComponent<Vantor::UserConsent::GDPRWindowController>() : nullptr;
    }
    Geartide::LoadingPage* Loading() const { return Geartide::PageManager::GetPage<Geartide::LoadingPage>(); }
    bool WorldStarted() const { return Geartide::WorldManager::CoreController() != nullptr; }

    bool RunUntil(const std::function<bool()>& until, float seconds) {
        return host.RunUntil(until, static_cast<int>(seconds * 60) + 1);
    }
    void TapAccept() { Tap(host, AcceptTap); }
    // Boots through the consent, tapping accept once the window shows, until the world starts.
    bool BootToWorld(float seconds = 20) {
        return RunUntil(
            [&] {
                if (Window()) TapAccept();
                return WorldStarted();
            },
            seconds);
    }

    Engine::TestHost host;
};

}  // namespace TestSupport
