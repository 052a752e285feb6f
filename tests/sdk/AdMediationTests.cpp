// The ad-mediation stand-in's adverts: loads that fill, fail or never answer, the callbacks of a
// show in their order for each scripted ending, and the banner's state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AdMediation/AdMediation.h"
#include "Engine/Testing/TestHost.h"

namespace {

using Sdk::AdMediation;

// Writes down every callback of the interstitial and rewarded kinds as "kind event unit".
struct Journal {
    // The reward event belongs to the rewarded kind alone, so it is subscribed here and not in
    // Watch. The handlers capture this, so a Journal must stay at its address while it is
    // subscribed.
    explicit Journal(AdMediation& sdk) {
        Watch(sdk.interstitialCallbacks, "interstitial");
        Watch(sdk.rewardedCallbacks, "rewarded");
        subscriptions.emplace_back(sdk.rewardedCallbacks.onAdReceivedReward.Subscribe(
            [this](const std::string& unit, const AdMediation::Reward&, const AdMediation::AdInfo&) {
                lines.push_back("rewarded reward " + unit);
            }));
    }
    // Handlers run long after this call returns, so they take a copy of kind. The pointer what can
    // be kept as it is, since it points to a string literal.
    void Watch(AdMediation::FullscreenCallbacks& callbacks, const std::string& kind) {
        auto plain = [this, kind](const char* what) {
            return [this, kind, what](const std::string& unit, const AdMediation::AdInfo&) {
                lines.push_back(kind + " " + what + " " + unit);
            };
        };
        subscriptions.emplace_back(callbacks.onAdLoaded.Subscribe(plain("loaded")));
        subscriptions.emplace_back(callbacks.onAdDisplayed.Subscribe(plain("displayed")));
        subscriptions.emplace_back(callbacks.onAdHidden.Subscribe(plain("hidden")));
        subscriptions.emplace_back(callbacks.onAdRevenuePaid.Subscribe(plain("revenue")));
        // The failure events have other signatures than the plain ones and add the error's code at
        // the end, as in "interstitial load failed I 204".
        subscriptions.emplace_back(callbacks.onAdLoadFailed.Subscribe(
            [this, kind](const std::string& unit, const AdMediation::ErrorInfo& error) {
                lines.push_back(kind + " load failed " + unit + " " + std::to_string(error.code));
            }));
        subscriptions.emplace_back(callbacks.onAdDisplayFailed.Subscribe(
            [this, kind](const std::string& unit, const AdMediation::ErrorInfo& error, const AdMediation::AdInfo&) {
                lines.push_back(kind + " display failed " + unit + " " + std::to_string(error.code));
            }));
    }
    // Hands over the lines and leaves the list empty, so each check sees only what came since the
    // last Take.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
    std::vector<std::string> lines;
    // Declared after lines and so destroyed before it: the subscriptions go first, while the list
    // that their handlers write to still exists.
    std::vector<Engine::ScopedSubscription> subscriptions;
};

class AdMediationAdvertsTest : public ::testing::Test {
protected:
    void SetUp() override {
        host.BootEmpty();
        AdMediation::Configure({.initializationDelay = 0, .loadDelay = 1, .showDuration = 3});
        sdk().InitializeSdk();
        // Even with a delay of 0 the initialisation is given frames to finish in. If it is not
        // done by then, the fatal assertion keeps the test body from running.
        host.RunFrames(2);
        ASSERT_TRUE(sdk().IsInitialized());
    }
    static AdMediation& sdk() { return AdMediation::Instance(); }

    Engine::TestHost host;
};

TEST(AdMediationBeforeItsStart, ALoadBeforeTheInitialisationFailsAtOnce) {
    Engine::TestHost host;
    host.BootEmpty();
    Journal journal(AdMediation::Instance());
    AdMediation::Instance().LoadRewardedAd("R");
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"rewarded load failed R -5601"}));
    EXPECT_FALSE(AdMediation::Instance().IsRewardedAdReady("R"));
}

TEST_F(AdMediationAdvertsTest, ALoadAnswersAfterItsDelayFilledUnfilledOrNotAtAll) {
    Journal journal(sdk());
    // Both kinds of advert draw from one queue in the order of their loads: the interstitial takes
    // NoFill and the rewarded ad takes NoCallback.
    sdk().QueueLoad(AdMediation::LoadAnswer::NoFill);
    sdk().QueueLoad(AdMediation::LoadAnswer::NoCallback);
    sdk().LoadInterstitial("I");
    // This call must not use up a queued answer either. If it took NoCallback, the rewarded load
    // below would be filled and its checks would fail.
    sdk().LoadInterstitial("I");  // already loading: nothing more
    host.RunSeconds(0.9f);
    EXPECT_TRUE(journal.Take().empty());
    host.RunSeconds(0.2f);
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"interstitial load failed I 204"}));

    sdk().LoadRewardedAd("R");
    host.RunSeconds(5);
    EXPECT_TRUE(journal.Take().empty()) << "a load left unanswered";
    EXPECT_FALSE(sdk().IsRewardedAdReady("R"));

    // The queue is empty now, so the configured answer applies, and a unit whose load failed can
    // be loaded again.
    sdk().LoadInterstitial("I");
    host.RunSeconds(1.1f);
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"interstitial loaded I"}));
    EXPECT_TRUE(sdk().IsInterstitialReady("I"));
    EXPECT_FALSE(sdk().IsRewardedAdReady("I")) << "each kind has its own units";
}

// Each case loads again, since a show uses its advert up whatever the ending. Being watched to the
// end differs from being closed early only in the reward, which comes before the hidden callback.
TEST_F(AdMediationAdvertsTest, AShowRaisesTheCallbacksOfItsScriptedEndingAndUsesTheAdvertUp) {
    using Show = AdMediation::ShowAnswer;
    struct Case {
        const char* what;
        Show answer;
        std::vector<std::string> atOnce;  // in the frame after the show
        std::vector<std::string> atTheEnd;
    };
    const Case cases[] = {
        {"watched", Show::Watched, {"rewarded displayed R", "rewarded revenue R"}, {"rewarded reward R", "rewarded hidden R"}},
        {"closed early", Show::ClosedEarly, {"rewarded displayed R", "rewarded revenue R"}, {"rewarded hidden R"}},
        {"failed to display", Show::DisplayFailed, {"rewarded display failed R -23"}, {}},
        {"never answered", Show::NoCallback, {}, {}},
    };
    Journal journal(sdk());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sdk().LoadRewardedAd("R");
        host.RunSeconds(1.1f);
        ASSERT_TRUE(sdk().IsRewardedAdReady("R"));
        // Drops the "loaded" line, so that only the callbacks of the show are compared.
        journal.Take();
        sdk().QueueShow(c.answer);
        sdk().ShowRewardedAd("R");
        // Readiness is lost in the show call itself, before any frame has run.
        EXPECT_FALSE(sdk().IsRewardedAdReady("R")) << "an advert is shown once";
        host.RunFrames(2);
        EXPECT_EQ(journal.Take(), c.atOnce);
        host.RunSeconds(3.1f);
        EXPECT_EQ(journal.Take(), c.atTheEnd);
        EXPECT_FALSE(sdk().IsShowingAd());
    }
    // Not ready: the display fails.
    sdk().ShowInterstitial("I");
    host.RunFrames(2);
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"interstitial display failed I -24"}));
    // The four scripted shows and the refused interstitial: a show that was not ready is counted
    // too.
    EXPECT_EQ(sdk().ShowCount(), 5);
}

// A banner has to be created before it can be coloured, loaded or shown. Until then its state is
// null, and loading an unknown one only logs a warning.
TEST_F(AdMediationAdvertsTest, ABannerIsCreatedColouredLoadedShownAndHidden) {
    EXPECT_EQ(sdk().Banner("B"), nullptr);
    sdk().CreateBanner("B", AdMediation::BannerPosition::BottomCenter);
    sdk().SetBannerBackgroundColor("B", 1, 1, 1, 1);
    int loaded = 0;
    Engine::ScopedSubscription onLoaded =
        sdk().bannerCallbacks.onAdLoaded.Subscribe([&](const std::string&, const AdMediation::AdInfo&) { ++loaded; });
    sdk().LoadBanner("B");
    host.RunSeconds(1.1f);
    // The pointer is fetched once and read again after ShowBanner and HideBanner, so it must refer
    // to the live state and not to a snapshot.
    const AdMediation::BannerState* banner = sdk().Banner("B");
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(banner->loaded);
    EXPECT_EQ(banner->position, AdMediation::BannerPosition::BottomCenter);
    EXPECT_EQ(banner->backgroundColor[3], 1.0f);
    sdk().ShowBanner("B");
    EXPECT_TRUE(banner->shown);
    sdk().HideBanner("B");
    EXPECT_FALSE(banner->shown);
    sdk().LoadBanner("unknown");
    EXPECT_TRUE(host.HasLog(Engine::LogType::Warning, "[AdMediation] No banner unknown to load: create it first."));
}

TEST_F(AdMediationAdvertsTest, TheSettingsAssetNamesTheAnswersAndTheDebuggerLineListsTheUnits) {
    AdMediation::Settings settings;
    settings.FromJson(nlohmann::json{{"load", "NoFill"}, {"show", "ClosedEarly"}, {"loadDelay", 0.5}});
    EXPECT_EQ(settings.load, AdMediation::LoadAnswer::NoFill);
    EXPECT_EQ(settings.show, AdMediation::ShowAnswer::ClosedEarly);
    EXPECT_EQ(settings.loadDelay, 0.5f);
    // A try block instead of EXPECT_THROW, because the message is checked as well: it has to list
    // the accepted names and repeat the refused one.
    try {
        settings.FromJson(nlohmann::json{{"show", "Sometimes"}});
        ADD_FAILURE() << "an unknown answer is refused";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "\"show\" is one of Watched, ClosedEarly, DisplayFailed, NoCallback, not Sometimes");
    }

    sdk().SetUserId("player-1");
    sdk().LoadRewardedAd("R");
    host.RunSeconds(1.1f);
    sdk().ShowMediationDebugger();
    EXPECT_TRUE(host.HasLog("user id player-1, ad units 1, adverts ready 1, network Stand-in."));
}

}  // namespace
