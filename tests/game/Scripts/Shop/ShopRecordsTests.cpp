// The shop's saved records: their wire form, the flags' manager and the purchase history's
// counts, trimming and sums.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../Data/Codec/CodecTestSupport.h"
#include <nlohmann/json.hpp>

#include "Engine/Testing/TestHost.h"
#include "Engine/Time/Clock.h"
#include "Scripts/Data/Storage.h"
#include "Scripts/Shop/Data/PurchaseDataManager.h"
#include "Scripts/Shop/Data/ShopDataManager.h"
#include "support/TempFolder.h"

namespace {

using namespace CodecTestSupport;
using Engine::DateTime;
using Engine::TimeSpan;
using Geartide::Shop::PurchaseData;
using Geartide::Shop::PurchaseDataManager;
using Geartide::Shop::ShopData;
using Geartide::Shop::ShopDataManager;

// Each flag is a key byte and a value: the key is the member's number times 8, so members 1, 2 and
// 3 give 08, 10 and 18. A false flag is left out, which is why a fresh record has no bytes at all.
TEST(ShopRecords, TheFlagsAreWrittenAsTheirNumberedMembersAndAFreshRecordAsNothing) {
    EXPECT_EQ(HexOf(ShopData{}), "");
    EXPECT_EQ(HexOf(ShopData{true, false, false}), "08 01");
    EXPECT_EQ(HexOf(ShopData{true, true, true}), "08 01 10 01 18 01");
    // Member 1 is absent from these bytes and must therefore come back as false.
    ShopData read = Geartide::Data::Codec::Decode<ShopData>(Bytes("10 01 18 01"));
    EXPECT_FALSE(read.IsNoAdsPurchased);
    EXPECT_TRUE(read.IsPremiumPurchased);
    EXPECT_TRUE(read.IsOfflineIncomePurchased);
}

TEST(ShopRecords, TheHistoryWritesItsPurchasesPendingIdsAndDaysAsRepeatedEntries) {
    PurchaseData data;
    EXPECT_EQ(HexOf(data), "");
    // A purchase of "a" on 1970-01-02 for 1.5; "b" pending; two purchases on that day.
    data.PurchaseInfos.push_back({"a", DateTime(1970, 1, 2), 1.5f});
    // The same id twice: pending ids form a list and not a set, so both must survive writing and
    // reading.
    data.DeferredProducts = {"b", "b"};
    data.PurchaseStory[DateTime(1970, 1, 2)] = 2;
    // The first entry's length 0C is 12 bytes: 3 for the id, 4 for the date and 5 for the price. A
    // day count is written zigzag, so day 1 becomes 02, while the purchase count 2 is a plain 02.
    // The price key 1D is 3 * 8 + 5, a four-byte value with its lowest byte first.
    EXPECT_EQ(HexOf(data),
              "0A 0C 0A 01 61 12 02 08 02 1D 00 00 C0 3F "  // 1 {1 "a", 2 {1 day 1}, 3 1.5f}
              "12 01 62 12 01 62 "                           // 2 "b", 2 "b"
              "1A 06 0A 02 08 02 10 02");                     // 3 {1 {1 day 1}, 2 2}
    PurchaseData read = Geartide::Data::Codec::Decode<PurchaseData>(Geartide::Data::Codec::Encode(data));
    ASSERT_EQ(read.PurchaseInfos.size(), 1u);
    EXPECT_EQ(read.PurchaseInfos[0].DateTime, DateTime(1970, 1, 2));
    EXPECT_EQ(read.DeferredProducts.size(), 2u);
    EXPECT_EQ(read.PurchaseStory.at(DateTime(1970, 1, 2)), 2);
}

// Counts the manager's writes.
template <class TManager>
struct Counting : TManager {
    using TManager::TManager;
    // Starts at 0 once the base is built. A write made by the base constructor wouldn't reach this
    // override and isn't counted.
    int writes = 0;
    void WriteDataStorage() override {
        ++writes;
        // The real write still happens, so tests can count the saves and also read the file back.
        TManager::WriteDataStorage();
    }
};

class ShopManagersTest : public ::testing::Test {
protected:
    void SetUp() override {
        host.BootEmpty();
        // Two hours ahead of UTC, so a time stored as UTC by mistake would differ from the local
        // one the tests expect: 10:00 UTC is 12:00 here.
        Engine::Clock::SetLocalOffset(TimeSpan::FromHours(2));
        Engine::Clock::SetUtcNow(DateTime(2026, 3, 1, 10, 0, 0, 0, Engine::DateTimeKind::Utc));
    }
    // The clock is static and outlives the fixture, so a frozen time would leak into later tests.
    void TearDown() override { Engine::Clock::Unfreeze(); }

    // Must stay above host, whose initialiser takes its data options from this folder.
    TestSupport::TempFolder folder{"shop-managers"};
    Engine::TestHost host{folder.DataOptions()};
};

// No-ads is bought first on purpose: the premium purchase then meets a flag that is already set
// and must still raise the no-ads event.
TEST_F(ShopManagersTest, PremiumSetsBothFlagsPremiumFirstInOneSaveAndNoAdsCanBeAnnouncedAgain) {
    Counting<ShopDataManager> shop;
    std::vector<std::string> events;
    Engine::ScopedSubscription noAds = shop.NoAdsPurchased.Subscribe([&] { events.push_back("no-ads"); });
    Engine::ScopedSubscription premium = shop.PremiumPurchased.Subscribe([&] { events.push_back("premium"); });
    EXPECT_FALSE(shop.IsNoAdsPurchased());
    shop.OnNoAdsPurchased();
    EXPECT_EQ(shop.writes, 1);
    shop.OnPremiumPurchased();
    EXPECT_EQ(shop.writes, 2) << "one save for both flags";
    EXPECT_EQ(events, (std::vector<std::string>{"no-ads", "premium", "no-ads"}));
    shop.OnOfflineIncomePurchased();
    EXPECT_EQ(shop.writes, 3);
    EXPECT_EQ(events.size(), 3u) << "the offline-income upgrade announces nothing";
    auto saved = Geartide::Data::Storage::LoadData<ShopData>(shop.RelativeFilePath());
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->IsNoAdsPurchased && saved->IsPremiumPurchased && saved->IsOfflineIncomePurchased);
}

// The purchase service as the history hears it.
struct Completion : Geartide::Shop::IPurchaseCompletion {
    struct Pack : Geartide::Shop::Product {
        // Empty, so a completion raised here grants nothing and only the history's reaction is
        // seen.
        void ApplyPurchase() override {}
    };
    Engine::Event<Geartide::Shop::Product&, const Geartide::Shop::PurchaseResult&, const Geartide::Shop::PurchaseReason&> event;
    Engine::Event<Geartide::Shop::Product&, const Geartide::Shop::PurchaseResult&, const Geartide::Shop::PurchaseReason&>&
    Completed() override {
        // Returned by reference, so the history subscribes to the very event that Complete raises.
        return event;
    }
    // Fills the product through FromJson, from the same keys the shop config uses. The pack is a
    // local, so a handler may use it only during the raise and has to copy what it keeps.
    void Complete(const std::string& id, float price) {
        Pack pack;
        pack.FromJson(nlohmann::json{{"_id", id}, {"_referencePrice", price}});
        event.Raise(pack, Geartide::Shop::PurchaseResult{}, Geartide::Shop::PurchaseReason{});
    }
};

TEST_F(ShopManagersTest, TheHistoryRecordsEachCompletedPurchaseAndCountsThemPerLocalDay) {
    Completion completion;
    // The history subscribes through this pointer. completion is declared first and so outlives
    // it.
    Counting<PurchaseDataManager> history(&completion);
    int updates = 0;
    Engine::ScopedSubscription updated = history.PurchasedInfoUpdated.Subscribe([&] {
        ++updates;
        // Equal counts at this point mean one write for each purchase, finished before the handler
        // runs.
        EXPECT_EQ(history.writes, updates) << "saved before it is announced";
    });
    completion.Complete("a", 1.0f);
    // The second purchase falls at 13:00 local time on the same day, so both share one day entry.
    Engine::Clock::Advance(TimeSpan::FromHours(1));
    completion.Complete("b", 2.5f);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(history.PurchasesCount(), 2);
    EXPECT_FLOAT_EQ(history.SpendingsAmount(), 3.5f);
    const DateTime localToday(2026, 3, 1);
    ASSERT_EQ(history.PurchaseHistory().size(), 1u);
    EXPECT_EQ(history.PurchaseHistory().at(localToday), 2);
    EXPECT_EQ(history.Data().PurchaseInfos[0].DateTime, DateTime(2026, 3, 1, 12, 0, 0, 0, Engine::DateTimeKind::Local))
        << "local time";

    // Expenses walk back from the newest purchase until the first one out of range.
    struct Case {
        TimeSpan range;
        float expenses;
    };
    // It is 13:00: "b" was bought just now and "a" 60 minutes ago. Ranges of 30 and 59 minutes
    // reach only "b" for 2.5, and two hours reach both for 3.5.
    for (const Case& c : {Case{TimeSpan::FromMinutes(30), 2.5f}, Case{TimeSpan::FromMinutes(59), 2.5f},
                          Case{TimeSpan::FromHours(2), 3.5f}}) {
        SCOPED_TRACE(c.range.TotalMinutes());
        EXPECT_FLOAT_EQ(history.GetExpenses(c.range), c.expenses);
    }
    // At 14:00 "b" is 60 minutes old, so the walk ends at its first step and the sum is 0.
    Engine::Clock::Advance(TimeSpan::FromHours(1));
    EXPECT_FLOAT_EQ(history.GetExpenses(TimeSpan::FromMinutes(30)), 0.0f) << "the newest is older than the range";
}

TEST_F(ShopManagersTest, ThePerDayCountsKeepThirtyDaysDroppingTheEarliest) {
    Completion completion;
    PurchaseDataManager history(&completion);
    // Purchases fall on 1 to 30 March, and the last step leaves the clock on 31 March, a day
    // without an entry yet.
    for (int day = 0; day < 30; ++day) {
        completion.Complete("p", 1.0f);
        Engine::Clock::Advance(TimeSpan::FromDays(1));
    }
    ASSERT_EQ(history.PurchaseHistory().size(), 30u);
    const DateTime first(2026, 3, 1);
    EXPECT_EQ(history.PurchaseHistory().begin()->first, first);
    // A 31st day drops the first.
    completion.Complete("p", 1.0f);
    // One day was dropped and one added: 30 - 1 + 1.
    ASSERT_EQ(history.PurchaseHistory().size(), 30u);
    EXPECT_EQ(history.PurchaseHistory().begin()->first, first + TimeSpan::FromDays(1));
    // A second purchase today drops the earliest day too, today among the 29 left.
    completion.Complete("p", 1.0f);
    // Again the earliest day goes, but today already has its entry, so nothing makes up for it: 30
    // - 1 = 29, starting at 3 March.
    EXPECT_EQ(history.PurchaseHistory().size(), 29u);
    EXPECT_EQ(history.PurchaseHistory().begin()->first, first + TimeSpan::FromDays(2));
    EXPECT_EQ(history.PurchaseHistory().rbegin()->second, 2);
    // 30 purchases in the loop and two more on the 31st day. Only the counts per day are cut.
    EXPECT_EQ(history.PurchasesCount(), 32) << "the history itself is never trimmed";
}

// Adding writes each time, even for an id already held, since two pending buys of one product need
// two entries.
TEST_F(ShopManagersTest, PendingIdsAreKeptInOrderAndRemovingOneNotHeldWritesNothing) {
    Counting<PurchaseDataManager> history;
    history.AddDeferredProduct("a");
    history.AddDeferredProduct("b");
    history.AddDeferredProduct("a");
    EXPECT_EQ(history.writes, 3);
    history.RemoveDeferredProduct("c");
    EXPECT_EQ(history.writes, 3);
    history.RemoveDeferredProduct("a");
    EXPECT_EQ(history.writes, 4);
    // From a, b, a the removal takes one entry and not all equal ones, so the second buy of "a"
    // stays pending.
    EXPECT_EQ(history.Data().DeferredProducts, (std::vector<std::string>{"b", "a"})) << "the first occurrence goes";
    EXPECT_TRUE(history.HasDefferedProduct("a"));
    // Ids are compared with regard to case.
    EXPECT_FALSE(history.HasDefferedProduct("A"));
}

}  // namespace
