// The ads service over the SDK stand-in: what its start registers, rewarded shows with each
// ending and the red message, the debug switch, interstitials behind the feature and no-ads, and
// a show the SDK never answers.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "Advertisements/Advertisements.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Ads/Providers/ApplovinInterstitialProvider.h"
#include "Scripts/Ads/Providers/ApplovinRewardedProvider.h"
#include "Scripts/Ads/Providers/PlaceholderProviders.h"
#include "Scripts/UI/Elements/MultiText.h"
#include "Scripts/UI/Elements/PopupMessage.h"
#include "Scripts/UI/UIFlow/WindowsHolders.h"
#include "UIFramework/Recycler/Blocker.h"
#include "AdsTestSupport.h"

namespace {

using namespace AdsTests;
using Brannock::Services::Advertisements;
using Geartide::Ads::RewardAdsPlacement;
using RewardState = AdsService::RewardState;
using InterState = AdsService::InterState;

class AdsServiceTest : public ::testing::Test {
protected:
    // Declared first because the service reference and both subscriptions below refer to what it
    // holds. Members are destroyed in reverse order, so they go before it.
    AdsRun run;
    AdsService& ads = run.ads;
    // The lists stand before the subscriptions that append to them, so they exist before the first
    // event and outlive the last one.
    std::vector<RewardState> rewards;
    std::vector<InterState> inters;
    Engine::ScopedSubscription rewardCompleted = ads.RewardCompleted.Subscribe([this](RewardState s) { rewards.push_back(s); });
    Engine::ScopedSubscription interCompleted = ads.InterCompleted.Subscribe([this](InterState s) { inters.push_back(s); });

    // Runs frames until the task is done or the limit is reached: 20 s is 1200 frames at 60 a
    // second. A task that is still open fails the test and yields a default value, as its result
    // must not be read yet.
    template <class T>
    T Await(Engine::Task<T> task, float seconds = 20) {
        run.host.RunUntil([&] { return task.IsCompleted(); }, static_cast<int>(seconds * 60));
        EXPECT_TRUE(task.IsCompleted());
        return task.IsCompleted() ? task.Result() : T{};
    }
public:
    // The messages of the recycler out on the screen.
    static std::vector<Geartide::PopupMessage*> Messages() {
        // Static and public, so that the plain test below, which does not use this fixture, can
        // call it as well.
        std::vector<Geartide::PopupMessage*> shown;
        auto* scaler = Geartide::WindowsHolders::Instance()->UIScalerTransform()->GetTransform();
        // Looks at the direct children of the scaler and skips inactive ones, so a message that is
        // switched off does not count.
        for (int i = 0; i < scaler->ChildCount(); ++i)
            if (auto* message = scaler->GetChild(i)->GetSceneObject()->GetComponent<Geartide::PopupMessage>();
                message && message->GetSceneObject()->ActiveSelf())
                shown.push_back(message);
        return shown;
    }
};

TEST_F(AdsServiceTest, ItsStartRegistersTheMediationBackEndsAndThePlaceholderBannerAndStartsThePacing) {
    // The cast gives null if the first provider is of another type, so the null checks have to
    // come before the unit ids are read.
    auto* interstitial = dynamic_cast<Geartide::Ads::ApplovinInterstitialProvider*>(Advertisements::Interstitial().providers.First());
    auto* rewarded = dynamic_cast<Geartide::Ads::ApplovinRewardedProvider*>(Advertisements::RewardedVideo().providers.First());
    ASSERT_NE(interstitial, nullptr);
    ASSERT_NE(rewarded, nullptr);
    EXPECT_EQ(interstitial->UnitId(), "inter-unit") << "the Android unit";
    EXPECT_EQ(rewarded->UnitId(), "rewarded-unit");
    EXPECT_NE(dynamic_cast<Geartide::Ads::PlaceholderBanner*>(Advertisements::Banner().providers.First()), nullptr);
    ASSERT_NE(ads.Inters(), nullptr);
    EXPECT_EQ(run.Inters().TimeToInter(), 10);
    EXPECT_FALSE(ads.IsAvailablePlacement(RewardAdsPlacement::level_up)) << "nothing loaded yet";
    run.Loaded();
    EXPECT_TRUE(ads.IsAvailablePlacement(RewardAdsPlacement::vip_client));

    ads.ShowBanner();
    run.host.RunFrames(2);
    EXPECT_TRUE(Advertisements::Banner().providers.First()->Displayed());
    // Hiding shows in the state at once, whereas the test gives showing two frames.
    ads.HideBanner();
    EXPECT_FALSE(Advertisements::Banner().providers.First()->Displayed());
}

TEST_F(AdsServiceTest, ARewardedShowAnswersTheWayItEndedAndKeepsTheAdvertInProgressMeanwhile) {
    // Nothing has been loaded yet, so the request is turned down with its own answer and not
    // reported as skipped.
    EXPECT_EQ(Await(ads.ShowReward(RewardAdsPlacement::level_up)), RewardState::NotAvailable);
    EXPECT_FALSE(ads.IsAdsInProgress()) << "not available: the pacing keeps working";
    EXPECT_TRUE(rewards.empty()) << "no event without a show";

    // Closing early and failing to display look the same to the caller: both end as Skipped.
    const std::pair<AdMediation::ShowAnswer, RewardState> cases[] = {
        {AdMediation::ShowAnswer::Watched, RewardState::Complete},
        {AdMediation::ShowAnswer::ClosedEarly, RewardState::Skipped},
        {AdMediation::ShowAnswer::DisplayFailed, RewardState::Skipped},
    };
    for (const auto& [answer, state] : cases) {
        // A show uses up its advert, so a new one has to be loaded for each round.
        run.Loaded();
        AdsRun::Sdk().QueueShow(answer);
        auto show = ads.ShowReward(RewardAdsPlacement::offline_reward);
        // The flag is up as soon as the call returns, before a frame has run, and it is down again
        // once the task is complete.
        EXPECT_TRUE(ads.IsAdsInProgress());
        EXPECT_EQ(Await(show), state);
        EXPECT_FALSE(ads.IsAdsInProgress());
    }
    // Three events for four requests: the one turned down at the start left none.
    EXPECT_EQ(rewards, (std::vector<RewardState>{RewardState::Complete, RewardState::Skipped, RewardState::Skipped}));
}

TEST_F(AdsServiceTest, WithTheSkipSwitchARewardIsCompleteAtOnceWithoutAnAdvert) {
    // No advert has been loaded here, so without the switch the answer would be NotAvailable, as
    // in the test above.
    ads.SetSkipRewardStatus(true);
    auto show = ads.ShowReward(RewardAdsPlacement::level_up);
    ASSERT_TRUE(show.IsCompleted()) << "at once";
    EXPECT_EQ(show.Result(), RewardState::Complete);
    // The event is raised just as after a real show, so its listeners need not know of the switch.
    EXPECT_EQ(rewards, (std::vector<RewardState>{RewardState::Complete}));
    EXPECT_FALSE(ads.IsAdsInProgress());
    EXPECT_EQ(AdsRun::Sdk().ShowCount(), 0);
}

TEST(AdsServiceMessage, AShowWithoutTheRewardFloatsTheRedMessageFromItsAnchor) {
    // This test builds its own run because it needs different SDK settings: loads find nothing, so
    // both requests below are turned down.
    AdsRun run({}, false, true, {.initializationDelay = 0, .loadDelay = 1, .load = AdMediation::LoadAnswer::NoFill});
    auto* anchor = Engine::SceneObject::Create("Anchor");
    anchor->GetTransform()->SetPosition({2, 1, 3});
    struct Case {
        const char* what;
        Engine::Transform* transform;
        glm::vec3 start, end;
    };
    // The message rises by 4.3 and drifts to x = 0 while z stays. From the anchor at (2, 1, 3) it
    // ends at (0, 1 + 4.3, 3), that is (0, 5.3, 3).
    const Case cases[] = {
        {"without a transform", nullptr, {0, 0, 0}, {0, 4.3f, 0}},
        {"from the anchor", anchor->GetTransform(), {2, 1, 3}, {0, 5.3f, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The task is complete on return, so the caller does not wait for the message, which
        // floats on during the following frames.
        auto show = run.ads.ShowRewardWithMessage(RewardAdsPlacement::purchase_marker, c.transform);
        ASSERT_TRUE(show.IsCompleted()) << "no advert is loaded";
        EXPECT_FALSE(show.Result());
        auto messages = AdsServiceTest::Messages();
        // Exactly one also means that the message of the previous case is gone.
        ASSERT_EQ(messages.size(), 1u);
        Geartide::PopupMessage& message = *messages.front();
        EXPECT_EQ(message.Text()->Value(), "Video Not Available");
        // The same layer on which the next test looks for the input blocker.
        EXPECT_EQ(message.Text()->GetSceneObject()->Layer(), 13);
        EXPECT_NEAR(message.GetTransform()->Position().x, c.start.x, 1e-3f);
        EXPECT_NEAR(message.GetTransform()->Position().y, c.start.y, 1e-3f);
        EXPECT_NEAR(message.GetTransform()->Position().z, c.start.z, 1e-3f);
        // The movement is over by 0.3 s. The message then stays in place for a while, and 2.5 s
        // later it has gone.
        run.host.RunSeconds(0.3f);
        EXPECT_NEAR(message.GetTransform()->Position().x, c.end.x, 1e-3f);
        EXPECT_NEAR(message.GetTransform()->Position().y, c.end.y, 1e-3f);
        EXPECT_NEAR(message.GetTransform()->Position().z, c.end.z, 1e-3f);
        run.host.RunSeconds(2.5f);
        EXPECT_TRUE(AdsServiceTest::Messages().empty()) << "back in the recycler";
    }
}

TEST_F(AdsServiceTest, AWatchedAdvertFloatsNothingAndTheInputIsBlockedOnTheMessageBoxLayerMeanwhile) {
    run.Loaded();
    auto show = ads.ShowRewardWithMessage(RewardAdsPlacement::purchase_marker, nullptr);
    // Two frames let the blocker appear while the advert is still on screen.
    run.host.RunFrames(2);
    int blockers = 0;
    auto* scaler = Geartide::WindowsHolders::Instance()->UIScalerTransform()->GetTransform();
    // Counts the children that carry a blocker, are active and lie on layer 13, so blockers that
    // are inactive or on other layers are left out.
    for (int i = 0; i < scaler->ChildCount(); ++i)
        if (auto* blocker = scaler->GetChild(i)->GetSceneObject()->GetComponent<Brannock::UI::Blocker>();
            blocker && blocker->GetSceneObject()->ActiveSelf() && blocker->GetSceneObject()->Layer() == 13)
            ++blockers;
    EXPECT_EQ(blockers, 1);
    // No answer was queued, so the show ends with the SDK's default, which here brings the reward.
    EXPECT_TRUE(Await(show));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(AdsServiceTest, AnInterstitialNeedsTheFeatureAndNoNoAdsAndEndsWithItsEvent) {
    run.Loaded();
    // From here on one obstacle at a time is put up and lifted before the next, so each zero count
    // has a single cause. An advert stays loaded throughout, which rules out a missing one as the
    // reason.
    run.features.ready.clear();
    // The task still has to finish when the show is held back, otherwise a caller awaiting it
    // would hang.
    Await(ads.ShowInterstitial(Geartide::Ads::InterstitialAdsPlacement::page_open));
    EXPECT_EQ(AdsRun::Sdk().ShowCount(), 0) << "\"Inters\" is locked";
    run.features.ready.insert("Inters");
    run.shop.noAds = true;
    Await(ads.ShowInterstitial(Geartide::Ads::InterstitialAdsPlacement::regular));
    EXPECT_EQ(AdsRun::Sdk().ShowCount(), 0) << "no-ads was bought";
    run.shop.noAds = false;
    ads.SetSkipInterstitialStatus(true);
    Await(ads.ShowInterstitial(Geartide::Ads::InterstitialAdsPlacement::regular));
    EXPECT_EQ(AdsRun::Sdk().ShowCount(), 0) << "the debug switch";
    ads.SetSkipInterstitialStatus(false);
    // None of the three held-back calls raised the event, unlike the skip switch for rewards,
    // which does raise its own.
    EXPECT_TRUE(inters.empty());

    auto show = ads.ShowInterstitial(Geartide::Ads::InterstitialAdsPlacement::regular);
    EXPECT_TRUE(ads.IsAdsInProgress());
    Await(show);
    EXPECT_EQ(AdsRun::Sdk().ShowCount(), 1);
    EXPECT_FALSE(ads.IsAdsInProgress());
    EXPECT_EQ(inters, (std::vector<InterState>{InterState::Complete}));
}

TEST_F(AdsServiceTest, AShowTheSdkNeverAnswersEndsAfterTheTimeOutAndTheNextAdvertLoads) {
    run.Loaded();
    // The SDK takes the show but reports nothing, neither a display nor an ending, so the service
    // has to end the wait by itself.
    AdsRun::Sdk().QueueShow(AdMediation::ShowAnswer::NoCallback);
    auto rewarded = ads.ShowReward(RewardAdsPlacement::level_up);
    // 9.5 s is just short of the limit, and the 0.6 s that follows brings the total to 10.1 s,
    // just past it.
    run.host.RunSeconds(9.5f);
    EXPECT_FALSE(rewarded.IsCompleted());
    EXPECT_TRUE(ads.IsAdsInProgress());
    run.host.RunSeconds(0.6f);
    ASSERT_TRUE(rewarded.IsCompleted()) << "10 s without any answer";
    // The log line speaks of a failed show, but the caller gets Skipped, the same answer as for a
    // display failure.
    EXPECT_EQ(rewarded.Result(), RewardState::Skipped);
    EXPECT_FALSE(ads.IsAdsInProgress());
    EXPECT_TRUE(run.host.HasLog(Engine::LogType::Warning,
                                "[Ads] The rewarded show got no answer from the SDK in 10 s: it ends as failed."));
    // The silent advert does not block the provider: a new one can be loaded after the time-out.
    run.Loaded();
    EXPECT_TRUE(ads.IsAvailablePlacement(RewardAdsPlacement::level_up)) << "the next advert was asked for";

    AdsRun::Sdk().QueueShow(AdMediation::ShowAnswer::NoCallback);
    auto inter = ads.ShowInterstitial(Geartide::Ads::InterstitialAdsPlacement::regular);
    run.host.RunSeconds(10.1f);
    EXPECT_TRUE(inter.IsCompleted());
    EXPECT_FALSE(ads.IsAdsInProgress());
    // The completion event is raised for a timed-out interstitial too, so its listeners are not
    // left waiting.
    EXPECT_EQ(inters.size(), 1u);

    // An advert on screen is waited for however long it stays.
    AdMediation::Configure({.initializationDelay = 0, .loadDelay = 1, .showDuration = 30});
    run.Loaded();
    auto longOne = ads.ShowReward(RewardAdsPlacement::level_up);
    // 20 s is twice the time-out, yet the show goes on, so the limit applies to silence from the
    // SDK and not to the length of an advert. A further 10.5 s passes the configured 30 s.
    run.host.RunSeconds(20);
    EXPECT_FALSE(longOne.IsCompleted());
    run.host.RunSeconds(10.5f);
    ASSERT_TRUE(longOne.IsCompleted());
    EXPECT_EQ(longOne.Result(), RewardState::Complete);
}

}  // namespace
