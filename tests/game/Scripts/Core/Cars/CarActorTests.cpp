// Pooled cars over the shipped services, pools and car models: their drive in and out, their pads
// and the job's events, and the models the cars queue picks.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AssetManager/Progresses.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Testing/TestHost.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Configs/ViewsConfig.h"
#include "Scripts/Core/Boxes/BoxContainerActor.h"
#include "Scripts/Core/Cars/CarActor.h"
#include "Scripts/Core/Cars/CarsQueueSystem.h"
#include "Scripts/Core/Markers/Repair/RepairMarkerActor.h"
#include "Scripts/GameTypes.h"
#include "Scripts/Pool/CorePool.h"
#include "Scripts/Pool/GamePools.h"
#include "Scripts/Pool/PoolKeys.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Sounds/SoundResources.h"
#include "World/World.h"
#include "support/TypeRegistration.h"

namespace {

using namespace Geartide;
using Reference = Engine::RemoteContent::AssetReference;

// The game's registration chain, pools and sounds, with the shipped services started.
struct StationHost : Engine::TestHost {
    StationHost() {
        TestSupport::RegisterTypes(&Geartide::RegisterTypes);
        GamePools::Install(*this);
        Brannock::SoundResources::Install(*this);
        BootEmpty();
        Brannock::Progresses progresses;
        auto init = Tools::Services::Init(progresses);
        RunUntil([&] { return init.IsCompleted(); }, 60);
        init.Result();
    }
};

class CarTest : public ::testing::Test {
protected:
    void SetUp() override {
        container = Engine::SceneObject::Create("Cars")->GetTransform();
        queue = world.AddSystem<CarsQueueSystem>(container);
        auto* root = Engine::SceneObject::Create("Bay");
        bay = root->AddComponent<BoxContainerActor>();
        bay->SetAssetType(AssetType::Left);
        spawn = Engine::SceneObject::Create("Spawn", root->GetTransform())->GetTransform();
        bay->SetPoints(spawn, Engine::SceneObject::Create("Look", root->GetTransform())->GetTransform());
        subscriptions.emplace_back(CarActor::FixedBreakageByPlayer().Subscribe([this] { events.push_back("FixedByPlayer"); }));
        subscriptions.emplace_back(CarActor::JobFinishedByPlayer().Subscribe([this] { events.push_back("JobByPlayer"); }));
        subscriptions.emplace_back(CarActor::JobFinishedStatic().Subscribe([this](CarActor*) { events.push_back("JobStatic"); }));
    }
    void TearDown() override { world.Dispose(); }

    // A pooled car set up for the bay, in the world.
    CarActor* TakeCar() {
        auto* car = Brannock::ObjectPool::CorePool::Get<CarActor>(PoolKeys::CarActor);
        EXPECT_NE(car, nullptr);
        if (!car) return nullptr;
        car->GetTransform()->SetParent(container);
        subscriptions.emplace_back(car->JobFinished.Subscribe([this](IParkedCar*) { events.push_back("Job"); }));
        auto added = world.AddActor(car);
        auto init = car->Init("Bay 1", AssetType::Left, CarType::Common);
        host.RunUntil([&] { return added.IsCompleted() && init.IsCompleted(); }, 60);
        init.Result();
        return car;
    }

    StationHost host;
    Brannock::World world;
    Engine::Transform* container = nullptr;
    CarsQueueSystem* queue = nullptr;
    BoxContainerActor* bay = nullptr;
    Engine::Transform* spawn = nullptr;
    std::vector<std::string> events;
    std::vector<Engine::ScopedSubscription> subscriptions;
};

TEST_F(CarTest, APooledCarComesWithAShippedModelAndDrivesInAtJustOverHalfItsSpeed) {
    CarActor* car = TakeCar();
    ASSERT_NE(car, nullptr);
    EXPECT_FLOAT_EQ(car->Speed(), 10);
    ASSERT_NE(car->SpawnPoint(), nullptr);
    ASSERT_NE(car->View(), nullptr);
    EXPECT_EQ(car->View()->GetTransform()->Parent(), car->GetTransform());
    std::set<std::string> common;
    auto views = Tools::Services::Get<ConfigsService>()->GetAsync<Configs::ViewsConfig>();
    host.RunUntil([&] { return views.IsCompleted(); }, 20);
    for (const Reference& r : views.Result()->GetCars(CarType::Common)) common.insert(r.AssetGUID());
    EXPECT_TRUE(common.contains(car->Reference().AssetGUID()));

    // 5.3 units at 10 × 0.53 per second, to a target without spread.
    bay->SetCarPlacement(-car->Length() / 2, 0);
    spawn->SetPosition({-5.3f, 0, 0});
    Engine::Tween driveIn = car->MoveToBox(*bay, false);
    EXPECT_FLOAT_EQ(driveIn.Duration(), 1.0f);
    host.RunSeconds(0.9f);
    EXPECT_LT(car->Transform()->Position().x, -0.01f);
    EXPECT_TRUE(car->Markers().empty()) << "pads come on arrival";
    host.RunSeconds(0.2f);
    EXPECT_NEAR(car->Transform()->Position().x, 0.0f, 1e-4f);
    EXPECT_FALSE(car->Markers().empty());
    EXPECT_TRUE(car->ExtraBreakdowns().empty()) << "parts were not allowed";
    EXPECT_FALSE(car->IsAllBreakagesFixed());
    EXPECT_EQ(queue->FindBoxContainerWithBreakages(), car);
}

TEST_F(CarTest, ADriveOutShakesForPointEightSecondsThenMovesAtFullSpeed) {
    CarActor* car = TakeCar();
    ASSERT_NE(car, nullptr);
    car->Transform()->SetPosition({0, 0, 0});
    int done = 0;
    car->Move({10, 0, 0}, [&] { ++done; });
    host.RunSeconds(0.75f);
    EXPECT_FLOAT_EQ(car->Transform()->Position().x, 0.0f) << "not moving yet";
    EXPECT_FALSE(car->View()->Collider()->Enabled());
    host.RunSeconds(1.0f);
    EXPECT_EQ(done, 0);
    host.RunSeconds(0.1f);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(car->Transform()->Position().x, 10.0f, 1e-4f);
    EXPECT_TRUE(car->View()->Collider()->Enabled());
}

TEST_F(CarTest, APlayerAndAMechanicOnOneCarMakeOneFixByThePlayerAndNoPlayerJob) {
    CarActor* car = TakeCar();
    ASSERT_NE(car, nullptr);
    spawn->SetPosition({-1, 0, 0});
    car->MoveToBox(*bay, false);
    host.RunSeconds(1.0f);
    const std::vector<RepairMarkerActor*> pads = car->Markers();
    ASSERT_GE(pads.size(), 2u) << "a bay without a level entry draws three breakdowns";
    EXPECT_TRUE(events.empty());
    for (std::size_t i = 0; i < pads.size(); ++i) {
        EXPECT_EQ(pads[i]->Group, "Bay 1");
        pads[i]->IsFixedByPlayer = i == 0;
        pads[i]->Triggered.Raise(pads[i]);
    }
    EXPECT_EQ(events, (std::vector<std::string>{"FixedByPlayer", "Job", "JobStatic"}));
    EXPECT_TRUE(car->IsAllBreakagesFixed());
    EXPECT_EQ(queue->FindBoxContainerWithBreakages(), nullptr);
    for (RepairMarkerActor* pad : pads) EXPECT_FALSE(pad->GetSceneObject()->ActiveSelf()) << "back in the pool";

    // The next visit starts its counts afresh: all by the player this time.
    events.clear();
    car->MoveToBox(*bay, false);
    host.RunSeconds(1.0f);
    for (RepairMarkerActor* pad : std::vector<RepairMarkerActor*>(car->Markers())) {
        pad->IsFixedByPlayer = true;
        pad->Triggered.Raise(pad);
    }
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), "JobByPlayer");
    EXPECT_EQ(std::count(events.begin(), events.end(), "Job"), 1);
}

TEST_F(CarTest, CarsOfOneTypeComeInDifferentModelsUntilTheRecentListStartsOver) {
    auto loaded = Tools::Services::Get<ConfigsService>()->GetAsync<Configs::ViewsConfig>();
    host.RunUntil([&] { return loaded.IsCompleted(); }, 20);
    const auto views = loaded.Result();
    ASSERT_NE(views, nullptr);
    const auto draw = [&](CarType type) {
        auto view = queue->GetCarView(type);
        host.RunUntil([&] { return view.IsCompleted(); }, 10);
        return view.Result().AssetGUID();
    };
    ASSERT_EQ(views->GetCars(CarType::Common).size(), 3u);
    std::set<std::string> first;
    for (int i = 0; i < 3; ++i) first.insert(draw(CarType::Common));
    EXPECT_EQ(first.size(), 3u);

    // One gold model: every draw is recent after the first, and still each one ends.
    ASSERT_EQ(views->GetCars(CarType::Gold).size(), 1u);
    const std::string gold = views->GetCars(CarType::Gold).front().AssetGUID();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(draw(CarType::Gold), gold);

    auto none = queue->GetCarView(CarType::None);
    host.RunUntil([&] { return none.IsCompleted(); }, 10);
    EXPECT_THROW(none.Result(), std::invalid_argument);
}

}  // namespace
