// The shop's daily special offers: the takes left, what a take gives, the daily refill.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Testing/TestHost.h"
#include "ShopTestSupport.h"
#include "Engine/Time/Clock.h"
#include "Scripts/Configs/ConfigTypes.h"
#include "Scripts/Data/Storage.h"
#include "Scripts/Shop/ShopTypes.h"
#include "Scripts/Shop/SpecialOffersDataManager.h"
#include "support/ConfigsTestSupport.h"
#include "support/TempFolder.h"

namespace SpecialOffersTests {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;
using Geartide::Currency;
using Geartide::Shop::GrownBay;
using Geartide::Shop::SpecialOffersDataManager;
using nlohmann::json;

// adsReward is text because it has two meanings: a whole number such as "250" is the amount
// itself, and otherwise it is the _id of a modifier that works the amount out. The free amount is
// 100 for each offer.
json Offer(const std::string& currency, const std::string& adsReward, int freeTimes, int adsTimes) {
    return {{"_itemId", "free_" + currency}, {"_currency", currency},     {"_freeAmount", 100},
            {"_adsReward", adsReward},       {"_freeTimesAmount", freeTimes}, {"_adsTimesAmount", adsTimes}};
}

// A purchase config with the bucks offer (its advert amount from the station's bays), the gems
// offer (a fixed advert amount), a refill at 03:45:00 every 24 hours and the bays' modifier.
json OffersJson(const std::string& startTime = "03:45:00") {
    json purchases = ShopTests::PurchaseJson();
    // update adds these keys beside the products of PurchaseJson, so the config stays complete.
    // The Stones offer has no takes and serves only to try a negative amount.
    purchases.update(json{{"_specialOfferConfigs", {Offer("Bucks", "bucks_daily", 1, 2), Offer("Gems", "250", 2, 1), Offer("Stones", "-5", 0, 0)}},
            {"_dailyOffersModConfigs",
             {{{"_id", "bucks_daily"},
               {"_locations",
                {{{"_locationId", "1"},
                  {"_zoneModels",
                   {{{"_minZone", 1}, {"_maxZone", 2}, {"_triggerMarkersCount", 2}, {"_dailyModifier", 10}, {"_startReward", 100}},
                    {{"_minZone", 5}, {"_maxZone", 6}, {"_triggerMarkersCount", 3}, {"_dailyModifier", 25}, {"_startReward", 300}}}}}}}}}},
            {"_shopTimerSettings", {{"_dailyOffersRefreshCooldown", 24}, {"_startTime", startTime}}}});
    return purchases;
}

// One entry of the markers' dictionary, which ties a bay's id to the zone it counts towards.
json Marker(const std::string& id, int zone) { return {{"Key", id}, {"Value", {{"_id", id}, {"_zoneId", zone}}}}; }

class SpecialOffers : public ::testing::Test {
protected:
    void SetUp() override {
        host.BootEmpty();
        Geartide::Configs::RegisterConfigTypes();
        Geartide::Shop::RegisterShopTypes();
        Engine::Clock::SetLocalOffset(TimeSpan::FromHours(0));
        // 02:59 lies before the 03:45 refill, and with an offset of 0 local time equals UTC.
        Engine::Clock::SetUtcNow(DateTime(2026, 3, 1, 2, 59, 0, 0, DateTimeKind::Utc));
        configs.Serve("purchases", "Geartide.Shop.PurchaseConfig", OffersJson(), false);
        configs.Serve("markers", "Core.Configs.Markers.MarkerConfigs",
                      {{"_markersConfig", {{"_dictionary", {Marker("bay_1", 1), Marker("bay_2", 1), Marker("bay_3", 2)}}}}}, true);
        configs.Start();
    }
    void TearDown() override {
        Engine::Clock::Unfreeze();
        // A warning or an error logged during a test fails it, even when its own checks pass.
        for (const auto& entry : host.Log())
            if (entry.type != Engine::LogType::Log) ADD_FAILURE() << entry.message;
    }
    std::shared_ptr<Geartide::Shop::PurchaseConfig> Purchases() { return configs.Get<Geartide::Shop::PurchaseConfig>(); }
    std::unique_ptr<SpecialOffersDataManager> Start() {
        // The callback hands over a copy of bays each time it is called, so a test can change the
        // station after the manager has started.
        auto offers = std::make_unique<SpecialOffersDataManager>(&configs, [this] { return bays; });
        // The manager must be ready without any host time, because the tests use it right after
        // this.
        EXPECT_TRUE(offers->Initialized().IsCompletedSuccessfully());
        EXPECT_TRUE(Purchases());
        return offers;
    }

    TestSupport::TempFolder folder{"special-offers"};
    Engine::TestHost host{folder.DataOptions()};
    TestSupport::ScriptedConfigsService configs;
    // Each bay's id and a number that counts towards its zone. By the markers, bay_1 and bay_2 are
    // in zone 1 and bay_3 is in zone 2.
    std::vector<GrownBay> bays{{"bay_1", 3}, {"bay_2", 2}, {"bay_3", 4}};
};

// Bucks has 1 free and 2 advert takes, so three attempts succeed and the fourth is refused without
// pushing a count below 0.
TEST_F(SpecialOffers, AFreeTakeIsUsedFirstThenTheAdvertTakesAndNoneBeyond) {
    auto offers = Start();
    // Builds the models from the config and the takes left, and has to run before GetOfferModel is
    // asked.
    offers->RecalculateOffersData(Purchases()->SpecialOfferConfigs());
    auto model = offers->GetOfferModel(Currency::Bucks);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->FreeTimes, 1);
    EXPECT_EQ(model->AdsTimes, 2);
    EXPECT_TRUE(offers->SubscribeAttempt(Currency::Bucks));
    // The model is fetched again after each take, so the check doesn't rely on the earlier one
    // following the change.
    EXPECT_EQ(offers->GetOfferModel(Currency::Bucks)->FreeTimes, 0) << "the free take goes first";
    EXPECT_EQ(offers->GetOfferModel(Currency::Bucks)->AdsTimes, 2);
    EXPECT_TRUE(offers->SubscribeAttempt(Currency::Bucks));
    EXPECT_EQ(offers->GetOfferModel(Currency::Bucks)->AdsTimes, 1) << "then an advert take";
    EXPECT_TRUE(offers->SubscribeAttempt(Currency::Bucks));
    EXPECT_FALSE(offers->SubscribeAttempt(Currency::Bucks)) << "none left: refused";
    EXPECT_EQ(offers->GetOfferModel(Currency::Bucks)->AdsTimes, 0);
    // Saved at each take: a later start reads what is left.
    offers.reset();
    auto again = Start();
    again->RecalculateOffersData(Purchases()->SpecialOfferConfigs());
    EXPECT_EQ(again->GetOfferModel(Currency::Bucks)->AdsTimes, 0);
    EXPECT_EQ(again->GetOfferModel(Currency::Gems)->FreeTimes, 2);
}

TEST_F(SpecialOffers, TheAdvertAmountIsAWholeNumberOrGrowsWithTheStationsBaysZoneByZone) {
    auto offers = Start();
    offers->RecalculateOffersData(Purchases()->SpecialOfferConfigs());
    // "250" reads as a number, so the bays play no part in it.
    EXPECT_EQ(offers->GetOfferModel(Currency::Gems)->AdsRewardAmount, 250);
    EXPECT_EQ(offers->GetOfferModel(Currency::Stones)->AdsRewardAmount, -5);
    // Zone 1 (3 + 2) gives 2 with 3 carried, zone 2 (4 + 3) gives 3: 5 * 10 + 100; the second
    // model has no bay in its zones and adds its start reward.
    EXPECT_EQ(offers->GetOfferModel(Currency::Bucks)->AdsRewardAmount, 150 + 300);
    EXPECT_EQ(offers->GetOfferModel(Currency::Bucks)->FreeRewardAmount, 100);
    // The amount is worked out afresh from the callback, so emptying the list takes effect without
    // a new manager.
    bays.clear();
    EXPECT_EQ(offers->CalculateAmount("bucks_daily"), 100 + 300) << "no bay: the start rewards only";
}

// Today's date is chosen only when the current hour is below the start hour. At 02:59 the test is
// 2 < 3, so today; at 03:30 it is 3 < 3, so tomorrow, although 03:45 is still ahead.
TEST_F(SpecialOffers, TheRefillComesAtTheStartTimeAndTheDayEndComparesHoursOnly) {
    struct Case {
        int hour, minute;
        DateTime expected;
        const char* why;
    };
    for (const Case& c : {Case{2, 59, DateTime(2026, 3, 1, 3, 45, 0), "an hour before: today"},
                          Case{3, 30, DateTime(2026, 3, 2, 3, 45, 0), "the same hour, though earlier: tomorrow"},
                          Case{4, 0, DateTime(2026, 3, 2, 3, 45, 0), "after: tomorrow"}}) {
        // This manager exists only to delete the saved file. Otherwise the date stored by the
        // previous case would be read back instead of a new one being worked out.
        SpecialOffersDataManager(nullptr, {}).RemoveFile();
        Engine::Clock::SetUtcNow(DateTime(2026, 3, 1, c.hour, c.minute, 0, 0, DateTimeKind::Utc));
        auto offers = Start();
        EXPECT_EQ(offers->TargetAttemptRefreshDate().Ticks(), c.expected.Ticks()) << c.why;
    }
}

TEST_F(SpecialOffers, AStartAfterTheDateRefillsAndOneBeforeKeepsTheTakes) {
    auto offers = Start();
    // Leaves 1 of the 2 free gem takes, which tells a kept count from a refilled one below.
    EXPECT_TRUE(offers->SubscribeAttempt(Currency::Gems));
    offers.reset();
    // One second before the refill date, and the last start used the same file.
    Engine::Clock::SetUtcNow(DateTime(2026, 3, 1, 3, 44, 59, 0, DateTimeKind::Utc));
    offers = Start();
    offers->RecalculateOffersData(Purchases()->SpecialOfferConfigs());
    EXPECT_EQ(offers->GetOfferModel(Currency::Gems)->FreeTimes, 1) << "before the date";
    offers.reset();
    // One second past the date. This start restores the takes and also moves the date on by a day.
    Engine::Clock::SetUtcNow(DateTime(2026, 3, 1, 3, 45, 1, 0, DateTimeKind::Utc));
    offers = Start();
    offers->RecalculateOffersData(Purchases()->SpecialOfferConfigs());
    EXPECT_EQ(offers->GetOfferModel(Currency::Gems)->FreeTimes, 2) << "refilled";
    EXPECT_EQ(offers->TargetAttemptRefreshDate().Ticks(), DateTime(2026, 3, 2, 3, 45, 0).Ticks());
}

TEST(SpecialOffersTime, OnlyAnExactTimeOfDayParses) {
    // The hours, minutes and seconds add up to 34215 seconds.
    EXPECT_EQ(SpecialOffersDataManager::ParseTimeOfDay("09:30:15"), TimeSpan::FromSeconds(9 * 3600 + 30 * 60 + 15));
    // Among the refused texts are an hour of one digit, missing seconds, hour 24, minute 60, wrong
    // separators and a letter among the digits. Each part needs two digits and a value within its
    // range.
    for (const char* text : {"9:30:15", "09:30", "24:00:00", "09:60:00", "09-30-15", "", "0a:00:00"})
        EXPECT_FALSE(SpecialOffersDataManager::ParseTimeOfDay(text)) << text;
}

}  // namespace SpecialOffersTests
