// The analytics counters that survive restarts: their wire form, the session and play-time counts,
// the bought markers and a stored record with a milestone twice.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "../Data/Codec/CodecTestSupport.h"
#include "Engine/Testing/TestHost.h"
#include "MainThreadHelper/MainThreadHelper.h"
#include "Scripts/Analytics/Data/AnalyticsDataManager.h"
#include "Scripts/Data/EncryptionUtilities.h"
#include "Scripts/Data/Storage.h"
#include "support/TempFolder.h"

namespace {

using namespace CodecTestSupport;
using Brannock::SafeValues::SafeInt;
using Geartide::Analytics::AnalyticsData;
using Geartide::Analytics::AnalyticsDataManager;
using Geartide::Analytics::MilestoneData;
using Geartide::Analytics::MilestonePairData;

// Checks the analytics record at two levels: the bytes it is encoded to, and the way
// AnalyticsDataManager loads, changes and saves it. The manager reads the stored record while it
// is constructed, so a test that needs earlier counters starts the host, stores a record and only
// then creates the manager. Results are mostly read back from the data folder rather than from the
// manager, which proves that the change was saved as well as made. Play time moves only when the
// test runs the host.
TEST(AnalyticsRecords, EveryCounterIsAMaskedNumberAlwaysWrittenAndTheUnusedNumbersStayFree) {
    // An untouched record encodes to nothing, while a milestone whose counters are all zero still
    // writes an entry for each of them.
    EXPECT_EQ(HexOf(AnalyticsData{}), "");
    EXPECT_EQ(HexOf(MilestoneData{}), "0A 00 1A 00 32 00 3A 00 42 00 4A 00 52 00");
    AnalyticsData data;
    data.IsTriggersForceUnlocked = true;
    MilestonePairData pair{"m", {}};
    pair.MilestoneData.SessionsCount = SafeInt::FromStored(7, 2);  // reads 5
    data.MilestoneDataPairs.push_back(pair);
    data.PurchasedMarkers.Add(1, 3);
    EXPECT_EQ(HexOf(data),
              "08 01 "                                                       // 1 true
              "2A 17 0A 01 6D 12 12 0A 00 1A 00 32 00 3A 00 42 00 4A 00 52 04 08 07 10 02 "  // 5 {1 "m", 2 {...}}
              "32 04 08 01 10 03");                                          // 6 {1 1, 2 3}
    // The masked counter is written as its two stored numbers, 7 and 2, and not as the 5 they
    // stand for. Decoding has to bring both back for Value() to give 5 again.
    auto read = Geartide::Data::Codec::Decode<AnalyticsData>(Geartide::Data::Codec::Encode(data));
    ASSERT_EQ(read.MilestoneDataPairs.size(), 1u);
    EXPECT_EQ(read.MilestoneDataPairs[0].MilestoneData.SessionsCount.Value(), 5);
    EXPECT_EQ(read.PurchasedMarkers.GetValueOrDefault(1, 0), 3);
}

// Holds the temporary folder and the shortcuts to the one stored record. The tests keep their
// hosts as locals, so each host is destroyed before the folder it works in.
class AnalyticsDataManagerTest : public ::testing::Test {
protected:
    // A host of the data folder with the lifecycle helper that runs the play-time routine.
    std::unique_ptr<Engine::TestHost> StartHost() {
        auto host = std::make_unique<Engine::TestHost>(folder.DataOptions());
        Brannock::MainThreadHelper::Install(*host);
        host->BootEmpty();
        return host;
    }
    static std::string File() {
        // Has to give the same name that the manager uses; otherwise Store would write a record
        // the manager never loads and Saved would look in the wrong place.
        return Geartide::EncryptionUtilities::GetMD5Hash("AnalyticsDataManager");
    }
    // Each call loads a new copy, so a record fetched earlier does not follow later changes and
    // has to be fetched again.
    static std::unique_ptr<AnalyticsData> Saved() { return Geartide::Data::Storage::LoadData<AnalyticsData>(File()); }
    static void Store(const AnalyticsData& data) { Geartide::Data::Storage::SaveData(data, File()); }
    static MilestonePairData Milestone(const std::string& id, int sessions, int level = 0) {
        MilestonePairData pair{id, {}};
        pair.MilestoneData.SessionsCount = SafeInt(sessions);
        pair.MilestoneData.Level = SafeInt(level);
        return pair;
    }

    TestSupport::TempFolder folder{"analytics-data"};
};

TEST_F(AnalyticsDataManagerTest, AStartCountsTheSessionAndEverySecondOfPlayIsCountedAndSaved) {
    auto host = StartHost();
    AnalyticsData stored;
    stored.MilestoneDataPairs = {Milestone("install", 4), Milestone("level_5", 0, 5)};
    Store(stored);
    // Construction alone counts the session, in every milestone: 4 becomes 5 for the first and 0
    // becomes 1 for the second.
    AnalyticsDataManager manager;
    auto saved = Saved();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->MilestoneDataPairs[0].MilestoneData.SessionsCount.Value(), 5);
    EXPECT_EQ(saved->MilestoneDataPairs[1].MilestoneData.SessionsCount.Value(), 1);
    for (int second = 1; second <= 3; ++second) {
        // One simulated second adds one to both milestones and saves, so the file reads 1, 2 and 3
        // in turn.
        host->RunSeconds(1);
        saved = Saved();
        EXPECT_EQ(saved->MilestoneDataPairs[0].MilestoneData.TimeSpent.Value(), second);
        EXPECT_EQ(saved->MilestoneDataPairs[1].MilestoneData.TimeSpent.Value(), second);
    }
    EXPECT_EQ(manager.GetLevel("level_5"), 5);
    // An identifier that is not stored gives level 1 here and an empty object from
    // GetCountersJObject below, not an error.
    EXPECT_EQ(manager.GetLevel("unknown"), 1);
    EXPECT_EQ(manager.GetCountersJObject("install").dump(),
              R"({"milestone_id":"install","level":0,"gems_spent":0,"time_spent":3,"interstitials_count":0,)"
              R"("ads_rewards_count":0,"inapps_taken":0,"sessions_count":5})");
    EXPECT_EQ(manager.GetCountersJObject("unknown").dump(), "{}");
}

TEST_F(AnalyticsDataManagerTest, ANewPlayerHasNoMilestonesAndTheRecordIsStillSavedEachSecond) {
    auto host = StartHost();
    AnalyticsDataManager manager;
    EXPECT_TRUE(manager.MilestoneDatas().empty());
    EXPECT_EQ(manager.GetTotalPurchasedMarkersCount(), 0);
    const auto path = Geartide::Data::Storage::GetFullDataPath(File());
    ASSERT_TRUE(std::filesystem::exists(path));
    // The constructor has already written the file, so it is removed to prove that the next tick
    // writes it again, even without a milestone to count for. The extra 0.05 s carries the run
    // safely past the one-second mark.
    std::filesystem::remove(path);
    host->RunSeconds(1.05f);
    EXPECT_TRUE(std::filesystem::exists(path));
}

TEST_F(AnalyticsDataManagerTest, TheAdvertAndPurchaseCountersRiseInEveryMilestoneAndAreSaved) {
    auto host = StartHost();
    AnalyticsData stored;
    stored.MilestoneDataPairs = {Milestone("a", 0), Milestone("b", 0)};
    Store(stored);
    AnalyticsDataManager manager;
    manager.OnAdsRewardShown();
    manager.OnInterstitialShown();
    manager.OnInterstitialShown();
    manager.OnInAppTaken();
    // No frame has run since the calls, so the save made every second cannot be what put these
    // counts in the file.
    auto saved = Saved();
    for (const auto& pair : saved->MilestoneDataPairs) {
        SCOPED_TRACE(pair.Id);
        EXPECT_EQ(pair.MilestoneData.AdsRewardsCount.Value(), 1);
        EXPECT_EQ(pair.MilestoneData.InterstitialsCount.Value(), 2);
        EXPECT_EQ(pair.MilestoneData.TakenInAppsCount.Value(), 1);
    }
}

TEST_F(AnalyticsDataManagerTest, BoughtMarkersAreCountedPerLocationAndSaved) {
    auto host = StartHost();
    AnalyticsDataManager manager;
    // Three purchases at location 1 and one at location 2 make a total of 4. Location 7 was never
    // used and reads 0.
    for (int i = 0; i < 3; ++i) manager.OnMarkerPurchased(1);
    manager.OnMarkerPurchased(2);
    EXPECT_EQ(manager.GetPurchasedMarkersCount(1), 3);
    EXPECT_EQ(manager.GetPurchasedMarkersCount(7), 0);
    EXPECT_EQ(manager.GetTotalPurchasedMarkersCount(), 4);
    EXPECT_EQ(Saved()->PurchasedMarkers.GetValueOrDefault(1, 0), 3);
    manager.UnlockAllTriggers();
    EXPECT_TRUE(Saved()->IsTriggersForceUnlocked);
}

TEST_F(AnalyticsDataManagerTest, AMilestoneStoredTwiceKeepsItsFirstCountersAndTheStartGoesOnWithAWarning) {
    auto host = StartHost();
    AnalyticsData stored;
    // The first "install" has 4 sessions and the second 9, so the result shows which was kept: 4 +
    // 1 = 5 for the first, where the second would give 10.
    stored.MilestoneDataPairs = {Milestone("install", 4), Milestone("other", 1), Milestone("install", 9)};
    Store(stored);
    AnalyticsDataManager manager;
    EXPECT_TRUE(host->HasLog(Engine::LogType::Warning, "The milestone install is stored twice"));
    ASSERT_EQ(manager.MilestoneDatas().size(), 2u);
    EXPECT_EQ(manager.MilestoneDatas().at("install")->SessionsCount.Value(), 5);
    auto saved = Saved();
    // The duplicate is gone from the saved record too, and the remaining milestones keep their
    // stored order.
    ASSERT_EQ(saved->MilestoneDataPairs.size(), 2u);
    EXPECT_EQ(saved->MilestoneDataPairs[0].Id, "install");
    EXPECT_EQ(saved->MilestoneDataPairs[1].Id, "other");
    // The counters the manager changes are the record's own.
    manager.OnInAppTaken();
    EXPECT_EQ(Saved()->MilestoneDataPairs[0].MilestoneData.TakenInAppsCount.Value(), 1);
}

}  // namespace
