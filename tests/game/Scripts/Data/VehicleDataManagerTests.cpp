// The owned temporary vehicles: their wire form and the first fill from the vehicles config.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Codec/CodecTestSupport.h"
#include "DataTestSupport.h"
#include "Scripts/Data/Storage.h"
#include "Scripts/Data/VehicleDataManager.h"
#include "support/ConfigsTestSupport.h"

namespace {

using namespace CodecTestSupport;
using namespace DataTests;
using Geartide::VehicleType;
using Geartide::Data::VehicleData;
using Geartide::Data::VehicleDataManager;
using Geartide::Data::VehicleDataModel;

TEST(VehicleRecord, EachOwnedVehicleIsAnEntryAndAnEmptyListIsNothing) {
    EXPECT_EQ(HexOf(VehicleData{}), "");
    VehicleData data;
    data.EnabledVehicles = {{VehicleType::Unicycle, true}, {VehicleType::Scooter, false}, {VehicleType::DinoToy, true}};
    // A tag byte is the field number times 8 plus the wire type: 0A is field 1 with a length, 08
    // is field 1 as a varint and 10 is field 2 as a varint. The byte after 0A is the entry's
    // length, 4 with the flag and 2 without.
    EXPECT_EQ(HexOf(data),
              "0A 04 08 01 10 01 "  // 1 {1 Unicycle, 2 true}
              "0A 02 08 02 "        // 1 {1 Scooter}: a disabled entry writes no flag
              "0A 04 08 08 10 01"); // 1 {1 DinoToy, 2 true}
    // The flag left out for the scooter has to come back as false, and the entries have to keep
    // their order.
    VehicleData read = Geartide::Data::Codec::Decode<VehicleData>(Geartide::Data::Codec::Encode(data));
    ASSERT_EQ(read.EnabledVehicles.size(), 3u);
    EXPECT_EQ(read.EnabledVehicles[1].VehicleType, VehicleType::Scooter);
    EXPECT_FALSE(read.EnabledVehicles[1].IsEnable);
    EXPECT_TRUE(read.EnabledVehicles[2].IsEnable);
    // An entry of the None kind still counts: it writes an empty entry.
    EXPECT_EQ(HexOf(VehicleData{{VehicleDataModel{}}}), "0A 00");
    EXPECT_TRUE(Geartide::Data::Codec::Decode<VehicleData>(Bytes("")).EnabledVehicles.empty());
}

// Speed bonus and duration are the same for all vehicles, since these tests look only at the type
// and the two flags.
nlohmann::json Vehicle(const std::string& type, bool enabled, bool initially) {
    return {{"_type", type}, {"_speedBonus", 30.0}, {"_duration", 60}, {"_isEnabled", enabled}, {"_isUnlockedInitially", initially}};
}

class OwnedVehicles : public ::testing::Test {
protected:
    void SetUp() override {
        Geartide::Configs::RegisterConfigTypes();
        // Scooter is unlocked initially but disabled, and Skateboard is the reverse, so the tests
        // can tell which flag decides ownership and which one is copied into the entry.
        configs.Serve("vehicles", "Core.Configs.Vehicles.VehiclesConfig",
                      {{"_vehicles",
                        {Vehicle("Unicycle", true, true), Vehicle("Scooter", false, true), Vehicle("Skateboard", true, false),
                         Vehicle("DinoToy", true, true)}}},
                      false);
        configs.Start();
    }
    // Reads the file and not the manager's memory, so it shows what has really been saved.
    std::unique_ptr<VehicleData> Saved(VehicleDataManager& manager) {
        return Geartide::Data::Storage::LoadData<VehicleData>(manager.RelativeFilePath());
    }
    static std::vector<VehicleType> Kinds(VehicleDataManager& manager) {
        std::vector<VehicleType> kinds;
        for (const auto& entry : manager.Data().EnabledVehicles) kinds.push_back(entry.VehicleType);
        return kinds;
    }

    DataFolder folder;
    std::unique_ptr<Engine::TestHost> host = folder.StartHost();
    TestSupport::ScriptedConfigsService configs;
};

TEST_F(OwnedVehicles, TheFirstStartOwnsTheInitiallyUnlockedInConfigOrderAndALaterStartKeepsTheList) {
    {
        VehicleDataManager vehicles(&configs);
        // The config service has already started, so the first fill is finished when the
        // constructor returns.
        ASSERT_TRUE(vehicles.Initialized().IsCompleted());
        auto saved = Saved(vehicles);
        ASSERT_TRUE(saved);
        // Three of the four configured vehicles; Skateboard is not unlocked initially.
        ASSERT_EQ(saved->EnabledVehicles.size(), 3u);
        EXPECT_EQ(saved->EnabledVehicles[0].VehicleType, VehicleType::Unicycle);
        EXPECT_EQ(saved->EnabledVehicles[1].VehicleType, VehicleType::Scooter);
        EXPECT_FALSE(saved->EnabledVehicles[1].IsEnable) << "the config's flag, copied";
        EXPECT_EQ(saved->EnabledVehicles[2].VehicleType, VehicleType::DinoToy);
        vehicles.Unlock(VehicleType::Skateboard);
    }
    // Reads the list the first manager saved. Filling again from the config would repeat the first
    // three kinds or lose the unlocked Skateboard.
    VehicleDataManager again(&configs);
    EXPECT_EQ(Kinds(again), (std::vector<VehicleType>{VehicleType::Unicycle, VehicleType::Scooter, VehicleType::DinoToy,
                                                       VehicleType::Skateboard}));
}

TEST_F(OwnedVehicles, UnlockingAnOwnedKindAddsItAgainAndTheLookUpSkipsDisabledEntries) {
    VehicleDataManager vehicles(&configs);
    vehicles.Unlock(VehicleType::Unicycle);
    // The first fill gave three entries and the unlock added a fourth. The count includes the
    // disabled Scooter and the repeated Unicycle.
    EXPECT_EQ(vehicles.AvailableVehiclesCount(), 4);
    EXPECT_EQ(Saved(vehicles)->EnabledVehicles.size(), 4u) << "each unlock is saved";
    // [Unicycle, Scooter (off), DinoToy, Unicycle]
    struct Case {
        int index;
        VehicleType expected;
    };
    // A disabled entry gives way to the next enabled one: index 1 is the Scooter, so it yields the
    // DinoToy at index 2, which index 2 yields as well.
    for (const Case& c : {Case{0, VehicleType::Unicycle}, Case{1, VehicleType::DinoToy}, Case{2, VehicleType::DinoToy},
                          Case{3, VehicleType::Unicycle}}) {
        const auto* vehicle = vehicles.GetVehicle(c.index);
        // Stops the test here on null, because the next line dereferences the pointer.
        ASSERT_NE(vehicle, nullptr) << c.index;
        EXPECT_EQ(vehicle->Type(), c.expected) << c.index;
    }
    EXPECT_EQ(vehicles.GetVehicle(4), nullptr) << "past the last entry";
    EXPECT_EQ(vehicles.GetVehicle(-1), nullptr);
}

TEST_F(OwnedVehicles, AKindWithoutAConfigIsKeptDisabled) {
    VehicleDataManager vehicles(&configs);
    vehicles.Unlock(VehicleType::BathDuck);
    EXPECT_FALSE(vehicles.Data().EnabledVehicles.back().IsEnable);
    // The new entry sits at index 3 and is disabled. The search runs only forwards, so it finds
    // nothing and does not wrap round to the Unicycle.
    EXPECT_EQ(vehicles.GetVehicle(3), nullptr);
}

}  // namespace
