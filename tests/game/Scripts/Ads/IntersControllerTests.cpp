// The interstitial pacing: the once-a-second count from the session-start delay, what holds an
// interstitial back (the feature, an advert in progress, a tutorial, a message box or popup), the
// count after each kind of advert, no-ads, and the tutorial's direct ask.
#include <gtest/gtest.h>

#include "Scripts/UI/MessageBox/BuiltInMessage.h"
#include "Scripts/UI/Popup/LevelUp/LevelUpPopup.h"
#include "Scripts/UI/UIFlow/MessageManager.h"
#include "Scripts/UI/UIFlow/PopupManager.h"
#include "AdsTestSupport.h"

namespace {

using namespace AdsTests;
using Geartide::Ads::RewardAdsPlacement;

// Counts shows of both kinds, rewarded as well as interstitial. The tests that loop over cases
// rely on it being back at 0 for each new AdsRun.
int Shows() { return AdsRun::Sdk().ShowCount(); }

TEST(IntersControllerTest, TheCountFallsOnceASecondAndTheFirstInterstitialComesWhenItReachesZero) {
    // On screen for 4.5 s, so that the advert does not end on one of the count's seconds.
    AdsRun run({.afterInter = 60, .afterReward = 45, .afterSessionStart = 3}, false, true,
               {.initializationDelay = 0, .loadDelay = 1, .showDuration = 4.5f});
    auto& inters = run.Inters();
    EXPECT_TRUE(inters.IsCounting());
    EXPECT_EQ(inters.TimeToInter(), 3);
    // The extra 0.05 s keeps the checks just past a whole second: at 1.05, 2.05 and 3.05 s the
    // count has fallen one, two and three times, from 3 to 0.
    run.host.RunSeconds(1.05f);
    EXPECT_EQ(inters.TimeToInter(), 2);
    run.host.RunSeconds(1.0f);
    EXPECT_EQ(inters.TimeToInter(), 1);
    EXPECT_EQ(Shows(), 0);
    run.host.RunSeconds(1.0f);
    EXPECT_EQ(inters.TimeToInter(), 0);
    EXPECT_EQ(Shows(), 1) << "at zero, with the advert loaded";
    EXPECT_TRUE(run.ads.IsAdsInProgress());

    // While it shows the count goes on below zero; after it, the count is the after-inter delay.
    run.host.RunSeconds(3);
    EXPECT_EQ(Shows(), 1) << "no second show while one is in progress";
    EXPECT_LT(inters.TimeToInter(), 0);
    // The show began at about 3 s and lasts 4.5 s, so it ends near 7.5 s, between the ticks at 7
    // and 8. The wait stops on that frame, and 60 is read before a tick can make it 59.
    ASSERT_TRUE(run.host.RunUntil([&] { return !run.ads.IsAdsInProgress(); }, 300));
    EXPECT_EQ(inters.TimeToInter(), 60) << "exactly the after-inter delay";
}

// With no advert to be had the count is not reset: four ticks from 1 give -3, and the failed asks
// leave neither a show nor an advert in progress behind.
TEST(IntersControllerTest, AnAdvertLeftUnloadedIsAskedForEverySecondUntilOneIsThere) {
    AdsRun run({.afterSessionStart = 1}, false, true,
               {.initializationDelay = 0, .loadDelay = 1, .load = AdMediation::LoadAnswer::NoFill});
    run.host.RunSeconds(4.05f);
    EXPECT_EQ(run.Inters().TimeToInter(), -3);
    EXPECT_EQ(Shows(), 0);
    EXPECT_FALSE(run.ads.IsAdsInProgress());
}

TEST(IntersControllerTest, NothingShowsWhileSomethingStandsInTheWayAndTheFirstFreeSecondBringsIt) {
    struct Case {
        const char* what;
        // Applied once the adverts are loaded, so that the obstacle alone explains a missing show.
        // The unblock step of the rewarded case is empty because that advert ends by itself.
        std::function<void(AdsRun&)> block;
        std::function<void(AdsRun&)> unblock;
    };
    const Case cases[] = {
        {"a tutorial", [](AdsRun& run) { run.tutorials.running = true; }, [](AdsRun& run) { run.tutorials.running = false; }},
        {"a message box",
         [](AdsRun&) { Geartide::MessageManager::Open<Geartide::BuiltInMessage, Geartide::BuiltInMessage::Data>({"ConnectionLost", {}}); },
         [](AdsRun&) { Geartide::MessageManager::CloseLast(); }},
        {"the feature still locked", [](AdsRun& run) { run.features.ready.clear(); },
         [](AdsRun& run) { run.features.Unlock("Inters"); }},
        {"a rewarded advert in progress",
         [](AdsRun& run) { run.ads.ShowReward(RewardAdsPlacement::level_up).Forget(); }, [](AdsRun&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The locked case is built without the feature, so the service starts locked as well; its
        // unlock then arrives through the event. An afterReward of 0 keeps the rewarded case from
        // adding a wait of its own after the advert closes.
        AdsRun run({.afterInter = 60, .afterReward = 0, .afterSessionStart = 2}, false, c.what != std::string("the feature still locked"));
        run.Loaded();
        c.block(run);
        // Loading used 1.1 s of the 2 s start delay, so the obstacle stood before the count
        // reached zero. At 5.1 s five ticks have passed, and 2 - 5 = -3.
        run.host.RunSeconds(4.0f);
        // The rewarded advert is itself one show, hence 1 here and 2 once the interstitial has
        // followed it.
        EXPECT_EQ(Shows(), c.what == std::string("a rewarded advert in progress") ? 1 : 0);
        EXPECT_LE(run.Inters().TimeToInter(), -2) << "the count went on below zero";
        c.unblock(run);
        // A rewarded advert ends at 5 s on screen; the interstitial comes the next second.
        run.host.RunSeconds(c.what == std::string("a rewarded advert in progress") ? 3.0f : 1.1f);
        EXPECT_EQ(Shows(), c.what == std::string("a rewarded advert in progress") ? 2 : 1);
    }
}

TEST(IntersControllerTest, APopupOpenHoldsTheInterstitialBack) {
    AdsRun run({.afterSessionStart = 2});
    run.Loaded();
    Geartide::LevelUpPopupData data{2, {}, {}};
    auto context = Geartide::PopupManager::Open<Geartide::LevelUpPopup, Geartide::LevelUpPopupData>(std::move(data));
    ASSERT_NE(Geartide::PopupManager::TopContext(), nullptr);
    run.host.RunSeconds(3);
    EXPECT_NE(Geartide::PopupManager::TopContext(), nullptr) << "still open";
    EXPECT_EQ(Shows(), 0);
    EXPECT_LE(run.Inters().TimeToInter(), -2);
    Geartide::PopupManager::CloseLast();
    // The popup may still be on top for some frames after CloseLast, so the second in which the
    // interstitial is due is measured from when it has really gone.
    run.host.RunUntil([] { return Geartide::PopupManager::TopContext() == nullptr; }, 300);
    run.host.RunSeconds(1.05f);
    EXPECT_EQ(Shows(), 1) << "the first second after the popup closed";
}

TEST(IntersControllerTest, AfterARewardedAdvertTheCountIsAtLeastTheAfterRewardDelay) {
    struct Case {
        int start;
        int afterReward;
        int least, most;
    };
    // From 100, about 6 s of loading and showing leave roughly 94, which is above 45 and therefore
    // stays. From 5, the count has dropped below zero by the end of the advert and is lifted to
    // exactly 45.
    const Case cases[] = {{100, 45, 90, 99}, {5, 45, 45, 45}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        AdsRun run({.afterInter = 60, .afterReward = c.afterReward, .afterSessionStart = c.start});
        run.Loaded();
        auto show = run.ads.ShowReward(RewardAdsPlacement::level_up);
        // Stops on the frame the show completes, so no later tick blurs the exact 45 of the second
        // case.
        run.host.RunUntil([&] { return show.IsCompleted(); }, 600);
        ASSERT_TRUE(show.IsCompleted());
        EXPECT_GE(run.Inters().TimeToInter(), c.least);
        EXPECT_LE(run.Inters().TimeToInter(), c.most);
    }
}

// Two ticks take 30 to 28. Three more seconds would make it 25 if the purchase had not frozen the
// count.
TEST(IntersControllerTest, BuyingNoAdsStopsTheCount) {
    AdsRun run({.afterSessionStart = 30});
    run.host.RunSeconds(2.05f);
    EXPECT_EQ(run.Inters().TimeToInter(), 28);
    run.shop.BuyNoAds();
    EXPECT_FALSE(run.Inters().IsCounting());
    run.host.RunSeconds(3);
    EXPECT_EQ(run.Inters().TimeToInter(), 28);
}

TEST(IntersControllerTest, AControllerBuiltAfterNoAdsWasBoughtIsInert) {
    AdsRun bought({.afterReward = 45, .afterSessionStart = 30}, true);
    EXPECT_FALSE(bought.Inters().IsCounting());
    EXPECT_EQ(bought.Inters().TimeToInter(), 0);
    // In this mode a reward is granted without an advert. The after-reward delay is 45 here, yet
    // the count must stay at 0.
    bought.ads.SetSkipRewardStatus(true);
    bought.ads.ShowReward(RewardAdsPlacement::level_up).Forget();
    EXPECT_EQ(bought.Inters().TimeToInter(), 0) << "not listening";
}

TEST(IntersControllerTest, TheTutorialsAskShowsOnlyOnceTheCountIsDownAndIgnoresTheTutorial) {
    AdsRun run({.afterSessionStart = 5});
    run.Loaded();
    run.tutorials.running = true;
    // Only 1.1 s of the 5 s have gone, so the ask is turned down at once: its task is already
    // complete and nothing was shown.
    auto early = run.Inters().TryShowInterForTutorial();
    EXPECT_TRUE(early.IsCompleted());
    EXPECT_EQ(Shows(), 0);
    // Brings the clock to about 5.6 s, past the fifth tick, so the count is down while the
    // tutorial still runs.
    run.host.RunSeconds(4.5f);
    EXPECT_LE(run.Inters().TimeToInter(), 0);
    EXPECT_EQ(Shows(), 0) << "the pacing itself waits for the tutorial";
    // The show starts within the call itself, as no frame runs before the check. The task is
    // looked at again after 6 s, beyond the advert's 5 s on screen.
    auto asked = run.Inters().TryShowInterForTutorial();
    EXPECT_EQ(Shows(), 1);
    run.host.RunSeconds(6);
    EXPECT_TRUE(asked.IsCompleted());
}

}  // namespace
