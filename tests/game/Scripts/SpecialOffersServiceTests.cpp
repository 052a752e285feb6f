// The special offers' daily refill in a run that lasts days.
#include <gtest/gtest.h>

#include "Engine/Testing/TestHost.h"
#include "Shop/ShopTestSupport.h"
#include "Engine/Time/Clock.h"
#include "MainThreadHelper/MainThreadHelper.h"
#include "Scripts/Configs/ConfigTypes.h"
#include "Scripts/Shop/ShopTypes.h"
#include "Scripts/SpecialOffersService.h"
#include "support/ConfigsTestSupport.h"
#include "support/TempFolder.h"

namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;
using Geartide::Currency;
using Geartide::Shop::SpecialOffersService;

// Plays three days of one run on a clock the test sets and moves, and checks that the single free
// Gems take comes back each day. The config gives one free take, no advert takes and a refill at
// 09:00 every 24 hours. Each round uses up the take, moves the clock past the refill, runs frames
// so that the service can notice, then recalculates the offers and reads the model. The config is
// served and started before the service registers.
TEST(SpecialOffersService, EveryDayOfALongRunRefillsTheTakes) {
    TestSupport::TempFolder folder{"special-offers-days"};
    Engine::TestHost host{folder.DataOptions()};
    Brannock::MainThreadHelper::Install(host);
    host.BootEmpty();
    host.RunFrame(0);
    Geartide::Configs::RegisterConfigTypes();
    Geartide::Shop::RegisterShopTypes();
    Engine::Clock::SetLocalOffset(TimeSpan::FromHours(0));
    Engine::Clock::SetUtcNow(DateTime(2026, 3, 1, 8, 0, 0, 0, DateTimeKind::Utc));
    TestSupport::ScriptedConfigsService configs;
    nlohmann::json purchases = ShopTests::PurchaseJson();
    purchases.update(nlohmann::json{
        {"_specialOfferConfigs",
         {{{"_itemId", "free_gems"}, {"_currency", "Gems"}, {"_freeAmount", 5}, {"_adsReward", "10"}, {"_freeTimesAmount", 1}, {"_adsTimesAmount", 0}}}},
        {"_shopTimerSettings", {{"_dailyOffersRefreshCooldown", 24}, {"_startTime", "09:00:00"}}}});
    configs.Serve("purchases", "Geartide.Shop.PurchaseConfig", purchases, false);
    configs.Start();
    SpecialOffersService offers;
    Brannock::Progresses progresses;
    offers.OnRegistered(progresses).Result();
    int refills = 0;
    Engine::ScopedSubscription elapsed = offers.AttemptTimerElapsed.Subscribe([&] { ++refills; });
    host.RunFrames(4, 0.25f);
    // The clock starts at 08:00, so the 09:00 refill is an hour off, and four frames of 0.25 s
    // have used one second of it.
    EXPECT_EQ(offers.CurrentRefreshTimeLeft(), TimeSpan::FromHours(1) - TimeSpan::FromSeconds(1));

    for (int day = 1; day <= 3; ++day) {
        EXPECT_TRUE(offers.SubscribeAttempt(Currency::Gems)) << "day " << day;
        EXPECT_FALSE(offers.SubscribeAttempt(Currency::Gems)) << "day " << day << ": the one take is used";
        // Past the refill time (a jump, as time in the background is).
        Engine::Clock::Advance(day == 1 ? TimeSpan::FromHours(1) : TimeSpan::FromHours(24));
        // Day 1 lands on 09:00:01 and these frames add 3 s, so each later jump of 24 hours again
        // ends a few seconds past 09:00 and crosses exactly one refill.
        host.RunFrames(12, 0.25f);
        EXPECT_EQ(refills, day);
        offers.RecalculateOffersData(configs.Get<Geartide::Shop::PurchaseConfig>()->SpecialOfferConfigs());
        ASSERT_TRUE(offers.GetOfferModel(Currency::Gems));
        EXPECT_EQ(offers.GetOfferModel(Currency::Gems)->FreeTimes, 1) << "refilled on day " << day;
    }
}

}  // namespace
