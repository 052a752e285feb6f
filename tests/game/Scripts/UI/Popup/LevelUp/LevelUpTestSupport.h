#pragma once

// The shipped services with the window holders in the scene, so that the level-up popup opens as
// in the game: the host's registration chain, the shipped levels, top bar and popup template.
// Shared by the tests of the level-up service and of its popup.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "AssetManager/Progresses.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Testing/TestHost.h"
#include "GameSetup.h"
#include "Scripts/Ads/Service/AdsService.h"
#include "Scripts/Data/PlayerDataManager.h"
#include "Scripts/GameTypes.h"
#include "Scripts/LevelUp/LevelUpService.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/ITutorialService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/UI/Buttons/BaseUiButton.h"
#include "Scripts/UI/Buttons/GetOrNoButtonView.h"
#include "Scripts/UI/Popup/LevelUp/LevelUpPopup.h"
#include "Scripts/UI/UIFlow/PopupManager.h"
#include "Scripts/UI/UIFlow/WindowsHolders.h"
#include "support/TypeRegistration.h"

namespace LevelUpTests {

using namespace Geartide;

// Rewarded adverts that answer as the test says, at once.
class ScriptedAds : public Geartide::Ads::AdsService {
public:
    Engine::Task<void> OnRegistered(Brannock::Progresses&) override { co_return; }
    Engine::Task<bool> ShowRewardWithMessage(Geartide::Ads::RewardAdsPlacement placement, Engine::Transform* anchor) override {
        placements.push_back(placement);
        anchors.push_back(anchor);
        return Engine::Task<bool>::FromResult(watched);
    }
    bool watched = true;
    std::vector<Geartide::Ads::RewardAdsPlacement> placements;
    std::vector<Engine::Transform*> anchors;
};

// A tutorial that runs and writes down what it highlights.
class RunningTutorial : public Tools::Service, public Geartide::Tutorials::ITutorialService {
public:
    Engine::Task<void> OnRegistered(Brannock::Progresses&) override { co_return; }
    bool IsRunning() const override { return true; }
    void Highlight(const std::vector<Engine::Component*>& components) override {
        for (auto* component : components) highlighted.push_back(component);
    }
    void Unhighlight(Engine::Component& component) override { unhighlighted.push_back(&component); }
    std::vector<Engine::Component*> highlighted, unhighlighted;
};

// The host set up as the game's, on the scene of its cameras and window holders ("Main", which
// the splash loads), with the shipped services started.
struct GameHost : Engine::TestHost {
    GameHost() {
        TestSupport::RegisterTypes(&Geartide::RegisterTypes);
        App::InstallGame(*this);
        // After a first scene, as the splash is: the screen's hooks run once the first has loaded.
        BootEmpty();
        Scenes().LoadSceneImmediate("Main", true);
    }
    void StartServices() {
        Brannock::Progresses progresses;
        auto init = Tools::Services::Init(progresses);
        RunUntil([&] { return init.IsCompleted(); }, 60);
        init.Result();
    }
};

class LevelUpTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(WindowsHolders::Instance(), nullptr);
        host.StartServices();
        auto* data = Tools::Services::Get<DataService>();
        ASSERT_NE(data, nullptr);
        player = data->Player();
        service = Tools::Services::Get<LevelUpService>();
        ASSERT_NE(service, nullptr) << "the services config starts the level-up service";
        opened = Popup::OpenStarted.Subscribe([this](Popup* popup) { openings += dynamic_cast<LevelUpPopup*>(popup) != nullptr; });
        hidden = Popup::CloseCompleted.Subscribe([this](Popup* popup) { closings += dynamic_cast<LevelUpPopup*>(popup) != nullptr; });
    }

    // The level-up popup while it is open and shown; null otherwise.
    static LevelUpPopup* Shown() {
        auto* popup = PopupManager::GetPopup<LevelUpPopup>();
        return popup && popup->GetSceneObject()->ActiveInHierarchy() && PopupManager::IsTop<LevelUpPopup>() ? popup
                                                                                                            : nullptr;
    }
    bool WaitShown(int frames = 120) {
        return host.RunUntil([] { return Shown() != nullptr; }, frames);
    }
    // Until the popup open now has hidden.
    bool WaitClosed(int frames = 300) {
        const int closed = closings;
        return host.RunUntil([&] { return closings > closed; }, frames);
    }
    // Presses the plain take button once it has come out.
    bool Take() {
        LevelUpPopup* popup = Shown();
        if (!popup) return false;
        auto* buttons = popup->GetOrNoButton();
        if (!host.RunUntil([&] { return buttons->NoButton()->GetSceneObject()->ActiveSelf(); }, 300)) return false;
        buttons->NoButton()->OnClick();
        return true;
    }
    void Experience(int32_t amount) {
        player->Receive(amount, Currency::Experience, Analytics::GamePlacement::Marker, CurrencyBarUpdateType::None, false);
    }

    template <class T>
    static void Register(T& service) {
        Tools::Services::RegisterService(service);
    }
    // Answers the lookups of the ads service, in place of the shipped one.
    static void Register(ScriptedAds& ads) {
        if (Tools::Services::IsServiceRegistered<Ads::AdsService>()) Tools::Services::UnregisterService<Ads::AdsService>();
        Tools::Services::RegisterServiceAs<Ads::AdsService>(ads);
    }

    GameHost host;
    Data::PlayerDataManager* player = nullptr;
    LevelUpService* service = nullptr;
    int openings = 0, closings = 0;
    Engine::ScopedSubscription opened, hidden;
};

}  // namespace LevelUpTests
