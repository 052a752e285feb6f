#pragma once

// The shipped services started on a test host with the window holders of the window tests in its
// scene, so the top bar's service takes the shipped "MainTopBar" under the UI scaler; the effect
// registry's pool and the sound catalogue are installed, so flights have particles and sounds play.

#include <string>

#include <gtest/gtest.h>

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Scene/Template.h"
#include "FxManager/FxManager.h"
#include "Scripts/Data/PlayerDataManager.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Sounds/AudiClipExtensions.h"
#include "Scripts/UI/Elements/MultiText.h"
#include "Scripts/UI/TopBar/MainTopBar.h"
#include "Scripts/UI/TopBar/TopBarService.h"
#include "Scripts/VFX/FlyingCurrency/CurrencyFlyFx.h"
#include "support/ShippedServicesHost.h"
#include "support/WindowsTestSupport.h"

namespace TopBarTests {

// A hundredth of a second a frame, so timings read to the frame.
constexpr float Step = 0.01f;

class TopBarTest : public ::testing::Test {
protected:
    TopBarTest() : host(Engine::TestHost::DefaultOptions(), true, true) {}

    void SetUp() override {
        WindowsTests::RegisterTestTypes();
        ASSERT_NO_FATAL_FAILURE(WindowsTests::InstantiateHolders(holders));
        host.StartServices();
        service = Geartide::Tools::Services::Get<Geartide::TopBarService>();
        ASSERT_NE(service, nullptr);
        bar = service->TopBar();
        ASSERT_NE(bar, nullptr);
        wallet = Geartide::Tools::Services::Get<Geartide::DataService>()->Player();
        ASSERT_NE(wallet, nullptr);
    }

    void Run(float seconds) { host.RunSeconds(seconds, Step); }
    static std::string TextOf(const Geartide::AnimatedCurrencyIndicator& entry) { return entry.Text()->Value(); }
    // The voices of a catalogue sound playing now.
    static std::size_t Voices(Brannock::SoundsNames sound) {
        auto clip = Extensions::AudiClipExtensions::GetClip(sound);
        return clip ? Engine::AudioMixer::VoicesOf(clip->Name()).size() : 0;
    }
    // Balances set without showing them.
    void Give(Geartide::Currency currency, int32_t amount) {
        wallet->Receive(amount, currency, Geartide::Analytics::GamePlacement::Setup, Geartide::CurrencyBarUpdateType::None,
                        false);
    }

    TestSupport::ShippedServicesHost host;
    Engine::SceneObject* holders = nullptr;
    Geartide::TopBarService* service = nullptr;
    Geartide::MainTopBar* bar = nullptr;
    Geartide::Data::PlayerDataManager* wallet = nullptr;
};

}  // namespace TopBarTests
