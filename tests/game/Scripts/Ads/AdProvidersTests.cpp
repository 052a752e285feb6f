// The advert back ends over the SDK stand-in: the load retries' back-off and its reset, what a
// rewarded show answers for each ending, and the placeholders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdMediation/AdMediation.h"
#include "Engine/Time/Time.h"
#include "Scripts/Ads/Providers/ApplovinBannerProvider.h"
#include "Scripts/Ads/Providers/ApplovinInterstitialProvider.h"
#include "Scripts/Ads/Providers/ApplovinRewardedProvider.h"
#include "Scripts/Ads/Providers/PlaceholderProviders.h"
#include "support/EngineTest.h"

namespace {

using Geartide::Ads::ApplovinRewardedProvider;
using Sdk::AdMediation;

class AdProvidersTest : public TestSupport::EngineTest {
protected:
    // The settings are in place before the SDK is initialised, and two frames let a start without
    // delay finish, so a provider made afterwards finds the SDK ready.
    void Start(AdMediation::Settings settings) {
        host.BootEmpty();
        AdMediation::Configure(settings);
        AdMediation::Instance().InitializeSdk();
        host.RunFrames(2);
    }
};

// Loads fail without any delay here, so the time between two failures is the waiting time itself.
TEST_F(AdProvidersTest, FailedLoadsAreRetriedAfterDoublingWaitsUpTo64SecondsAndASuccessStartsOver) {
    Start({.initializationDelay = 0, .loadDelay = 0, .load = AdMediation::LoadAnswer::NoFill});
    std::vector<float> failures;
    // Subscribed before the provider exists, so the failure of its first load is recorded too.
    Engine::ScopedSubscription failed = AdMediation::Instance().rewardedCallbacks.onAdLoadFailed.Subscribe(
        [&](const std::string&, const AdMediation::ErrorInfo&) { failures.push_back(Engine::Time::ScaledTime()); });
    ApplovinRewardedProvider provider("ios", "android");
    // The seven waits add up to 190 s, and one more second leaves room for frame steps. The next
    // retry would come 64 s after the last one, outside this run.
    host.RunSeconds(2 + 4 + 8 + 16 + 32 + 64 + 64 + 1, 0.05f);
    ASSERT_EQ(failures.size(), 8u) << "the first load and seven retries";
    const float waits[] = {2, 4, 8, 16, 32, 64, 64};
    // The tolerance of 0.15 s is three frames of 0.05 s, since a retry can start only on a frame.
    for (std::size_t i = 0; i < 7; ++i) EXPECT_NEAR(failures[i + 1] - failures[i], waits[i], 0.15f) << "retry " << i + 1;
    // The counter goes on past the point where the wait stops growing: it counts all eight
    // failures.
    EXPECT_EQ(provider.RetryAttempt(), 8);
    EXPECT_FALSE(provider.IsAvailable());

    AdMediation::Instance().QueueLoad(AdMediation::LoadAnswer::Fill);
    // The pending retry is at most 64 s away. It takes the queued fill, although the general
    // setting is still to find nothing.
    host.RunSeconds(65, 0.05f);
    EXPECT_TRUE(provider.IsAvailable());
    EXPECT_EQ(provider.RetryAttempt(), 0);

    // The next failure waits 2 s again.
    bool skipped = false;
    AdMediation::Instance().QueueShow(AdMediation::ShowAnswer::DisplayFailed);
    provider.Show({}, [&] { skipped = true; }, {});
    // Cleared after the show, so the list holds the failure of the load that follows it and that
    // of the first retry. The second retry would wait 4 s more, beyond the 2.5 s run here.
    failures.clear();
    host.RunSeconds(2.5f, 0.05f);
    EXPECT_TRUE(skipped) << "a display failure counts as skipped";
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_NEAR(failures[1] - failures[0], 2, 0.15f);
}

TEST_F(AdProvidersTest, ARewardedShowCompletesOnlyWithTheRewardAndFailsOnlyWhenNoneWasReady) {
    Start({.initializationDelay = 0, .loadDelay = 0.5f, .showDuration = 1});
    ApplovinRewardedProvider provider("ios", "android");
    std::vector<std::string> outcomes;
    auto show = [&] {
        provider.Show([&] { outcomes.push_back("completed"); }, [&] { outcomes.push_back("skipped"); },
                      [&] { outcomes.push_back("failed"); });
    };
    // No time has passed since the provider was made and a load takes 0.5 s, so nothing is ready
    // and the failed callback runs inside the call.
    show();
    EXPECT_EQ(outcomes, (std::vector<std::string>{"failed"}));
    for (auto answer : {AdMediation::ShowAnswer::Watched, AdMediation::ShowAnswer::ClosedEarly}) {
        // 0.6 s covers the load of 0.5 s, and the 1.1 s below covers the show of 1 s. The second
        // round finds an advert because the provider loads the next one by itself.
        host.RunSeconds(0.6f);
        ASSERT_TRUE(provider.IsAvailable());
        AdMediation::Instance().QueueShow(answer);
        show();
        host.RunSeconds(1.1f);
    }
    EXPECT_EQ(outcomes, (std::vector<std::string>{"failed", "completed", "skipped"}));

    // An interstitial has a single callback, which also runs when there was nothing to show, so a
    // caller waiting on it can go on.
    Geartide::Ads::ApplovinInterstitialProvider interstitial("ios", "inter");
    int completed = 0;
    interstitial.Show([&] { ++completed; });
    EXPECT_EQ(completed, 1) << "none ready: completed at once";
    host.RunSeconds(0.6f);
    interstitial.Show([&] { ++completed; });
    // Half of the 1 s show has passed here, so the callback is still due. The next 0.6 s takes it
    // past the end.
    host.RunSeconds(0.5f);
    EXPECT_EQ(completed, 1) << "on screen";
    host.RunSeconds(0.6f);
    EXPECT_EQ(completed, 2);
}

TEST_F(AdProvidersTest, TheMediationBannerSitsAtTheBottomOnWhiteAndThePlaceholdersAnswerAtOnce) {
    Start({.initializationDelay = 0, .loadDelay = 0});
    Geartide::Ads::ApplovinBannerProvider banner("banner");
    host.RunFrames(2);
    // The pointer is kept and read again after Show and Hide, so it follows the live state and is
    // not a snapshot.
    const AdMediation::BannerState* state = AdMediation::Instance().Banner("banner");
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->position, AdMediation::BannerPosition::BottomCenter);
    EXPECT_EQ(state->backgroundColor[0], 1.0f);
    EXPECT_TRUE(state->loaded);
    EXPECT_TRUE(banner.IsAvailable());
    int shown = 0;
    banner.Show([&] { ++shown; });
    EXPECT_TRUE(state->shown);
    EXPECT_TRUE(banner.Displayed());
    banner.Hide();
    EXPECT_FALSE(state->shown);
    EXPECT_EQ(shown, 1);

    Geartide::Ads::PlaceholderBanner placeholderBanner;
    Geartide::Ads::PlaceholderInterstitial placeholderInterstitial;
    Geartide::Ads::PlaceholderRewardedVideo placeholderRewarded;
    // No frame runs between the calls and the count, so the placeholders must call back from
    // inside Show.
    int calls = 0;
    EXPECT_TRUE(placeholderBanner.IsAvailable() && placeholderInterstitial.IsAvailable() && placeholderRewarded.IsAvailable());
    placeholderBanner.Show([&] { ++calls; });
    EXPECT_TRUE(placeholderBanner.Displayed());
    placeholderInterstitial.Show([&] { ++calls; });
    // The reward callback is the one that runs; the skipped and failed ones are left empty.
    placeholderRewarded.Show([&] { ++calls; }, {}, {});
    EXPECT_EQ(calls, 3);
    placeholderBanner.Show({});  // no callback given: nothing to call
}

}  // namespace
