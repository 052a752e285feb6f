// The ads service as the shipped services config starts it: its unit ids, the AdsConfig of the
// start set, and the advert events it reports for each kind of rewarded show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdMediation/AdMediation.h"
#include "Scripts/Ads/Service/AdsService.h"
#include "Scripts/Ads/Service/IntersController.h"
#include "Scripts/Services/Services.h"
#include "game/Scripts/Analytics/AnalyticsTestSupport.h"
#include "support/ShippedServicesHost.h"
#include "support/TempFolder.h"

namespace {

using Geartide::Ads::AdsService;
using Geartide::Ads::RewardAdsPlacement;
using Sdk::AdMediation;

TEST(ShippedAdsService, ItStartsOnTheConfiguredUnitsWithTheLoadedDelaysAndReportsEachShow) {
    TestSupport::TempFolder folder("shipped-ads");
    TestSupport::ShippedServicesHost host(folder.DataOptions(), true, false, true);
    // Set before the services start, so the first load takes 1 s and a show 2 s; the waits further
    // down are built on these two numbers.
    AdMediation::Configure({.initializationDelay = 0, .loadDelay = 1, .showDuration = 2});
    AdMediation::Instance().InitializeSdk();
    host.RunFrames(2);
    host.StartServices();
    auto* ads = Geartide::Tools::Services::Get<AdsService>();
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(ads->InterstitialUnitId(), "geartide-android-interstitial-placeholder");
    EXPECT_EQ(ads->RewardedUnitId(), "geartide-android-rewarded-placeholder");
    EXPECT_EQ(ads->BannerUnitId(), "geartide-android-banner-placeholder");
    // An ASSERT because the next lines dereference the controller.
    ASSERT_NE(ads->Inters(), nullptr);
    EXPECT_TRUE(ads->Inters()->IsCounting());
    EXPECT_EQ(ads->Inters()->TimeToInter(), 120) << "the shipped session-start delay";

    // Plays one rewarded show to its end and returns its outcome, running at most 600 frames,
    // which leaves ample room for the 2 s on screen.
    auto run = [&](RewardAdsPlacement placement) {
        auto show = ads->ShowReward(placement);
        host.RunUntil([&] { return show.IsCompleted(); }, 600);
        return show.Result();
    };
    // Skipping grants the reward with no advert loaded yet, which is why it can be tried first.
    ads->SetSkipRewardStatus(true);
    EXPECT_EQ(run(RewardAdsPlacement::level_up), AdsService::RewardState::Complete);
    ads->SetSkipRewardStatus(false);
    // Asked before the first 1 s load is through, so there is nothing to show and the answer is
    // NotAvailable.
    EXPECT_EQ(run(RewardAdsPlacement::vip_client), AdsService::RewardState::NotAvailable);
    host.RunSeconds(1.1f);
    EXPECT_EQ(run(RewardAdsPlacement::offline_reward), AdsService::RewardState::Complete);
    // The advert just shown is used up; this gives the next one its 1 s to load.
    host.RunSeconds(1.1f);
    // Queued ahead of the call, so that the next show is the one closed early and ends as Skipped.
    AdMediation::Instance().QueueShow(AdMediation::ShowAnswer::ClosedEarly);
    EXPECT_EQ(run(RewardAdsPlacement::special_offer), AdsService::RewardState::Skipped);

    std::vector<std::string> events;
    for (const auto& line : AnalyticsTests::Calls(AnalyticsTests::AnalyticsLines(folder), "reportEvent")) {
        const std::string name = line["name"].get<std::string>();
        // A match at position 0 keeps just the names that begin with the prefix; other analytics
        // events of the start are passed over.
        if (name.rfind("video_ads_", 0) != 0) continue;
        events.push_back(name + " " + line["values"]["placement"].get<std::string>() + " " +
                         line["values"]["result"].get<std::string>());
    }
    // The order is that of the shows. Without an advert, reporting stops at a failed "available";
    // a full view gives three successes; closing early still counts as available and started, and
    // fails only at "watch".
    EXPECT_EQ(events, (std::vector<std::string>{
                          "video_ads_available vip_client fail",
                          "video_ads_available offline_reward success",
                          "video_ads_started offline_reward success",
                          "video_ads_watch offline_reward success",
                          "video_ads_available special_offer success",
                          "video_ads_started special_offer success",
                          "video_ads_watch special_offer fail",
                      }))
        << "the skipped reward reports nothing";
    EXPECT_FALSE(host.HasLog(Engine::LogType::Warning, "")) << "a normal start and show warn of nothing";
}

}  // namespace
