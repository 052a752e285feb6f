// The consent platform's and the ad mediation's stand-ins answer as a device would: after their
// delays, from their settings, remembering the user's banner answer in the preferences.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "AdMediation/AdMediation.h"
#include "ConsentPlatform/ConsentPlatform.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Engine/Testing/TestHost.h"
#include "support/TempFolder.h"

namespace {

using Sdk::ConsentPlatform;

// Both passes use the same data folder but a new host each, so only what was stored can carry the
// answer over. The first launch has to ask and reports the service as not consented; the second
// does not ask and reports it as consented.
TEST(ConsentPlatformTest, ItIsReadyAfterItsDelayAndAsksForTheBannerUntilTheUserAnsweredIt) {
    TestSupport::TempFolder data("consent-platform");
    for (int launch = 0; launch < 2; ++launch) {
        SCOPED_TRACE(launch == 0 ? "first launch" : "second launch");
        Engine::TestHost host(data.DataOptions());
        host.BootEmpty();
        ConsentPlatform::Settings settings;
        settings.initializationDelay = 0.5f;
        settings.collectConsent = true;
        settings.services = {{"S1", "AppLovin"}};
        ConsentPlatform::Configure(settings);
        ConsentPlatform& cmp = ConsentPlatform::Instance();
        cmp.SetRulesetId("rules");
        std::optional<ConsentPlatform::ReadyStatus> ready;
        cmp.Initialize([&](const ConsentPlatform::ReadyStatus& status) { ready = status; }, [](const std::string&) {});
        // 0.45 s is just short of the 0.5 s delay, and the 0.1 s below passes it.
        host.RunSeconds(0.45f);
        EXPECT_FALSE(ready);
        EXPECT_FALSE(cmp.IsInitialized());
        host.RunSeconds(0.1f);
        ASSERT_TRUE(ready);
        EXPECT_EQ(ready->shouldCollectConsent, launch == 0);
        ASSERT_EQ(ready->consents.size(), 1u);
        EXPECT_EQ(ready->consents[0].status, launch == 1) << "what the user answered";
        if (launch == 0) {
            std::optional<ConsentPlatform::UserResponse> answer;
            cmp.ShowFirstLayer([&](const ConsentPlatform::UserResponse& r) { answer = r; });
            // Time alone must not close the banner or answer it.
            host.RunSeconds(5);
            EXPECT_TRUE(cmp.IsFirstLayerShown()) << "the banner waits for the user";
            // The callback runs inside this call: the answer is checked next, with no frame in
            // between. A second call finds no banner and returns false.
            EXPECT_TRUE(cmp.AnswerFirstLayer(true));
            ASSERT_TRUE(answer);
            EXPECT_TRUE(answer->acceptedAll);
            EXPECT_FALSE(cmp.AnswerFirstLayer(true)) << "no banner is up any more";
        }
    }
}

// An initialisation can fail for two reasons, and each pass has one of them. Either way the
// failure callback must bring a message, and the ready callback must not run.
TEST(ConsentPlatformTest, AnInitialisationWithoutRulesOrWithAConfiguredErrorFails) {
    for (const char* error : {"", "No network."}) {
        SCOPED_TRACE(error);
        Engine::TestHost host;
        host.BootEmpty();
        ConsentPlatform::Settings settings;
        settings.initializationError = error;
        ConsentPlatform::Configure(settings);
        // Rules are set when an error is configured, so that the error alone can fail that pass.
        if (*error) ConsentPlatform::Instance().SetRulesetId("rules");
        std::string failure;
        ConsentPlatform::Instance().Initialize([](const ConsentPlatform::ReadyStatus&) { ADD_FAILURE() << "ready"; },
                                               [&](const std::string& message) { failure = message; });
        host.RunSeconds(1);
        EXPECT_FALSE(failure.empty());
        EXPECT_FALSE(ConsentPlatform::Instance().IsInitialized());
    }
}

// The country code arrives only with the initialisation event, so a filled string shows that the
// event was raised.
TEST(AdMediationTest, ItReportsItsInitialisationAfterItsDelayAndKeepsThePrivacyFlags) {
    Engine::TestHost host;
    host.BootEmpty();
    Sdk::AdMediation::Configure({.initializationDelay = 0.3f, .countryCode = "FR"});
    Sdk::AdMediation& sdk = Sdk::AdMediation::Instance();
    std::string country;
    Engine::ScopedSubscription initialized =
        sdk.onSdkInitialized.Subscribe([&](const Sdk::AdMediation::SdkConfiguration& c) { country = c.countryCode; });
    sdk.InitializeSdk();
    // A repeated call while the first is still running must neither fail nor put the answer off.
    sdk.InitializeSdk();
    // 0.25 s is short of the 0.3 s delay, and the 0.1 s below goes past it.
    host.RunSeconds(0.25f);
    EXPECT_TRUE(country.empty());
    host.RunSeconds(0.1f);
    EXPECT_EQ(country, "FR");
    EXPECT_FALSE(sdk.HasUserConsent());
    // Consent reads as false until it is set. The debugger's line then has to show both flags as
    // they were set here.
    sdk.SetHasUserConsent(true);
    sdk.SetDoNotSell(false);
    sdk.ShowMediationDebugger();
    EXPECT_TRUE(host.HasLog("[AdMediation] Mediation debugger: initialised yes, user consent true, do not sell false"));
}

}  // namespace
