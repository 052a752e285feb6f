// The clients queue on the test floor, with a fake reception and box system behind the views it
// calls: the spawn clock, the line places, bay reservations, registrations, slotting a visitor in
// and the walk back to the car.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Random.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Testing/TestHost.h"
#include "Scripts/Core/Boxes/IBoxContainer.h"
#include "Scripts/Core/Boxes/IBoxSystem.h"
#include "Scripts/Core/Cars/ICarActor.h"
#include "Scripts/Core/NPC/ClientsQueueSystem.h"
#include "Scripts/Core/NPC/ILocationPoints.h"
#include "Scripts/Core/RegistrationTable/IRegistrationTable.h"
#include "Scripts/Core/Systems/TweenSystem/TweenSystem.h"
#include "Scripts/Core/Systems/UpdateSystem/UpdateSystem.h"
#include "Scripts/GameTypes.h"
#include "Scripts/Pool/CorePool.h"
#include "World/Actor.h"
#include "World/EngineEventsListener.h"
#include "World/World.h"
#include "support/NavigationFixture.h"
#include "support/TypeRegistration.h"

namespace Geartide {
namespace {

using Brannock::ObjectPool::CorePool;

Engine::Transform* Point(const std::string& name, const glm::vec3& at) {
    auto* t = Engine::SceneObject::Create(name)->GetTransform();
    t->SetPosition(at);
    return t;
}

class Location : public ILocationPoints {
public:
    Engine::Transform* container = Point("Clients", {0, 0, 0});
    Engine::Transform* spawn = Point("Spawn", {-8, 0, -4});
    Engine::Transform* entry = Point("Entry", {-5, 0, -10});
    Engine::Transform* defaultPoint = Point("Default", {-9, 0, 4});

    Engine::Transform* ClientsContainer() const override { return container; }
    Engine::Transform* ClientsSpawnPoint() const override { return spawn; }
    Engine::Transform* ClientsEntryPoint() const override { return entry; }
    Engine::Transform* DefaultClientPoint() const override { return defaultPoint; }
};

class Desk : public Brannock::SceneActor, public IRegistrationTable {
    ENGINE_COMPONENT(Desk)

public:
    Desk() = default;
    Desk(const Desk& other) : IActor(other), SceneActor(other), IRegistrationTable(other) {}

    Engine::Transform* Transform() const override { return SceneActor::Transform(); }
    Engine::Transform* ClientPoint() const override { return point; }
    bool IsActive() const override { return active; }
    void OnReached() override { ++reached; }
    void Lock(bool value) override { locks.push_back(value); }
    void Finish() { Triggered.Raise(this); }

    Engine::Transform* point = nullptr;
    bool active = false;
    int reached = 0;
    std::vector<bool> locks;
};

class Reception : public Brannock::Actor, public IRegistrationTableContainer {
public:
    std::vector<IRegistrationTable*> Tables() const override { return desks; }
    void ClientServed(ClientActor* client) override { served.push_back(client); }
    Engine::Transform* CashContainerTransform() const override { return nullptr; }

    std::vector<IRegistrationTable*> desks;
    std::vector<ClientActor*> served;
};

class Car : public ICarActor {
public:
    Engine::Transform* SpawnPoint() const override { return point; }
    void OnClientReachedCar() override { ++reached; }
    Engine::Transform* point = Point("Car", {-3, 0, 3});
    int reached = 0;
};

class Bay : public IBoxContainer {
public:
    explicit Bay(std::string id) : id(std::move(id)) {}
    const std::string& BoxId() const override { return id; }
    ICarActor* Car() const override { return car; }
    std::string id;
    ICarActor* car = nullptr;
    bool empty = true;
};

class Bays : public Brannock::BaseSystem<>, public IBoxSystem {
public:
    std::vector<IBoxContainer*> FindEmptyBoxes() const override {
        std::vector<IBoxContainer*> found;
        for (const auto& bay : bays)
            if (bay->empty) found.push_back(bay.get());
        return found;
    }
    void AddActor(Brannock::IActor*) override {}
    void RemoveActor(Brannock::IActor*) override {}
    void Dispose() override {}

    Bay* Add(const std::string& id) { return bays.emplace_back(std::make_unique<Bay>(id)).get(); }
    std::vector<std::unique_ptr<Bay>> bays;
};

constexpr float Frame = 0.02f;

class ClientsQueueTest : public ::testing::Test {
protected:
    ClientsQueueTest() {
        TestSupport::RegisterTypes(&RegisterTypes);
        ENGINE_REGISTER_COMPONENT(Geartide::Desk);
        Brannock::EngineEventsListener::Install(host);
        host.BootEmpty();
        host.RunFrame(0);
        CorePool::Instance().InitPool();
        TestSupport::NavigationFixture::Instantiate();
        Engine::Random::InitState(11);
        location = std::make_unique<Location>();
        world.AddSystem<UpdateSystem>();
        world.AddSystem<TweenSystem>();
        bays = world.AddSystem<Bays>();
    }

    // The queue with the reception in the world: its desks at the client points given.
    void Start(const std::vector<glm::vec3>& clientPoints) {
        queue = world.AddSystem<ClientsQueueSystem>(*location);
        queue->ClientSpawned.Subscribe([this](ClientActor* c) { spawned.push_back(c); });
        queue->ClientRegistered.Subscribe([this](ClientActor* c) { registered.push_back(c); });
        for (const glm::vec3& at : clientPoints) AddDesk(at);
        world.AddActor(&reception).Result();
    }
    Desk* AddDesk(const glm::vec3& clientPoint) {
        auto* desk = Engine::SceneObject::Create("Desk")->AddComponent<Desk>();
        desk->GetTransform()->SetPosition(clientPoint + glm::vec3(0, 0, 1));
        desk->point = Point("Client point", clientPoint);
        reception.desks.push_back(desk);
        return desk;
    }
    Desk* DeskAt(std::size_t i) const { return static_cast<Desk*>(reception.desks[i]); }
    const ClientsQueueSystem::TableRouteData& LineOf(std::size_t i) const { return *queue->Line(reception.desks[i]); }

    bool InLine(std::size_t desk, const ClientActor* client) const {
        for (const auto* list : {&LineOf(desk).RoutingClients, &LineOf(desk).QueuedClients})
            if (std::find(list->begin(), list->end(), client) != list->end()) return true;
        return false;
    }

    // Lets the clients walk until every one of the desk's line has reached it.
    void WalkIn(std::size_t desk, std::size_t clients) {
        ASSERT_TRUE(host.RunUntil([&] { return LineOf(desk).QueuedClients.size() == clients; }, 1500, Frame));
    }

    Brannock::World world;
    Engine::TestHost host;
    std::unique_ptr<Location> location;
    Bays* bays = nullptr;
    Reception reception;
    ClientsQueueSystem* queue = nullptr;
    std::vector<ClientActor*> spawned;
    std::vector<ClientActor*> registered;
};

TEST_F(ClientsQueueTest, TheSpawnCheckRunsAtOnceThenOncePerSecondOfWorldTimeNeverWhilePaused) {
    Start({{-5, 0, 0}});
    std::vector<float> times;
    float time = 0;
    queue->ClientSpawned.Subscribe([&](ClientActor*) { times.push_back(time); });
    host.RunFrames(1, Frame);
    ASSERT_EQ(times.size(), 1u) << "the clock starts at 0";

    world.ChangeUpdateFactor(0, false, 0);
    host.RunSeconds(5, Frame);
    EXPECT_EQ(times.size(), 1u) << "the pause holds the clock";
    world.ChangeUpdateFactor(1, false, 0);

    while (time < 4.5f) {
        host.RunFrames(1, Frame);
        time += Frame;
    }
    ASSERT_EQ(times.size(), 5u);
    for (std::size_t i = 1; i < times.size(); ++i) {
        EXPECT_GE(times[i] - times[i - 1], 1.0f - 1e-4f);
        EXPECT_LE(times[i] - times[i - 1], 1.0f + Frame + 1e-4f);
    }
}

TEST_F(ClientsQueueTest, TheLinesHoldSixClientsPerDeskAndTheTutorialLimitsHold) {
    Start({{-5, 0, 0}});
    host.RunSeconds(10, 0.1f);
    EXPECT_EQ(spawned.size(), 6u);
    EXPECT_EQ(LineOf(0).Count(), 6);

    // The reception gains a desk: six more.
    AddDesk({-2, 0, 0});
    reception.Upgraded.Raise();
    EXPECT_EQ(queue->MaxQueueSize(), 12);
    host.RunSeconds(10, 0.1f);
    EXPECT_EQ(spawned.size(), 12u);
    EXPECT_EQ(LineOf(1).Count(), 6);

    queue->SetMaxQueueSize(0);
    queue->ResetMaxQueueSize();
    EXPECT_EQ(queue->MaxQueueSize(), 6) << "the reset ignores the number of desks";
    host.RunSeconds(5, 0.1f);
    EXPECT_EQ(spawned.size(), 12u);
}

TEST_F(ClientsQueueTest, WithALimitOfZeroOrWithoutADeskNoClientIsSpawned) {
    Start({});
    host.RunSeconds(3, 0.1f);
    EXPECT_TRUE(spawned.empty());
    queue->SetMaxQueueSize(0);
    AddDesk({-5, 0, 0});
    reception.Upgraded.Raise();
    queue->SetMaxQueueSize(0);
    host.RunSeconds(3, 0.1f);
    EXPECT_TRUE(spawned.empty());
}

TEST_F(ClientsQueueTest, PlacesRunAlongZFromTheDeskTowardsTheEntrySide) {
    struct Case {
        const char* name;
        glm::vec3 entry;
        glm::vec3 clientPoint;
        float step;  // z of place n is the client point's z minus n times this
    };
    const Case cases[] = {
        {"entry south of the desk", {-5, 0, -10}, {-5, 0, 3}, 1.5f},
        {"entry north of the desk", {-5, 0, 13}, {-5, 0, -3}, -1.5f},
        {"entry to the side", {5, 0, 3}, {-5, 0, 3}, 0},
        {"entry south-west at 45 degrees", {-15, 0, -7}, {-5, 0, 3}, 1.5f * 0.70710677f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        location->entry->SetPosition(c.entry);
        auto q = std::make_unique<ClientsQueueSystem>(*location);
        Reception r;
        auto* desk = Engine::SceneObject::Create("Desk")->AddComponent<Desk>();
        desk->point = Point("Client point", c.clientPoint);
        r.desks.push_back(desk);
        q->OnActorAdded(static_cast<IRegistrationTableContainer*>(&r));
        for (int n = 0; n < 4; ++n) {
            const glm::vec3 place = q->QueuePlace(desk, n);
            EXPECT_FLOAT_EQ(place.x, c.clientPoint.x);
            EXPECT_NEAR(place.z, c.clientPoint.z - static_cast<float>(n) * c.step, 1e-5f) << n;
        }
    }
}

TEST_F(ClientsQueueTest, SpawnedClientsWalkToTheirPlacesAndTheLeastBusyDeskFirstOnTies) {
    Start({{-5, 0, 0}, {-2, 0, 0}});
    host.RunSeconds(2.5f, 0.1f);
    ASSERT_EQ(spawned.size(), 3u);
    EXPECT_EQ(LineOf(0).Count(), 2);
    EXPECT_EQ(LineOf(1).Count(), 1);
    EXPECT_TRUE(InLine(0, spawned[0]));
    EXPECT_TRUE(InLine(1, spawned[1]));
    EXPECT_TRUE(InLine(0, spawned[2]));
    EXPECT_EQ(*spawned[2]->TargetPosition, queue->QueuePlace(DeskAt(0), 1));
    EXPECT_EQ(spawned[0]->State(), ClientState::InQueue);
    EXPECT_EQ(spawned[0]->GetTransform()->Parent(), location->container);
    EXPECT_EQ(queue->ActiveClients().size(), 3u);
}

TEST_F(ClientsQueueTest, EachHeadReservesItsOwnBayAndNoBayIsReservedTwice) {
    Bay* first = bays->Add("bay-1");
    Start({{-5, 0, 0}, {-2, 0, 0}});
    queue->SetMaxQueueSize(4);
    host.RunSeconds(3.5f, 0.1f);
    WalkIn(0, 2);
    WalkIn(1, 2);
    ClientActor* headA = LineOf(0).QueuedClients[0];
    ClientActor* headB = LineOf(1).QueuedClients[0];
    // One bay: the first head to arrive takes it, the other waits.
    const bool aHasIt = queue->ReservedBox(headA) == first;
    EXPECT_NE(aHasIt, queue->ReservedBox(headB) == first);
    EXPECT_EQ(DeskAt(0)->reached + DeskAt(1)->reached, 1);
    for (ClientActor* c : {LineOf(0).QueuedClients[1], LineOf(1).QueuedClients[1]}) EXPECT_EQ(queue->ReservedBox(c), nullptr);

    // A second bay becomes ready while the served desk's administrator is busy: the first idle
    // desk is the waiting one, and its head takes the bay.
    DeskAt(aHasIt ? 0 : 1)->active = true;
    Bay* second = bays->Add("bay-2");
    bays->BoxPrepared.Raise(second);
    EXPECT_EQ(queue->ReservedBox(aHasIt ? headB : headA), second);
    EXPECT_EQ(DeskAt(0)->reached, 1);
    EXPECT_EQ(DeskAt(1)->reached, 1);
    // Prepared again, a reserved bay is not handed out twice.
    bays->BoxPrepared.Raise(second);
    EXPECT_EQ(DeskAt(0)->reached + DeskAt(1)->reached, 2);
}

TEST_F(ClientsQueueTest, ARegistrationHandsTheClientOnMovesTheLineUpAndConsidersTheOtherDeskNext) {
    bays->Add("bay-1");
    bays->Add("bay-2");
    Bay* third = bays->Add("bay-3");
    third->empty = false;
    Start({{-5, 0, 0}, {-2, 0, 0}});
    queue->SetMaxQueueSize(4);
    host.RunSeconds(3.5f, 0.1f);
    WalkIn(0, 2);
    WalkIn(1, 2);
    ClientActor* head = LineOf(0).QueuedClients[0];
    ClientActor* next = LineOf(0).QueuedClients[1];
    const std::string bayId = queue->ReservedBox(head)->BoxId();
    const int otherReached = DeskAt(1)->reached;

    DeskAt(0)->Finish();
    EXPECT_EQ(registered, std::vector<ClientActor*>{head});
    EXPECT_EQ(head->BoxId, bayId);
    EXPECT_EQ(head->State(), ClientState::WaitForCar);
    EXPECT_EQ(reception.served, std::vector<ClientActor*>{head});
    EXPECT_EQ(*head->TargetPosition, location->defaultPoint->Position()) << "no router: the default point";
    EXPECT_EQ(queue->ReservedBox(head)->BoxId(), bayId) << "the bay stays reserved while the car is repaired";
    EXPECT_EQ(LineOf(0).QueuedClients, std::vector<ClientActor*>{next});
    EXPECT_EQ(*next->TargetPosition, queue->QueuePlace(DeskAt(0), 0));
    // The other desk is considered next; its head already holds a bay and there is none free.
    EXPECT_EQ(DeskAt(1)->reached, otherReached);

    // With a free bay the next desk's head takes it and its registration starts.
    third->empty = true;
    DeskAt(1)->Finish();
    EXPECT_EQ(registered.size(), 2u);
    EXPECT_EQ(queue->ReservedBox(next), third);
    EXPECT_EQ(DeskAt(0)->reached, 2);

    // A completion with nobody ready is ignored.
    DeskAt(1)->Finish();
    EXPECT_EQ(registered.size(), 2u);
}

TEST_F(ClientsQueueTest, WithASingleDeskTheSameDeskIsConsideredNext) {
    bays->Add("bay-1");
    Bay* second = bays->Add("bay-2");
    second->empty = false;
    Start({{-5, 0, 0}});
    queue->SetMaxQueueSize(2);
    host.RunSeconds(1.5f, 0.1f);
    WalkIn(0, 2);
    ClientActor* next = LineOf(0).QueuedClients[1];
    second->empty = true;
    DeskAt(0)->Finish();
    EXPECT_EQ(queue->ReservedBox(next), second);
    EXPECT_EQ(DeskAt(0)->reached, 2);
}

TEST_F(ClientsQueueTest, AVisitorAppliedAtZeroBecomesTheHeadAndTakesItsBay) {
    Bay* bay = bays->Add("bay-1");
    Start({{-5, 0, 0}});
    queue->SetMaxQueueSize(2);
    host.RunSeconds(1.5f, 0.1f);
    WalkIn(0, 2);
    ClientActor* oldHead = LineOf(0).QueuedClients[0];
    ASSERT_EQ(queue->ReservedBox(oldHead), bay);

    auto* visitor = CorePool::Get<ClientActor>("ClientActor");
    visitor->Init({-8, 0, 2});
    world.AddActor(visitor).Result();
    queue->Apply(visitor, 0);
    EXPECT_EQ(DeskAt(0)->locks, std::vector<bool>{true});
    EXPECT_EQ(LineOf(0).QueuedClients.front(), visitor);
    EXPECT_EQ(queue->ReservedBox(visitor), bay);
    EXPECT_EQ(queue->ReservedBox(oldHead), nullptr);
    EXPECT_EQ(*visitor->TargetPosition, queue->QueuePlace(DeskAt(0), 0));
    EXPECT_EQ(*oldHead->TargetPosition, queue->QueuePlace(DeskAt(0), 1));

    ASSERT_TRUE(host.RunUntil([&] { return DeskAt(0)->locks.size() == 2; }, 1500, Frame));
    EXPECT_FALSE(DeskAt(0)->locks[1]) << "the visitor's arrival unlocks the desk";
    DeskAt(0)->Finish();
    EXPECT_EQ(registered, std::vector<ClientActor*>{visitor});
    EXPECT_EQ(visitor->BoxId, "bay-1");
}

TEST_F(ClientsQueueTest, AFinishedJobWalksTheOwnerToItsCarFreesTheBayAndLetsTheCarGo) {
    Bay* bay = bays->Add("bay-1");
    Car car;
    Start({{-5, 0, 0}});
    queue->SetMaxQueueSize(1);
    host.RunSeconds(0.5f, 0.1f);
    WalkIn(0, 1);
    ClientActor* client = LineOf(0).QueuedClients[0];
    DeskAt(0)->Finish();
    queue->SetMaxQueueSize(0);

    bays->BoxJobFinished.Raise(bays->Add("bay-9"));  // nobody's bay
    EXPECT_EQ(client->State(), ClientState::WaitForCar);

    bay->car = &car;
    bays->BoxJobFinished.Raise(bay);
    EXPECT_EQ(client->State(), ClientState::MoveToCar);
    EXPECT_EQ(*client->TargetPosition, car.point->Position());
    ASSERT_TRUE(host.RunUntil([&] { return car.reached == 1; }, 1500, Frame));
    EXPECT_EQ(queue->ReservedBox(client), nullptr);
    EXPECT_TRUE(queue->ActiveClients().empty()) << "back in its pool, out of the world";
    EXPECT_TRUE(client->BoxId.empty());
    bays->BoxPrepared.Raise(bay);
    EXPECT_EQ(DeskAt(0)->reached, 1);
}

}  // namespace
}  // namespace Geartide
