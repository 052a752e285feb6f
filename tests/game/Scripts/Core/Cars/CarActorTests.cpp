// Pooled cars over the shipped services, pools and car models: their drive in and out, their pads
// and the job's events, and the models the cars queue picks.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "AssetManager/Progresses.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Testing/TestHost.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Configs/Markers/MarkerConfigs.h"
#include "Scripts/Configs/ViewsConfig.h"
#include "Scripts/Core/Boxes/BoxContainerActor.h"
#include "Scripts/Core/Boxes/BoxLevelsConfig.h"
#include "Scripts/Core/Boxes/BoxSystem.h"
#include "Scripts/Core/Cars/CarActor.h"
#include "Scripts/Core/Cars/CarsQueueSystem.h"
#include "Scripts/Core/Markers/DeliveryMarkerActor.h"
#include "Scripts/Core/Markers/Repair/RepairMarkerActor.h"
#include "Scripts/Core/NPC/ClientActor.h"
#include "Scripts/Data/CoreDataManager.h"
#include "Scripts/GameTypes.h"
#include "Scripts/Pool/CorePool.h"
#include "Scripts/Pool/GamePools.h"
#include "Scripts/Pool/PoolKeys.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Sounds/SoundResources.h"
#include "Scripts/Triggers/Service/TriggersService.h"
#include "World/EngineEventsListener.h"
#include "World/World.h"
#include "support/TypeRegistration.h"

namespace {

using namespace Geartide;
using Reference = Engine::RemoteContent::AssetReference;

// The game's registration chain, pools and sounds, with the shipped services started.
struct StationHost : Engine::TestHost {
    // Type registration, pools and sounds are set up before the empty scene boots, and the
    // services start after it. Their start is a task that needs frames to progress, hence
    // RunUntil; Result() then rethrows a failed start, so a broken service stops the test here
    // instead of surfacing later as a missing car.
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

// Two ways to get a car are offered. TakeCar pulls one from the pool and drives it by hand, with
// the bay left outside the world; OpenBay, Register and Parked run the whole chain of box system,
// cars queue and bay. Both write to the same events log, so a test can check which events came and
// in what order.
class CarTest : public ::testing::Test {
protected:
    // The bay is a left one with a spawn and a look point as children of its root; tests move the
    // spawn to choose the length of the drive. The three events subscribed here belong to the
    // CarActor class and not to one car, so they report for whichever car raises them.
    void SetUp() override {
        container = Engine::SceneObject::Create("Cars")->GetTransform();
        boxes = world.AddSystem<BoxSystem>();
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
    // Runs before the fixture's members are destroyed, so the world lets go of its actors and
    // systems while the host, its services and the event log still exist.
    void TearDown() override { world.Dispose(); }

    // A pooled car set up for the bay, in the world.
    CarActor* TakeCar() {
        // The parent and the JobFinished listener are set before the car enters the world. Joining
        // the world and Init are both started first and then awaited together over the same
        // frames; Result() rethrows a failure of Init, such as a model that could not be loaded.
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

    // The bay "Bay 1" saved at the level, with its body and shipped looks, in the world, which
    // now runs its systems every frame.
    void OpenBay(int level) {
        Brannock::EngineEventsListener::CreateInstance();
        Data::CoreDataManager* data = Tools::Services::Get<DataService>()->Core();
        // The levels are saved one after another: OpenBay(2) stores level 1 and then level 2. This
        // comes before the bay joins the world, and the check at the end of the method confirms
        // that the bay has picked the saved level up.
        for (int l = 1; l <= level; ++l) data->OnBoxUpgraded("Bay 1", l, 0);
        auto* body = Engine::SceneObject::Create("Body", bay->GetTransform())->AddComponent<BoxActor>();
        // This id ties three things together: the saved level above, the body of the bay and the
        // BoxId that Register gives its client. A different string in one of them would leave the
        // client without its bay.
        body->SetId("Bay 1");
        body->SetRepairSign(Engine::SceneObject::Create("Sign", body->GetTransform())->GetTransform());
        bay->SetBoxActor(body);
        subscriptions.emplace_back(boxes->BoxPrepared.Subscribe([this](IBoxContainer*) { events.push_back("Prepared"); }));
        subscriptions.emplace_back(boxes->BoxJobFinished.Subscribe([this](IBoxContainer*) { events.push_back("BayJob"); }));
        auto added = world.AddActor(bay);
        // The body gets its look asynchronously, so the wait covers both the actor and the view.
        // Parked reads the gate animation from that view and would otherwise dereference null.
        host.RunUntil([&] { return added.IsCompleted() && body->View(); }, 60);
        added.Result();
        ASSERT_EQ(bay->Level(), level);
    }
    // A registered client of the bay; its car comes through the queue.
    ClientActor* Register() {
        auto* client = Engine::SceneObject::Create("Client")->AddComponent<ClientActor>();
        // Set before the client is handed to the queue, which needs to know the bay the car is
        // meant for.
        client->BoxId = "Bay 1";
        queue->OnClientRegistered(client);
        return client;
    }
    // The car the queue brought for the client, once it has parked.
    CarActor* Parked() {
        // The bay reports the car while it is still driving in, so this wait ends before the
        // visit's pads are given out. That leaves time to attach the listener below before the job
        // can finish, even when there is nothing to repair.
        host.RunUntil([&] { return bay->ParkedCar() != nullptr; }, 5);
        auto* car = dynamic_cast<CarActor*>(bay->ParkedCar());
        EXPECT_NE(car, nullptr) << "the bay holds the car from its arrival on";
        if (!car) return nullptr;
        // Kept in one member and not added to the subscriptions list, so a second visit replaces
        // the listener of the first. Cars come from a pool and the same one may return; two
        // listeners on it would log "Job" twice for one job.
        carJob = car->JobFinished.Subscribe([this](IParkedCar*) { events.push_back("Job"); });
        // The gate opens for it and closes behind it once it has parked.
        const CarBox* look = bay->GetBoxActor()->View();
        // The opening has to be seen first. The second condition, no open animation and no other
        // one running, is also true before the gate has started to move, so checked alone it could
        // pass at once with the car still outside.
        EXPECT_TRUE(host.RunUntil([&] { return look->IsPlayOpenAnimation(); }, 300));
        EXPECT_TRUE(host.RunUntil([&] { return !look->IsPlayOpenAnimation() && !look->IsPlayAnyAnimation(); }, 600));
        return car;
    }
    // The shipped config, loaded.
    template <class T>
    std::shared_ptr<T> Config() {
        // Tests call FromJson on the returned object to change a few values. They rely on the game
        // reading that same instance from the service, so such a change has to be made before the
        // car that should feel it arrives.
        auto loaded = Tools::Services::Get<ConfigsService>()->GetAsync<T>();
        host.RunUntil([&] { return loaded.IsCompleted(); }, 20);
        return loaded.Result();
    }
    static void Fill(const std::vector<RepairMarkerActor*>& pads) {
        // Iterates over a copy, because the argument is usually the car's own list and raising
        // Triggered takes pads out of it. IsFixedByPlayer is set before the event since the
        // handlers read it to decide whose work the fix was.
        for (RepairMarkerActor* pad : std::vector<RepairMarkerActor*>(pads)) {
            pad->IsFixedByPlayer = true;
            pad->Triggered.Raise(pad);
        }
    }

    // Member order matters: the host is built first and destroyed last, so the world is created
    // after the services have started and goes before them.
    StationHost host;
    Brannock::World world;
    Engine::Transform* container = nullptr;
    BoxSystem* boxes = nullptr;
    CarsQueueSystem* queue = nullptr;
    Engine::ScopedSubscription carJob;
    BoxContainerActor* bay = nullptr;
    Engine::Transform* spawn = nullptr;
    // Names of the raised events in order of arrival. Tests compare whole lists, so they clear it
    // between visits. It is declared before the subscriptions list, whose listeners write to it
    // and are therefore released first.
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
    // Taking off half the car's length puts the target at x = 0 whichever model was drawn. The
    // drive is then exactly as long as the spawn's offset, 5.3 units, and the duration below does
    // not depend on the model.
    spawn->SetPosition({-5.3f, 0, 0});
    Engine::Tween driveIn = car->MoveToBox(*bay, false);
    EXPECT_FLOAT_EQ(driveIn.Duration(), 1.0f);
    // The two samples lie on either side of the arrival at 1.0 s: at 0.9 s the car is still short
    // of the target and has no pads, at 1.1 s it stands there with them.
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
    // The shake takes 0.8 s and 10 units at speed 10 take 1.0 s, so the callback is due at 1.8 s.
    // The samples fall at 0.75 s, still shaking, at 1.75 s, just before the end, and at 1.85 s,
    // just after it. The view's collider is off from the start of the shake until the arrival.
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
    // A copy, since the car drops its pads as the job ends while the check for their return to the
    // pool still needs the pointers. At least two are required: one for the player and one for the
    // mechanic.
    const std::vector<RepairMarkerActor*> pads = car->Markers();
    ASSERT_GE(pads.size(), 2u) << "a bay without a level entry draws three breakdowns";
    EXPECT_TRUE(events.empty());
    for (std::size_t i = 0; i < pads.size(); ++i) {
        EXPECT_EQ(pads[i]->Group, "Bay 1");
        pads[i]->IsFixedByPlayer = i == 0;
        pads[i]->Triggered.Raise(pads[i]);
    }
    // The first pad logs "FixedByPlayer", the mechanic's pads log nothing, and the last one ends
    // the job with "Job" and "JobStatic". One fix by somebody else is enough to keep "JobByPlayer"
    // away.
    EXPECT_EQ(events, (std::vector<std::string>{"FixedByPlayer", "Job", "JobStatic"}));
    EXPECT_TRUE(car->IsAllBreakagesFixed());
    EXPECT_EQ(queue->FindBoxContainerWithBreakages(), nullptr);
    for (RepairMarkerActor* pad : pads) EXPECT_FALSE(pad->GetSceneObject()->ActiveSelf()) << "back in the pool";

    // The next visit starts its counts afresh: all by the player this time.
    events.clear();
    // The same car visits again without a new Init. If the mechanic's fixes of the first visit
    // were still counted, this one could not pass as the player's work alone, and a leftover total
    // could end the job at the wrong pad.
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
    // The number of draws below equals the number of common models: three draws have to give three
    // different ones. When the shipped config gains or loses a model, this count and the loop
    // change together.
    ASSERT_EQ(views->GetCars(CarType::Common).size(), 3u);
    std::set<std::string> first;
    for (int i = 0; i < 3; ++i) first.insert(draw(CarType::Common));
    EXPECT_EQ(first.size(), 3u);

    // One gold model: every draw is recent after the first, and still each one ends.
    ASSERT_EQ(views->GetCars(CarType::Gold).size(), 1u);
    const std::string gold = views->GetCars(CarType::Gold).front().AssetGUID();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(draw(CarType::Gold), gold);

    // An unknown type does not throw from the call itself; the error is stored in the task and
    // comes out of Result(), which is why the call stands outside EXPECT_THROW.
    auto none = queue->GetCarView(CarType::None);
    host.RunUntil([&] { return none.IsCompleted(); }, 10);
    EXPECT_THROW(none.Result(), std::invalid_argument);
}

TEST_F(CarTest, ARegisteredClientsCarDrivesIntoItsBayAndOutOnceItsOwnerIsBack) {
    OpenBay(1);
    spawn->SetPosition({0, 0, -8});
    int added = 0;
    subscriptions.emplace_back(queue->CarAddedToWorld.Subscribe([&](CarActor*) { ++added; }));
    Register();
    // Registering merely queues the client. No frame has run since, so it still waits; the count
    // drops to zero once Parked has let the queue work.
    EXPECT_EQ(queue->WaitingClients(), 1u);
    CarActor* car = Parked();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(queue->WaitingClients(), 0u);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(car->BoxId(), "Bay 1");
    EXPECT_EQ(car->GetTransform()->Parent(), container);
    EXPECT_TRUE(boxes->FindEmptyBoxes().empty()) << "taken from the car's arrival on";
    EXPECT_EQ(car->Markers().size(), 1u) << "a level-1 bay gives one breakage";
    EXPECT_GT(bay->GetBoxActor()->RepairSign()->LocalScale().x, 0.0f) << "parked: the sign is up";

    Fill(car->Markers());
    // One pad gives one "FixedByPlayer". The bay hears of the finished job before the listener
    // that Parked added to the car, and the player's event closes the list.
    EXPECT_EQ(events, (std::vector<std::string>{"FixedByPlayer", "BayJob", "Job", "JobStatic", "JobByPlayer"}));
    EXPECT_TRUE(car->Markers().empty()) << "its pads are back in their pool, for other cars";
    events.clear();

    // The owner is back: out to the spawn point, the bay is free, the car back in its pool.
    car->OnClientReachedCar();
    // Half a second is still inside the 0.8 s shake of the drive out, so the car stands in the bay
    // and the bay must not count as free.
    host.RunSeconds(0.5f);
    EXPECT_TRUE(bay->IsOpenStateLocked()) << "the gate stays open while the car leaves";
    EXPECT_EQ(bay->ParkedCar(), car);
    // Shake plus travel time plus a margin, with the distance measured while the car still stands.
    // For a distance of 8 at speed 10 this gives 0.8 + 0.8 + 0.1 = 1.7 s, on top of the half
    // second already run.
    host.RunSeconds(0.8f + glm::distance(car->Transform()->Position(), spawn->Position()) / car->Speed() + 0.1f);
    EXPECT_EQ(bay->ParkedCar(), nullptr);
    EXPECT_FALSE(bay->IsOpenStateLocked());
    EXPECT_EQ(events, std::vector<std::string>{"Prepared"});
    EXPECT_EQ(boxes->FindEmptyBox(), bay);
    // The pointer stays usable because the pool deactivates the car and keeps it. Its bay id and
    // its model are gone, so the next user starts from an unassigned car.
    EXPECT_FALSE(car->GetSceneObject()->ActiveSelf()) << "back in the pool";
    EXPECT_TRUE(car->BoxId().empty());
    EXPECT_EQ(car->View(), nullptr);
    EXPECT_EQ(queue->FindBoxContainerWithBreakages(), nullptr) << "out of the world";

    // The freed bay takes the next client's car, a fresh visit.
    Register();
    // This may be the same object as the first car, so the checks look at the state of the visit
    // and not at the pointer.
    CarActor* next = Parked();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->BoxId(), "Bay 1");
    EXPECT_EQ(next->Markers().size(), 1u);
    EXPECT_FALSE(next->IsAllBreakagesFixed());
    EXPECT_EQ(queue->FindBoxContainerWithBreakages(), next);
}

// Parts to deliver are asked for only once the feature is ready: locked on a fresh start, then
// opened through the shipped feature gate.
TEST_F(CarTest, TheJobOfACarThatNeedsAPartFinishesOnlyWithTheDelivery) {
    auto* gate = Tools::Services::Get<Triggers::TriggersService>();
    ASSERT_NE(gate, nullptr);
    OpenBay(2);
    // Every car that may ask for a part does.
    Config<Core::Configs::Markers::MarkerConfigs>()->FromJson({{"_springChance", 100.0}});
    spawn->SetPosition({0, 0, -4});
    // The locked pass has to come first, as the feature stays unlocked once the second pass has
    // opened it.
    for (const bool ready : {false, true}) {
        SCOPED_TRACE(ready ? "parts unlocked" : "parts locked");
        if (ready) gate->UnlockFeature(CarsQueueSystem::PartsFeature);
        ASSERT_EQ(gate->IsFeatureReady(CarsQueueSystem::PartsFeature), ready);
        events.clear();
        Register();
        CarActor* car = Parked();
        ASSERT_NE(car, nullptr);
        Fill(car->Markers());
        if (!ready) {
            EXPECT_TRUE(car->ExtraMarkers().empty());
            EXPECT_EQ(std::count(events.begin(), events.end(), "Job"), 1);
        } else {
            ASSERT_EQ(car->ExtraMarkers().size(), 1u) << "level 2 asks for one part";
            EXPECT_TRUE(car->NeedBroughtEngine());
            EXPECT_EQ(std::count(events.begin(), events.end(), "BayJob"), 0) << "waiting for the part";
            EXPECT_EQ(queue->FindBoxContainerThatNeedEngine(), car);
            DeliveryMarkerActor* part = car->ExtraMarkers().front();
            part->Triggered.Raise(part);
            EXPECT_FALSE(car->NeedBroughtEngine());
            // How many "FixedByPlayer" entries come first depends on the breakages drawn for the
            // bay, so the comparison starts at "BayJob" and covers the rest of the list.
            const auto job = std::find(events.begin(), events.end(), "BayJob");
            ASSERT_NE(job, events.end());
            EXPECT_EQ(std::vector<std::string>(job, events.end()),
                      (std::vector<std::string>{"BayJob", "Job", "JobStatic", "JobByPlayer"}));
        }
        car->OnClientReachedCar();
        // The next pass needs an empty bay. With the old car still in it, Parked would find that
        // one at once and return it as the new client's.
        ASSERT_TRUE(host.RunUntil([&] { return bay->ParkedCar() == nullptr; }, 900));
    }
}

TEST_F(CarTest, AVisitWithNothingToRepairStillEndsAndLetsTheCarGo) {
    OpenBay(2);
    // A level that draws no breakage at all.
    Config<Core::Boxes::BoxLevelsConfig>()->FromJson(
        {{"_levels", {{{"_level", 2}, {"_maxBreakdowns", 0}, {"_extraBreakdowns", 0}}}}});
    spawn->SetPosition({0, 0, -4});
    Register();
    CarActor* car = Parked();
    ASSERT_NE(car, nullptr);
    EXPECT_TRUE(car->Markers().empty());
    EXPECT_TRUE(car->IsAllBreakagesFixed());
    // No pad was triggered, so the arrival itself must end the job. Without that the car would
    // wait for a repair that cannot come and block its bay.
    EXPECT_EQ(events, (std::vector<std::string>{"BayJob", "Job", "JobStatic"})) << "nobody's work: no player job";
    EXPECT_EQ(bay->GetBoxActor()->RepairSign()->LocalScale().x, 0.0f) << "no sign over a car that needs nothing";
    car->OnClientReachedCar();
    EXPECT_TRUE(host.RunUntil([&] { return bay->ParkedCar() == nullptr; }, 900));
    EXPECT_EQ(events.back(), "Prepared");
}

}  // namespace
