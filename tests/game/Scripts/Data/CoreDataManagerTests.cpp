// The station's saved progress.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "DataTestSupport.h"
#include "Engine/Core/Random.h"
#include "Engine/Storage/AtomicFile.h"
#include "Scripts/Data/CoreDataManager.h"
#include "Scripts/Data/Storage.h"

namespace {

using namespace DataTests;
using Geartide::AgentType;
using Geartide::Currency;
using Geartide::GameResource;
using Geartide::SkinViewId;
using Geartide::Data::AssistantData;
using Geartide::Data::BaseCoreData;
using Geartide::Data::BoxData;
using Geartide::Data::CoreData;
using Geartide::Data::CoreDataManager;
using Geartide::Data::RegistrationTableData;
using RoomData = Geartide::Data::CoreDataManager::RoomData;

std::vector<int32_t> Looks(const BoxData& box) {
    std::vector<int32_t> out;
    // Compares by real value: the stored form also depends on each look's offset.
    for (const auto& look : box.AssetIndexes) out.push_back(look.Value());
    return out;
}

std::string Hex(const std::string& bytes) {
    std::string out;
    // Room for a space, two digits and the closing null that snprintf writes.
    char byte[4];
    for (unsigned char c : bytes) {
        std::snprintf(byte, sizeof byte, out.empty() ? "%02X" : " %02X", c);
        out += byte;
    }
    return out;
}

class Station : public ::testing::Test {
protected:
    std::filesystem::path File() const { return folder.Path() / core.RelativeFilePath(); }
    // Loads the file afresh and ignores what core holds in memory, so tests see what was really
    // written. The result is null when there is no file.
    std::unique_ptr<CoreData> Saved() { return Geartide::Data::Storage::LoadData<CoreData>(core.RelativeFilePath()); }

    // Members are built in this order and destroyed in reverse. The folder has to come first
    // because the host is started from it, and the manager goes last so that the host is there for
    // its whole life.
    DataFolder folder;
    std::unique_ptr<Engine::TestHost> host = folder.StartHost();
    CoreDataManager core;
};

TEST_F(Station, ATypedLookUpMakesANewBayWithOneLookWithoutSaving) {
    // The typed look-up has a side effect: an unknown id gets a new record at level 0 with the
    // single look 0. It exists in memory only, so HasData stays false until something saves.
    BoxData& box = core.GetData<BoxData>("box_1");
    EXPECT_EQ(box.Level.Value(), 0);
    EXPECT_EQ(Looks(box), std::vector<int32_t>{0});
    EXPECT_EQ(core.GetItemsCount<BoxData>(), 1);
    EXPECT_TRUE(core.HasAnyBoxes());
    // The same address shows that a second look-up finds the record and does not make another.
    EXPECT_EQ(&core.GetData<BoxData>("box_1"), &box);
    EXPECT_FALSE(core.HasData());
}

TEST_F(Station, UpgradesAppendTheLookOfEachLevelAfterTheFirst) {
    std::vector<std::string> events;
    core.DataChanged.Subscribe([&](BaseCoreData& record) {
        // Raised before the save: the file still holds the level before.
        auto saved = Saved();
        events.push_back(*record.Id + " " + std::to_string(record.Level.Value()) + " file=" +
                         (saved ? std::to_string(saved->DataList.front()->Level.Value()) : "none"));
    });
    // At level 1 the bay keeps the look 0 it was made with and the given 5 is not used. At level 2
    // the 5 is appended, which gives {0, 5}.
    core.OnBoxUpgraded("box_1", 1, 5);
    EXPECT_EQ(Looks(core.GetData<BoxData>("box_1")), std::vector<int32_t>{0});
    core.OnBoxUpgraded("box_1", 2, 5);
    EXPECT_EQ(Looks(core.GetData<BoxData>("box_1")), (std::vector<int32_t>{0, 5}));
    core.OnBoxAssetChanged("box_1", 0, 3);
    // There are two events for three calls: changing a look replaces it and saves, but does not
    // raise DataChanged.
    EXPECT_EQ(events, (std::vector<std::string>{"box_1 1 file=none", "box_1 2 file=1"}));
    auto saved = Saved();
    ASSERT_TRUE(saved);
    EXPECT_EQ(Looks(dynamic_cast<BoxData&>(*saved->DataList.front())), (std::vector<int32_t>{3, 5}));
    EXPECT_EQ(saved->DataList.front()->Level.Value(), 2);
}

TEST_F(Station, ARoomRecordAloneIsTheSeventeenBytesWithItsOffsetDrawnFromTheEngine) {
    // A seed whose first offset is 5.
    int seed = 0;
    for (;; ++seed) {
        Engine::Random::InitState(seed);
        if (Engine::Random::Range(1, 7777) == 5) break;
    }
    // The search used up the draw that gave 5, so the seed is set again to make it the next one.
    // This relies on the level's offset being the first number OnRoomUpgraded draws; level 1 is
    // then stored as 6 with offset 5.
    Engine::Random::InitState(seed);
    core.OnRoomUpgraded("r1", 1);
    EXPECT_EQ(Hex(Engine::AtomicFile::ReadAll(File())), "0A 0D B2 06 00 0A 02 72 31 12 04 08 06 10 05 12 00");
}

TEST_F(Station, WrongLookUpsChangeNothing) {
    core.OnRoomUpgraded("room_1", 1);
    const std::string before = Engine::AtomicFile::ReadAll(File());
    // The id belongs to a room. The typed look-up throws and does not add a bay under the same id.
    EXPECT_THROW(core.GetData<BoxData>("room_1"), std::bad_cast);
    EXPECT_THROW(core.OnBoxUpgraded("room_1", 2, 1), std::bad_cast);
    core.OnBoxUpgraded("box_1", 1, 0);
    const std::string withBox = Engine::AtomicFile::ReadAll(File());
    // At level 1 the bay has one look, so index 0 is the only valid one, and 1 and -1 lie just
    // outside on either side.
    EXPECT_THROW(core.OnBoxAssetChanged("box_1", 1, 4), std::out_of_range);
    EXPECT_THROW(core.OnBoxAssetChanged("box_1", -1, 4), std::out_of_range);
    EXPECT_EQ(Engine::AtomicFile::ReadAll(File()), withBox);
    EXPECT_EQ(core.GetItemsCount<RoomData>(), 1);
    // Without a type the look-up returns null for an unknown id and creates nothing.
    EXPECT_EQ(core.GetData("nothing"), nullptr);
    EXPECT_NE(before, withBox);

    // Payments never create a record: for an unknown id both calls do nothing and leave the file
    // as it was.
    core.SetOverallSpentMarkerCurrency("nothing", 1, {GameResource(5, Currency::Bucks)});
    core.ClearMarkerSpentCurrency("nothing");
    EXPECT_EQ(core.GetData("nothing"), nullptr);
    EXPECT_EQ(Engine::AtomicFile::ReadAll(File()), withBox);
}

TEST_F(Station, CountsAndPaidInResources) {
    core.GetData<BoxData>("box_1");
    core.SetupBoxLevel("box_2", 1);
    core.OnRoomUpgraded("room_1", 2);
    core.OnRegistrationTableUpgraded("desk_1", 0);
    // The records are box_1 at level 0, box_2 at 1, room_1 at 2 and desk_1 at 0. Opened and
    // purchased counts take only levels above 0, so one bay is opened, no desk is, and box_2 and
    // room_1 make two purchases.
    EXPECT_EQ(core.GetItemsCount<BoxData>(), 2);
    EXPECT_EQ(core.GetOpenedItemsCount<BoxData>(), 1);
    EXPECT_EQ(core.GetOpenedItemsCount<RegistrationTableData>(), 0);
    EXPECT_EQ(core.GetPurchasedItemsCount(), 2);

    EXPECT_EQ(core.GetOverallSpentMarkerCurrency("box_1", 1), nullptr);  // an empty array is nothing
    EXPECT_EQ(core.GetOverallSpentMarkerCurrency("ghost", 1), nullptr);
    // The bay is at level 0, so a payment for level 1 is for a level it has yet to reach.
    core.SetOverallSpentMarkerCurrency("box_1", 1, {GameResource(30, Currency::Bucks), GameResource(2, Currency::CarPart)});
    ASSERT_NE(core.GetOverallSpentMarkerCurrency("box_1", 1), nullptr);
    EXPECT_EQ(core.GetOverallSpentMarkerCurrency("box_1", 2), nullptr) << "paid for level 1 only";
    EXPECT_EQ(Saved()->DataList.front()->OverallSpentMarkerCurrency,
              (std::vector<GameResource>{GameResource(30, Currency::Bucks), GameResource(2, Currency::CarPart)}));
    core.ClearMarkerSpentCurrency("box_1");
    EXPECT_EQ(core.GetOverallSpentMarkerCurrency("box_1", 1), nullptr);
    EXPECT_TRUE(Saved()->DataList.front()->OverallSpentMarkerCurrency.empty());
}

// A payment is for one level of the record's pad: it stays stored, in full too, until the record
// reaches that level, and that raise clears it in the same save.
TEST_F(Station, APaymentLastsUntilTheRecordReachesTheLevelItPaidFor) {
    struct Case {
        const char* id;
        // Hides the different upgrade calls, so the same steps run for all four kinds of record.
        std::function<void(CoreDataManager&, int32_t)> raise;
    };
    const Case cases[] = {
        {"bay", [](CoreDataManager& c, int32_t level) { c.OnBoxUpgraded("bay", level, 1); }},
        {"room", [](CoreDataManager& c, int32_t level) { c.OnRoomUpgraded("room", level); }},
        {"desk", [](CoreDataManager& c, int32_t level) { c.OnRegistrationTableUpgraded("desk", level); }},
        {"hand", [](CoreDataManager& c, int32_t level) {
             c.OnAssistantUpgraded("hand", level, AgentType::Mechanic, SkinViewId::Man_Mechanic_1);
         }},
    };
    const std::vector<GameResource> full{GameResource(100, Currency::Bucks)};
    auto savedPayment = [this](const std::string& id) {
        const auto saved = Saved();
        for (const auto& record : saved->DataList)
            if (record->Id == id) return record->OverallSpentMarkerCurrency;
        // Returned when the record is not in the file. It equals neither the full payment nor an
        // empty list, so both checks below fail instead of passing by accident.
        return std::vector<GameResource>{GameResource(-1, Currency::Bucks)};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        c.raise(core, 1);
        core.SetOverallSpentMarkerCurrency(c.id, 1, full);
        EXPECT_EQ(core.GetOverallSpentMarkerCurrency(c.id, 1), nullptr) << "a level the record has takes no payment";
        // A record holds one payment together with its level. Setting level 3 first shows that the
        // one for level 2 replaces it and is not kept beside it.
        core.SetOverallSpentMarkerCurrency(c.id, 3, {GameResource(7, Currency::Bucks)});
        core.SetOverallSpentMarkerCurrency(c.id, 2, full);
        ASSERT_NE(core.GetOverallSpentMarkerCurrency(c.id, 2), nullptr);
        EXPECT_EQ(*core.GetOverallSpentMarkerCurrency(c.id, 2), full);
        EXPECT_EQ(core.GetOverallSpentMarkerCurrency(c.id, 3), nullptr) << "the later payment was replaced";
        EXPECT_EQ(savedPayment(c.id), full);
        c.raise(core, 2);
        EXPECT_EQ(core.GetOverallSpentMarkerCurrency(c.id, 2), nullptr);
        EXPECT_TRUE(savedPayment(c.id).empty()) << "cleared in the raise's save";
    }
}

// A save from before payments kept their level: the payment is for the level after the record's.
TEST_F(Station, AnOlderSavesPaymentIsForTheLevelAfterTheRecords) {
    core.SetupBoxLevel("box_1", 1);
    // Writing the field directly stores no level with the payment, which is the state an older
    // save loads into. The record is at level 1, so the payment counts for level 2.
    core.GetData("box_1")->OverallSpentMarkerCurrency = {GameResource(30, Currency::Bucks)};
    EXPECT_EQ(core.GetOverallSpentMarkerCurrency("box_1", 1), nullptr);
    ASSERT_NE(core.GetOverallSpentMarkerCurrency("box_1", 2), nullptr);
    core.OnBoxUpgraded("box_1", 2, 0);
    // The raise to level 2 has to clear the payment. If it stayed, the same rule would now offer
    // it for level 3.
    EXPECT_EQ(core.GetOverallSpentMarkerCurrency("box_1", 3), nullptr) << "spent on the level just saved";
}

TEST_F(Station, AnUnchangedPaymentIsNotWrittenAgain) {
    core.GetData<BoxData>("box_1");
    const std::vector<GameResource> paid{GameResource(30, Currency::Bucks)};
    core.SetOverallSpentMarkerCurrency("box_1", 1, paid);
    ASSERT_TRUE(std::filesystem::exists(File()));
    // Gone from disk: a write of the same payment, or a clear of nothing, would bring it back.
    std::filesystem::remove(File());
    core.SetOverallSpentMarkerCurrency("box_1", 1, paid);
    EXPECT_FALSE(std::filesystem::exists(File()));
    // A different amount does write, so the file missing above is due to the equal payment and not
    // to a save that never happens.
    core.SetOverallSpentMarkerCurrency("box_1", 1, {GameResource(40, Currency::Bucks)});
    ASSERT_TRUE(std::filesystem::exists(File()));
    EXPECT_EQ(Saved()->DataList.front()->OverallSpentMarkerCurrency, (std::vector<GameResource>{GameResource(40, Currency::Bucks)}));
    // The first clear removes a real payment and saves. The file is then deleted, and the second
    // clear finds nothing to do.
    core.ClearMarkerSpentCurrency("box_1");
    std::filesystem::remove(File());
    core.ClearMarkerSpentCurrency("box_1");
    EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(Station, VisitorsSnacksAndOfferFlags) {
    // Starts as true, so the check below also fails if the event never runs.
    bool fileBefore = true;
    core.VisitorsCountChanged.Subscribe([&] { fileBefore = core.HasData(); });
    core.AdjustVisitors(1);
    EXPECT_FALSE(fileBefore);  // raised before the first write
    core.AdjustVisitors(2);
    EXPECT_EQ(core.ServedVisitorsCount(), 3);
    EXPECT_EQ(core.GetSnacksAmount("vending_1"), 0);
    core.UpdateSnacksCount("vending_1", 4);
    // The call sets the amount and does not add to it: 4 and then 6 leave 6, in a single entry.
    // AdjustVisitors does add, so 1 and 2 make 3.
    core.UpdateSnacksCount("vending_1", 6);
    core.SetFreeBucksOfferAttemptUsedStatus();
    EXPECT_FALSE(core.IsFreeVehicleOfferAttemptUsed());
    auto saved = Saved();
    EXPECT_EQ(saved->ServedVisitorsCount.Value(), 3);
    EXPECT_EQ(saved->SnacksAmount.Count(), 1);
    EXPECT_EQ(saved->SnacksAmount.Item("vending_1").Value(), 6);
    EXPECT_TRUE(saved->IsFreeBucksOfferAttemptUsed);
    EXPECT_FALSE(saved->IsFreeVehicleOfferAttemptUsed);
}

TEST_F(Station, EveryKindOfRecordReadsBackInItsOrder) {
    // Going straight to level 2 makes the bay with look 0 and then appends 4, without a step
    // through level 1.
    core.OnBoxUpgraded("box_1", 2, 4);
    core.OnRoomUpgraded("room_1", 1);
    core.OnRegistrationTableUpgraded("desk_1", 3);
    core.OnAssistantUpgraded("mechanic_1", 1, AgentType::Storekeeper, static_cast<SkinViewId>(1000));
    // A second manager shares no memory with core, so what it returns was read from the file.
    CoreDataManager again;
    const auto& list = again.Data().DataList;
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(Looks(dynamic_cast<const BoxData&>(*list[0])), (std::vector<int32_t>{0, 4}));
    EXPECT_NE(dynamic_cast<const RoomData*>(list[1].get()), nullptr);
    EXPECT_EQ(dynamic_cast<const RegistrationTableData&>(*list[2]).Level.Value(), 3);
    const auto& assistant = dynamic_cast<const AssistantData&>(*list[3]);
    EXPECT_EQ(*assistant.Id, "mechanic_1");
    // The type is the one passed to the upgrade call; the id's wording has no influence on it.
    EXPECT_EQ(assistant.AssistantType, AgentType::Storekeeper);
    EXPECT_EQ(static_cast<int32_t>(assistant.ViewId), 1000);
    EXPECT_EQ(again.GetAllData<BoxData>().size(), 1u);
}

}  // namespace
