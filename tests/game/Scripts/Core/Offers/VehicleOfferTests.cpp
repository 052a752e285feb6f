// The temporary vehicles: which owned vehicle the in-world offer shows next, and the rides' clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Scripts/Configs/ConfigTypes.h"
#include "Scripts/Core/Character/IVehicleOwner.h"
#include "Scripts/Core/Offers/Vehicles/VehicleDynamicOfferGenerator.h"
#include "Scripts/Core/Offers/Vehicles/VehiclesSystem.h"
#include "Scripts/Vehicles/ITemporaryRides.h"
#include "Scripts/Data/VehicleDataManager.h"
#include "Engine/Testing/TestHost.h"
#include "World/Actor.h"
#include "World/World.h"
#include "support/ConfigsTestSupport.h"
#include "support/TempFolder.h"

namespace VehicleOfferTests {

using namespace Geartide;
using Core::Offers::VehicleController;
using Core::Offers::VehicleDynamicOfferGenerator;
using Core::Offers::VehiclesSystem;
using Data::VehicleDataManager;
using Data::VehicleDataModel;

// The entries differ in kind and duration alone. All are enabled in the config, so in the cases
// below it is the flag in the saved data that decides what is offered.
nlohmann::json Vehicle(const std::string& type, int duration) {
    return {{"_type", type}, {"_speedBonus", 40.0}, {"_duration", duration}, {"_isEnabled", true}, {"_isUnlockedInitially", false}};
}

class VehicleOfferTest : public ::testing::Test {
protected:
    void SetUp() override {
        host.BootEmpty();
        Configs::RegisterConfigTypes();
        configs.Serve("vehicles", "Core.Configs.Vehicles.VehiclesConfig",
                      {{"_vehicles", {Vehicle("Unicycle", 60), Vehicle("Scooter", 90), Vehicle("Skateboard", 75)}}}, false);
        // The configs are served and started before the data manager is built on them.
        configs.Start();
        vehicles = std::make_unique<VehicleDataManager>(&configs);
    }
    // The offered kinds, one per choice.
    std::vector<VehicleType> Offers(std::vector<VehicleDataModel> owned, int count) {
        // SetData replaces the owned vehicles as a whole, and the generator below is new on each
        // call, so every case begins its round at the first entry.
        vehicles->SetData({std::move(owned)});
        VehicleDynamicOfferGenerator generator(nullptr, world, {}, nullptr, vehicles.get());
        std::vector<VehicleType> offered;
        for (int i = 0; i < count; ++i) {
            const auto* vehicle = generator.ChooseVehicle();
            // ChooseVehicle gives null when there is nothing to offer. It is recorded as None, so
            // that an empty choice can stand in the expected lists like any other.
            offered.push_back(vehicle ? vehicle->Type() : VehicleType::None);
        }
        return offered;
    }

    // The folder has to stay above the host: members are initialised in the order of their
    // declaration, and the host's options come from the folder.
    TestSupport::TempFolder folder{"vehicle-offer"};
    Engine::TestHost host{folder.DataOptions()};
    TestSupport::ScriptedConfigsService configs;
    std::unique_ptr<VehicleDataManager> vehicles;
    Brannock::World world;
};

TEST_F(VehicleOfferTest, TheOfferGoesRoundTheEnabledOwnedVehiclesInSavedOrder) {
    using V = VehicleType;
    struct Case {
        const char* name;
        std::vector<VehicleDataModel> owned;
        std::vector<V> offered;
    };
    // The third case, traced: the entries are Unicycle, Scooter, Unicycle, and the fourth choice
    // wraps round to the first entry, so Unicycle comes twice running. The round goes by entries
    // and not by distinct kinds.
    const std::vector<Case> cases{
        {"a disabled entry is skipped", {{V::Unicycle, true}, {V::Scooter, false}, {V::Skateboard, true}},
         {V::Unicycle, V::Skateboard, V::Unicycle, V::Skateboard}},
        {"only the last enabled", {{V::Unicycle, false}, {V::Scooter, false}, {V::Skateboard, true}},
         {V::Skateboard, V::Skateboard, V::Skateboard}},
        {"an owned kind twice comes twice a round", {{V::Unicycle, true}, {V::Scooter, true}, {V::Unicycle, true}},
         {V::Unicycle, V::Scooter, V::Unicycle, V::Unicycle}},
        {"none enabled", {{V::Unicycle, false}}, {V::None, V::None}},
        {"none owned", {}, {V::None}},
    };
    // The number of choices is taken from the expected list, so a longer list checks more rounds
    // without any other change.
    for (const Case& c : cases) EXPECT_EQ(Offers(c.owned, static_cast<int>(c.offered.size())), c.offered) << c.name;
}

TEST_F(VehicleOfferTest, TheViewChangesOnlyWithMoreThanOneOwnedEntry) {
    // The generator is built before any vehicles are set, and its answer changes after the second
    // SetData, so it reads the owned list at each call and keeps no copy from its construction.
    VehicleDynamicOfferGenerator generator(nullptr, world, {}, nullptr, vehicles.get());
    vehicles->SetData({{{VehicleType::Unicycle, true}}});
    EXPECT_FALSE(generator.NeedViewUpdate());
    vehicles->SetData({{{VehicleType::Unicycle, true}, {VehicleType::Scooter, false}}});
    EXPECT_TRUE(generator.NeedViewUpdate()) << "disabled entries count";
    EXPECT_FALSE(generator.IsActive()) << "nothing sold yet";
}

// The player character as the rides see it.
class Rider : public Brannock::Actor, public IVehicleOwner {
public:
    // Each call is kept in order, including the None that stands for getting off, so a test can
    // check the whole sequence and not just the last vehicle.
    void SetVehicle(VehicleType type, float speedBonus) override { mounts.emplace_back(type, speedBonus); }
    std::vector<std::pair<VehicleType, float>> mounts;
};

TEST_F(VehicleOfferTest, ANewRideReplacesTheRunningOneAtOnceAndARideWithoutItsBadgeKeepsItsClock) {
    auto* rides = world.AddSystem<VehiclesSystem>();
    Rider rider;
    world.AddActor(&rider).Result();
    int started = 0;
    // Subscribed before the first ride, so that both rides are counted in started.
    Engine::ScopedSubscription added = rides->VehicleAdded.Subscribe([&] { ++started; });

    // The arguments are the kind, the length in seconds and the speed bonus: 60 comes back as the
    // timer's target and 30 in the rider's record.
    VehicleController bought(VehicleType::Unicycle, 60, 30);
    world.AddActor(&bought).Result();
    EXPECT_EQ(rides->Vehicle(), &bought);
    EXPECT_EQ(rides->Timer().TargetTime, 60);
    // No in-game page here: the badge never comes, and the clock waits for it.
    rides->UpdateTimer(5);
    EXPECT_EQ(rides->Timer().CurrentTime, 0);

    // The first ride is still running, with its clock at 0. The new one does not queue behind it:
    // the rider is first set to None with bonus 0 and then to the new vehicle, which gives the
    // three records compared below.
    VehicleController reward(VehicleType::DinoToy, 120, 60);
    world.AddActor(&reward).Result();
    EXPECT_EQ(rides->Vehicle(), &reward);
    EXPECT_EQ(rides->Timer().TargetTime, 120) << "the clock restarts with the new length";
    EXPECT_EQ(started, 2);
    EXPECT_EQ(rider.mounts, (std::vector<std::pair<VehicleType, float>>{
                                {VehicleType::Unicycle, 30}, {VehicleType::None, 0}, {VehicleType::DinoToy, 60}}));
    // Disposing the ride makes the system let go of it, so Vehicle() turns null and does not keep
    // pointing at a local of this test.
    reward.Dispose();
    EXPECT_EQ(rides->Vehicle(), nullptr);
}

TEST_F(VehicleOfferTest, ARideGrantedByAScreenRunsInTheRunningSystemAndReplacesTheRideBeforeIt) {
    // Checked before any system is added, so that the pointer found afterwards must come from this
    // world's system and not from an earlier test.
    EXPECT_EQ(Vehicles::ITemporaryRides::Current(), nullptr);
    auto* rides = world.AddSystem<VehiclesSystem>();
    ASSERT_EQ(Vehicles::ITemporaryRides::Current(), rides) << "the screens find the running core's";
    Rider rider;
    world.AddActor(&rider).Result();
    // This ride belongs to the test, while the ones granted below are made by the system, so the
    // first grant replaces a ride the system does not own.
    VehicleController bought(VehicleType::Unicycle, 60, 30);
    world.AddActor(&bought).Result();

    // Ride takes its arguments in the controller's order: kind, length, speed bonus. The screen
    // passes plain values and never handles a controller.
    Vehicles::ITemporaryRides::Current()->Ride(VehicleType::Scooter, 180, 40).Result();
    ASSERT_NE(rides->Vehicle(), nullptr);
    EXPECT_EQ(rides->Vehicle()->Type(), VehicleType::Scooter);
    EXPECT_EQ(rides->Timer().TargetTime, 180);
    // A second grant replaces the first, which the system owned.
    Vehicles::ITemporaryRides::Current()->Ride(VehicleType::Skateboard, 75, 40).Result();
    EXPECT_EQ(rides->Vehicle()->Type(), VehicleType::Skateboard);
    EXPECT_EQ(rider.mounts.back(), (std::pair<VehicleType, float>{VehicleType::Skateboard, 40}));
    // Current() is reached without an instance, so the system has to withdraw itself when
    // disposed; otherwise a screen could still ask a disposed system for a ride.
    rides->Dispose();
    EXPECT_EQ(Vehicles::ITemporaryRides::Current(), nullptr) << "a disposed core grants nothing";
}

}  // namespace VehicleOfferTests
