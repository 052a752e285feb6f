// The consent flow and the ad mediation's start on the road from "Splash": the GDPR window of a
// first launch and its accept button, a launch after an earlier accept, the platform's banner, and
// what the preferences and the mediation SDK hold after each.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Scripts/Ads/Mediation.h"
#include "UserConsentManager/UserConsentManager.h"
#include "support/BootRun.h"

namespace {

using TestSupport::BootRun;

// Gives a saved preference as text, or nullopt when the key is absent, so that a missing answer
// can be told from a stored 0. The consver key holds a string and is read as one; the other keys
// are read as integers.
std::optional<std::string> Key(const char* key) {
    if (!Engine::PlayerPrefs::HasKey(key)) return std::nullopt;
    if (std::string(key) == "consver") return Engine::PlayerPrefs::GetString(key);
    return std::to_string(Engine::PlayerPrefs::GetInt(key));
}

TEST(MediationTest, AFirstLaunchWaitsOnTheGdprWindowUntilItsAcceptButtonIsTapped) {
    BootRun run;
    run.Boot();
    // An ASSERT, since the rest of the test means nothing without the window.
    ASSERT_TRUE(run.RunUntil([&] { return run.Window() != nullptr; }, 5));
    // Ten seconds later it still waits: no time-out, no loading page, no consent told to the SDK.
    run.host.RunSeconds(10);
    ASSERT_NE(run.Window(), nullptr);
    EXPECT_EQ(run.Loading(), nullptr);
    EXPECT_FALSE(Sdk::AdMediation::Instance().HasUserConsent());
    EXPECT_TRUE(Sdk::AdMediation::Instance().IsInitialized()) << "the SDK started alongside";
    // A tap beside the button does nothing.
    TestSupport::Tap(run.host, {540, 1500});
    run.host.RunFrames(2);
    ASSERT_NE(run.Window(), nullptr);
    // Tests that the key is absent: an optional holding "0" would count as true and fail here.
    EXPECT_FALSE(Key("cons"));

    run.TapAccept();
    run.host.RunFrames(2);
    EXPECT_EQ(run.Window(), nullptr) << "the window goes when accepted";
    EXPECT_EQ(Key("cons"), "1");
    // The loading page comes only after the accept, so by the time it is there the SDK must have
    // been told the consent and the do-not-sell answer.
    ASSERT_TRUE(run.RunUntil([&] { return run.Loading() != nullptr; }, 2));
    EXPECT_EQ(Sdk::AdMediation::Instance().HasUserConsent(), true);
    EXPECT_EQ(Sdk::AdMediation::Instance().IsDoNotSell(), false);
    EXPECT_TRUE(run.host.HasLog("[Vantor User Consent Manager] GDPR consent received!"));
}

TEST(MediationTest, APlayerWhoAcceptedEarlierGoesThroughWithoutAWindowAndTheSdkHearsConsent) {
    BootRun run;
    run.Boot({}, true);
    // Counted on each poll on the way to the loading page, because a window that opened and closed
    // again would escape a single check at the end.
    int framesWithWindow = 0;
    ASSERT_TRUE(run.RunUntil(
        [&] {
            framesWithWindow += run.Window() != nullptr;
            return run.Loading() != nullptr;
        },
        6));
    EXPECT_EQ(framesWithWindow, 0);
    EXPECT_EQ(Sdk::AdMediation::Instance().HasUserConsent(), true);
    EXPECT_EQ(Sdk::AdMediation::Instance().IsDoNotSell(), false);
    EXPECT_TRUE(run.host.HasLog("[Vantor User Consent Manager] Found GDPR consent, skip the step."));
}

TEST(MediationTest, ThePreferenceKeysHoldTheAnswersOfEachBranch) {
    struct Case {
        const char* what;
        bool acceptedEarlier;
        bool collectConsent;
        // What conscmp must hold afterwards; nullopt means the banner step leaves no key at all.
        std::optional<std::string> cmpAnswered;
    };
    const Case cases[] = {
        {"a first launch where no banner is needed", false, false, std::nullopt},
        {"a first launch that answers the banner", false, true, "1"},
        {"a launch after an earlier accept", true, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new run for each case keeps the answers apart: the "1" that the second case stores
        // under conscmp would fail the third, which expects no such key.
        BootRun run;
        run.Boot({.collectConsent = c.collectConsent}, c.acceptedEarlier);
        int bannersAnswered = 0;
        ASSERT_TRUE(run.RunUntil(
            [&] {
                // The window and the banner are answered whenever they turn up during the wait, so
                // the loop does not depend on which comes first or whether either comes at all.
                if (run.Window()) run.TapAccept();
                // Adds the result of the answer, not just the sighting, so the total shows how
                // many answers were accepted: one where consent is collected, none elsewhere.
                if (Sdk::ConsentPlatform::Instance().IsFirstLayerShown()) bannersAnswered += Sdk::ConsentPlatform::Instance().AnswerFirstLayer(true);
                return run.Loading() != nullptr;
            },
            8));
        EXPECT_EQ(bannersAnswered, c.collectConsent ? 1 : 0);
        // Holds for the three cases alike: the first two store it through the tap, the third had
        // it from the earlier accept.
        EXPECT_EQ(Key("cons"), "1");
        EXPECT_EQ(Key("consatt"), std::nullopt) << "no tracking question on this platform";
        EXPECT_EQ(Key("conscmp"), c.cmpAnswered);
        EXPECT_EQ(Key("consver"), "5.4.3");
        EXPECT_EQ(Geartide::Mediation::ShowPrivacySettingsButton(), c.collectConsent) << "shown once the banner was answered";
    }
}

// The GDPR consent was given earlier, so the unanswered banner is the one thing left to hold the
// start. After 30 s there is no loading page, but no recorded failure and no time-out either.
TEST(MediationTest, ABannerNobodyAnswersHoldsTheStartUpWithoutFailingIt) {
    BootRun run;
    run.Boot({.collectConsent = true}, true);
    ASSERT_TRUE(run.RunUntil([] { return Sdk::ConsentPlatform::Instance().IsFirstLayerShown(); }, 6));
    run.host.RunSeconds(30);
    EXPECT_EQ(run.Loading(), nullptr);
    EXPECT_TRUE(Engine::Application::StartupFailure().empty());
    EXPECT_FALSE(run.host.HasLog("CMP step skipped because of timeout"));
}

// Consent collection is on, so a banner would be due if the platform had started. Its error
// becomes a logged warning, no conscmp key is written, and the start goes on to the loading page.
TEST(MediationTest, APlatformThatFailsToInitialiseOnlySkipsTheBanner) {
    BootRun run;
    run.Boot({.collectConsent = true, .initializationError = std::string("No network.")}, true);
    ASSERT_TRUE(run.RunUntil([&] { return run.Loading() != nullptr; }, 6));
    EXPECT_FALSE(Key("conscmp"));
    EXPECT_TRUE(run.host.HasLog(Engine::LogType::Warning, "CMP initialization error: No network."));
    EXPECT_TRUE(Engine::Application::StartupFailure().empty());
}

}  // namespace
