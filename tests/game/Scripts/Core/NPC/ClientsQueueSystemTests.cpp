// The clients queue on the test floor, with a fake reception and box system behind the views it
// calls: the spawn clock, the line places, bay reservations, registrations, slotting a visitor in,
// the walk back to the car, the clients' looks; and the tips a client drops at its bay.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Core/Random.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Testing/TestHost.h"
#include "Scripts/Core/Boxes/IBoxActor.h"
#include "Scripts/Core/Boxes/IBoxContainer.h"
#include "Scripts/Core/Boxes/IBoxSystem.h"
#include "Scripts/Core/Cars/ICarActor.h"
#include "Scripts/Core/Cash/ICashView.h"
#include "Scripts/Core/Character/MainCharacterController.h"
#include "Scripts/Core/Character/MainCharacterSystem.h"
#include "Scripts/Core/Detectors/DetectorSystem.h"
#include "Scripts/Core/Detectors/TriggerDetector.h"
#include "Scripts/Core/NPC/ClientsQueueSystem.h"
#include "Scripts/Core/NPC/ILocationPoints.h"
#include "Scripts/Core/NPC/WandererClientActor.h"
#include "Scripts/Core/RegistrationTable/IRegistrationTable.h"
#include "Scripts/Core/Systems/TweenSystem/TweenSystem.h"
#include "Scripts/Core/Systems/UpdateSystem/UpdateSystem.h"
#include "Scripts/Currency/GameResource.h"
#include "Scripts/Data/CoreDataManager.h"
#include "Scripts/GameTypes.h"
#include "Scripts/Pool/CorePool.h"
#include "Scripts/Pool/PoolKeys.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/LoadService.h"
#include "Scripts/Services/Services.h"
#include "World/Actor.h"
#include "World/EngineEventsListener.h"
#include "World/World.h"
#include "support/AgentLooks.h"
#include "support/ConfigsTestSupport.h"
#include "support/NavigationFixture.h"
#include "support/TypeRegistration.h"

namespace Geartide {
namespace {

using Brannock::ObjectPool::CorePool;

// Gives back a bare transform, and the scene object behind it is not handed to the caller.
// Location and Car call this from member initializers, so both are built only once the fixture has
// booted the host.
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

// Records what the queue does to a desk and does nothing on its own: a started registration just
// raises the reached count, and it completes when a test calls Finish.
class Desk : public Brannock::SceneActor, public IRegistrationTable {
    ENGINE_COMPONENT(Desk)

public:
    Desk() = default;
    // IActor is a virtual base, so the most derived class has to initialize it. Without naming it
    // here a copied desk would get a default-built IActor instead of a copy.
    Desk(const Desk& other) : IActor(other), SceneActor(other), IRegistrationTable(other) {}

    // The qualified name matters: a plain Transform() would call this override again without end.
    Engine::Transform* Transform() const override { return SceneActor::Transform(); }
    Engine::Transform* ClientPoint() const override { return point; }
    bool IsActive() const override { return active; }
    void OnReached() override { ++reached; }
    void Lock(bool value) override { locks.push_back(value); }
    void Finish() { Triggered.Raise(this); }

    Engine::Transform* point = nullptr;
    // OnReached does not set this, so a desk whose registration has started still reads as idle
    // until the test marks it busy.
    bool active = false;
    int reached = 0;
    std::vector<bool> locks;
};

class Reception : public Brannock::Actor, public IRegistrationTableContainer {
public:
    // Hands out a copy of the list, so a desk pushed later is seen on the next call and not
    // through a list fetched earlier. The tests raise Upgraded after such a change.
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
    // The parameter hides the member of the same name. Inside the parentheses id is the parameter,
    // so the argument is moved into the member.
    explicit Bay(std::string id) : id(std::move(id)) {}
    const std::string& BoxId() const override { return id; }
    ICarActor* Car() const override { return car; }
    std::string id;
    ICarActor* car = nullptr;
    // Changed by the tests alone. A bay the queue has reserved still counts as empty here, so
    // keeping it from a second client is entirely up to the queue's own bookkeeping.
    bool empty = true;
};

class Bays : public Brannock::BaseSystem<>, public IBoxSystem {
public:
    // Returns the empty bays in the order they were added. Reserved ones are included, because
    // this double knows nothing of reservations.
    std::vector<IBoxContainer*> FindEmptyBoxes() const override {
        std::vector<IBoxContainer*> found;
        for (const auto& bay : bays)
            if (bay->empty) found.push_back(bay.get());
        return found;
    }
    void AddActor(Brannock::IActor*) override {}
    void RemoveActor(Brannock::IActor*) override {}
    void Dispose() override {}

    // The bays are held by pointer so that the returned address stays valid when a later Add makes
    // the vector grow. Adding raises no BoxPrepared; a test that wants the queue told does that
    // itself.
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
        TestSupport::NavigationFixture::Instantiate();
        // A fixed seed makes the random draws repeat from run to run.
        Engine::Random::InitState(11);
        // Built here rather than as a plain member, because its points are scene objects and need
        // the booted host. The queue is left to Start, so a test can add bays or move the entry
        // point first.
        location = std::make_unique<Location>();
        world.AddSystem<UpdateSystem>();
        world.AddSystem<TweenSystem>();
        bays = world.AddSystem<Bays>();
    }

    void SetUp() override { CorePool::Instance().InitPool(); }

    // The queue with the reception in the world: its desks at the client points given.
    void Start(const std::vector<glm::vec3>& clientPoints) {
        queue = world.AddSystem<ClientsQueueSystem>(*location);
        // Subscribed before the reception joins the world, so both lists hold the events from the
        // very first one on.
        queue->ClientSpawned.Subscribe([this](ClientActor* c) { spawned.push_back(c); });
        queue->ClientRegistered.Subscribe([this](ClientActor* c) { registered.push_back(c); });
        // The desks go in before the reception is added, so its table list is already complete
        // when the queue meets it. A desk added afterwards takes effect through an Upgraded event.
        for (const glm::vec3& at : clientPoints) AddDesk(at);
        world.AddActor(&reception).Result();
    }
    // Puts the desk one unit beyond its client point on z and lists it with the reception. It
    // neither adds the desk to the world nor raises Upgraded.
    Desk* AddDesk(const glm::vec3& clientPoint) {
        auto* desk = Engine::SceneObject::Create("Desk")->AddComponent<Desk>();
        desk->GetTransform()->SetPosition(clientPoint + glm::vec3(0, 0, 1));
        desk->point = Point("Client point", clientPoint);
        reception.desks.push_back(desk);
        return desk;
    }
    Desk* DeskAt(std::size_t i) const { return static_cast<Desk*>(reception.desks[i]); }
    // Dereferences without a check, so the queue must already know the desk: call it after Start,
    // and for a later desk after Upgraded has been raised.
    const ClientsQueueSystem::TableRouteData& LineOf(std::size_t i) const { return *queue->Line(reception.desks[i]); }

    // A client belongs to a line from the moment it is sent there, so both those still walking and
    // those who have arrived are searched.
    bool InLine(std::size_t desk, const ClientActor* client) const {
        for (const auto* list : {&LineOf(desk).RoutingClients, &LineOf(desk).QueuedClients})
            if (std::find(list->begin(), list->end(), client) != list->end()) return true;
        return false;
    }

    // Lets the clients walk until every one of the desk's line has reached it.
    void WalkIn(std::size_t desk, std::size_t clients) {
        // Waits for an exact number, so cap the queue with SetMaxQueueSize first, or another spawn
        // could carry the line past it. A failed assertion ends this helper alone; the calling
        // test goes on.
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
    // Advanced by the test after each frame, so a spawn is stamped with the time at which its
    // frame began. It stands still during the pause, which keeps the paused seconds out of the
    // intervals.
    float time = 0;
    queue->ClientSpawned.Subscribe([&](ClientActor*) { times.push_back(time); });
    host.RunFrames(1, Frame);
    ASSERT_EQ(times.size(), 1u) << "the clock starts at 0";

    world.ChangeUpdateFactor(0, false, 0);
    // Five seconds of host time would be enough for several more checks if the clock ran on them.
    host.RunSeconds(5, Frame);
    EXPECT_EQ(times.size(), 1u) << "the pause holds the clock";
    world.ChangeUpdateFactor(1, false, 0);

    // Checks fall near 0, 1, 2, 3 and 4 s. Even if each came a whole frame late the fifth would be
    // at 4.08 s, before the loop ends, and five clients stay below the six a desk can hold.
    while (time < 4.5f) {
        host.RunFrames(1, Frame);
        time += Frame;
    }
    ASSERT_EQ(times.size(), 5u);
    for (std::size_t i = 1; i < times.size(); ++i) {
        EXPECT_GE(times[i] - times[i - 1], 1.0f - 1e-4f);
        // A check can happen only on a frame, so an interval may overshoot the second by up to one
        // frame. The small extra margin absorbs the float error of summing 0.02.
        EXPECT_LE(times[i] - times[i - 1], 1.0f + Frame + 1e-4f);
    }
}

TEST_F(ClientsQueueTest, TheLinesHoldSixClientsPerDeskAndTheTutorialLimitsHold) {
    Start({{-5, 0, 0}});
    // Ten seconds leave time for about ten spawn checks, so stopping at six shows the limit at
    // work and not a lack of time.
    host.RunSeconds(10, 0.1f);
    EXPECT_EQ(spawned.size(), 6u);
    EXPECT_EQ(LineOf(0).Count(), 6);

    // The reception gains a desk: six more.
    AddDesk({-2, 0, 0});
    // Pushing a desk into the list tells the queue nothing; this event makes it read the tables
    // again and raise the limit to 2 x 6 = 12.
    reception.Upgraded.Raise();
    EXPECT_EQ(queue->MaxQueueSize(), 12);
    host.RunSeconds(10, 0.1f);
    EXPECT_EQ(spawned.size(), 12u);
    EXPECT_EQ(LineOf(1).Count(), 6);

    // Moving the limit away from 12 first makes the reset visible. Afterwards 12 clients stand
    // against a limit of 6, so no more are spawned, and those already there stay.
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
    // Set again because an upgrade adapts the limit to the number of desks, as the test above
    // shows with 12 for two. Without this line the zero set earlier might not be the one in force.
    queue->SetMaxQueueSize(0);
    host.RunSeconds(3, 0.1f);
    EXPECT_TRUE(spawned.empty());
}

// Places are 1.5 apart in the direction of the entry, but just the z part of that direction is
// used and x stays at the client point. At 45 degrees place 2 has z = 3 - 2 x 1.0607 = 0.879. With
// the entry straight to the side the z part is 0 and all the places coincide.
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
        // A fresh queue for each case, made after the entry point has moved, so no direction
        // worked out for the previous case can carry over.
        auto q = std::make_unique<ClientsQueueSystem>(*location);
        Reception r;
        auto* desk = Engine::SceneObject::Create("Desk")->AddComponent<Desk>();
        desk->point = Point("Client point", c.clientPoint);
        r.desks.push_back(desk);
        // Called by hand because this queue and reception are in no world. The cast picks the
        // table container side of the reception, which has two base classes.
        q->OnActorAdded(static_cast<IRegistrationTableContainer*>(&r));
        for (int n = 0; n < 4; ++n) {
            const glm::vec3 place = q->QueuePlace(desk, n);
            EXPECT_FLOAT_EQ(place.x, c.clientPoint.x);
            EXPECT_NEAR(place.z, c.clientPoint.z - static_cast<float>(n) * c.step, 1e-5f) << n;
        }
    }
}

// Spawns fall at about 0, 1 and 2 s. The first finds 0 and 0 clients and takes desk 0, the second
// finds 1 and 0 and takes desk 1, the third finds 1 and 1 and takes desk 0 again, at place 1.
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
    // Four clients over two desks make two per line: a head that may reserve a bay, and one behind
    // it that may not. The 3.5 s that follow cover the four spawn checks.
    queue->SetMaxQueueSize(4);
    host.RunSeconds(3.5f, 0.1f);
    WalkIn(0, 2);
    WalkIn(1, 2);
    ClientActor* headA = LineOf(0).QueuedClients[0];
    ClientActor* headB = LineOf(1).QueuedClients[0];
    // One bay: the first head to arrive takes it, the other waits.
    const bool aHasIt = queue->ReservedBox(headA) == first;
    // Comparing the two answers for inequality demands that exactly one head holds the bay; both
    // or neither would fail.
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
    // Keeps the third bay out of the search, so the two heads share bay-1 and bay-2 and nothing is
    // left for whoever moves up.
    third->empty = false;
    Start({{-5, 0, 0}, {-2, 0, 0}});
    queue->SetMaxQueueSize(4);
    host.RunSeconds(3.5f, 0.1f);
    WalkIn(0, 2);
    WalkIn(1, 2);
    ClientActor* head = LineOf(0).QueuedClients[0];
    ClientActor* next = LineOf(0).QueuedClients[1];
    // Copied rather than assumed, since the order of arrival decides which of the two bays this
    // head got.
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
    // Made free silently, so the reservation below can come only from the queue looking for the
    // next desk after Finish. With one desk, that search has to come round to the same desk.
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
    // Place 0 puts the visitor in front at once, before it has walked anywhere: it is listed as
    // queued, takes over the old head's bay and pushes the old head back to place 1. The checks
    // below run no frame in between.
    queue->Apply(visitor, 0);
    EXPECT_EQ(DeskAt(0)->locks, std::vector<bool>{true});
    EXPECT_EQ(LineOf(0).QueuedClients.front(), visitor);
    EXPECT_EQ(queue->ReservedBox(visitor), bay);
    EXPECT_EQ(queue->ReservedBox(oldHead), nullptr);
    EXPECT_EQ(*visitor->TargetPosition, queue->QueuePlace(DeskAt(0), 0));
    EXPECT_EQ(*oldHead->TargetPosition, queue->QueuePlace(DeskAt(0), 1));

    // The second Lock call is the signal waited for. Finish comes after it, so the registration
    // completes for a visitor who is actually at the desk.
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
    // Registering the client emptied the line, and with a limit of 1 a replacement would be
    // spawned. That would spoil the later check that no client is active.
    queue->SetMaxQueueSize(0);

    bays->BoxJobFinished.Raise(bays->Add("bay-9"));  // nobody's bay
    EXPECT_EQ(client->State(), ClientState::WaitForCar);

    // The bay gets its car just before the job ends; the reservation and the registration above
    // worked without one.
    bay->car = &car;
    bays->BoxJobFinished.Raise(bay);
    EXPECT_EQ(client->State(), ClientState::MoveToCar);
    EXPECT_EQ(*client->TargetPosition, car.point->Position());
    ASSERT_TRUE(host.RunUntil([&] { return car.reached == 1; }, 1500, Frame));
    EXPECT_EQ(queue->ReservedBox(client), nullptr);
    EXPECT_TRUE(queue->ActiveClients().empty()) << "back in its pool, out of the world";
    EXPECT_TRUE(client->BoxId.empty());
    // The bay is free again but the line is empty, so nothing may start: the desk stays at the one
    // registration it had.
    bays->BoxPrepared.Raise(bay);
    EXPECT_EQ(DeskAt(0)->reached, 1);
}

// The state a listener of StateChanged and the OnSetState hook see.
class JournalClient : public ClientActor {
    ENGINE_COMPONENT(JournalClient)

public:
    JournalClient() = default;
    JournalClient(const JournalClient& other) = default;

    // Writes to the same journal as the StateChanged listener in the test, so the order of the two
    // notifications can be read from one list.
    void OnSetState() override { journal.push_back("OnSetState " + std::to_string(static_cast<int>(State()))); }
    std::vector<std::string> journal;
};

TEST_F(ClientsQueueTest, StateChangedIsRaisedOnlyOnARealChangeAndBeforeOnSetState) {
    JournalClient& client = *Engine::SceneObject::Create("Client")->AddComponent<JournalClient>();
    client.StateChanged.Subscribe([&](ClientActor* c) {
        client.journal.push_back("StateChanged " + std::to_string(static_cast<int>(c->State())));
    });
    // Each state is set twice in a row. Four calls make two real changes, and each change leaves
    // two entries; a repeat must leave none.
    for (ClientState state : {ClientState::InQueue, ClientState::InQueue, ClientState::WaitForCar, ClientState::WaitForCar})
        client.SetState(state);
    EXPECT_EQ(client.journal, (std::vector<std::string>{"StateChanged 1", "OnSetState 1", "StateChanged 2", "OnSetState 2"}));
}

// The queue with the customers' look loaded from a shipped view through the skins configs.
class ClientLooksTest : public ClientsQueueTest {
protected:
    // This id ties three entries together: the skin, the list of skins available to customers, and
    // the view that names the asset. If one differs, the look is not found.
    static constexpr int CustomerView = 3;

    // The guid decides whether the look can load. Configs and the load service are up before the
    // queue starts, because its clients ask for their look while they are being spawned.
    void StartWithLook(const std::string& guid, const std::vector<glm::vec3>& clientPoints) {
        const nlohmann::json skins{
            {"_agentsSkins",
             {{"_dictionary",
               {{{"Key", "Customer_1"},
                 {"Value", {{"_id", "Customer_1"}, {"_agentType", "Customer"}, {"_viewId", CustomerView}}}}}}}},
            {"_availableSkins", {{"_dictionary", {{{"Key", "Customer"}, {"Value", {CustomerView}}}}}}}};
        configs.Serve("c0000000000000000000000000000001", "SkinsConfig", skins, true);
        configs.Serve("c0000000000000000000000000000002", "SkinsViewConfig",
                      TestSupport::SkinsViewConfigJson({{CustomerView, true, guid}}), true);
        configs.Start();
        Tools::Services::RegisterService(loads);
        Start(clientPoints);
    }

    TestSupport::ScriptedConfigsService configs;
    LoadService loads;
};

TEST_F(ClientLooksTest, SpawnsWhoseLooksLoadLongerThanTheCooldownNeverTakeTheSamePlace) {
    StartWithLook(TestSupport::ShippedAssetGuid(host, "Characters/Man_Customer_1"), {{-5, 0, 0}});
    // Frames longer than the cooldown: each starts a spawn check.
    constexpr float Long = 1.5f;
    host.RunFrames(1, Long);
    ASSERT_EQ(LineOf(0).Count(), 0) << "the first look is still loading when the next spawn starts";
    ASSERT_TRUE(host.RunUntil([&] { return spawned.size() >= 3; }, 50, Long));
    for (std::size_t i = 0; i < spawned.size(); ++i) {
        ASSERT_TRUE(spawned[i]->TargetPosition);
        // A place taken when a spawn begins would be the same for two clients loading at once.
        // Place i for the i-th reported client shows that it is settled once the look is there.
        EXPECT_EQ(*spawned[i]->TargetPosition, queue->QueuePlace(DeskAt(0), static_cast<int>(i))) << i;
        ASSERT_TRUE(spawned[i]->Animator) << "spawned with its look";
        EXPECT_NE(spawned[i]->Animator->RuntimeAnimatorController(), nullptr);
    }
    EXPECT_EQ(LineOf(0).Count(), static_cast<int>(spawned.size()));
}

TEST_F(ClientLooksTest, AClientWhoseLookCannotLoadGoesBackToItsPoolAndTakesNoPlace) {
    StartWithLook("0123456789abcdef0123456789abcdef", {{-5, 0, 0}});
    // Room for four spawn checks, so the pool is asked again after a failed try.
    host.RunSeconds(3.5f, 0.1f);
    EXPECT_TRUE(spawned.empty());
    EXPECT_EQ(LineOf(0).Count(), 0);
    EXPECT_TRUE(queue->ActiveClients().empty());
    const auto* parked = CorePool::Instance().PooledObjects("ClientActor");
    ASSERT_NE(parked, nullptr);
    EXPECT_EQ(parked->size(), 1u) << "each try took the one parked client and gave it back";
}

// A bay's body, as the client's detector meets it.
class BayBody : public Engine::Behaviour, public IBoxActor {
    ENGINE_COMPONENT(BayBody)

public:
    BayBody() = default;
    BayBody(const BayBody& other) : Engine::Behaviour(other), id(other.id) {}
    const std::string& ID() const override { return id; }
    std::string id;
};

// A cash pile that writes down what it was given and where it was thrown.
class RecordedPile : public Brannock::SceneActor, public ICashView {
    ENGINE_COMPONENT(RecordedPile)

public:
    RecordedPile() = default;
    // The amount is not carried over: a copied pile starts at 0 until SetData is called on it.
    RecordedPile(const RecordedPile& other) : IActor(other), SceneActor(other), ICashView(other) {}
    void SetData(const GameResource& resource) override { amount = resource.Amount(); }
    // Notes the amount from the latest SetData, so the data must be set before the throw;
    // otherwise a 0, or the amount from an earlier use, would be written down.
    void Drop(const glm::vec3&) override { drops.push_back(amount); }
    int amount = 0;
    // Static because the piles come out of the pool and the test holds no pointer to them. It
    // outlives each test, so the fixture and each table case clear it.
    static inline std::vector<int> drops;
};

// Tip amounts per tier, by grade: tier 0 gives 2, 3, 4; tier 1 gives 10, 13, 0.
nlohmann::json TipsMarkersJson() {
    auto tier = [](int a, int b, int c) {
        return nlohmann::json{{"_grade0", {{"_tipsAmount", a}}}, {"_grade1", {{"_tipsAmount", b}}}, {"_grade2", {{"_tipsAmount", c}}}};
    };
    // A tier's number is its position in this array, which is the number the bay's saved looks
    // refer to.
    return {{"_decorTierConfigs", {tier(2, 3, 4), tier(10, 13, 0)}}};
}

// A client back from the pool walking to its car, a bay body to touch, the bay's saved looks and
// the decor tiers.
class TipsTest : public ::testing::Test {
protected:
    TipsTest() {
        TestSupport::RegisterTypes(&RegisterTypes);
        ENGINE_REGISTER_COMPONENT(Geartide::BayBody);
        ENGINE_REGISTER_COMPONENT(Geartide::RecordedPile);
        Brannock::EngineEventsListener::Install(host);
        host.BootEmpty();
        host.RunFrame(0);
        TestSupport::NavigationFixture::Instantiate();
        Engine::Random::InitState(5);
        RecordedPile::drops.clear();
        configs.Serve("c0000000000000000000000000000003", "MarkerConfigs", TipsMarkersJson(), true);
        // The configs have to be served and running before the data service is brought up below.
        configs.Start();
        Tools::Services::RegisterService(data);
        Brannock::Progresses progresses;
        data.OnRegistered(progresses).Result();
        world.AddSystem<UpdateSystem>();
        world.AddSystem<DetectorSystem>();
        characters = world.AddSystem<MainCharacterSystem>();
        // The piles are recorded ones.
        auto pile = std::make_shared<Engine::Template>(
            nlohmann::json{{"name", "Pile"}, {"components", {{{"type", "RecordedPile"}}}}}, "Pile");
        // The lambda is called on the spot to build the item. The recorded pile is registered
        // before InitPool, so the pool starts up with it in place.
        CorePool::Instance().Items.SetItem(PoolKeys::CollectableCashView, [&] {
            Brannock::ObjectPool::CorePoolItem item;
            item.Template = pile;
            return item;
        }());
        CorePool::Instance().InitPool();
    }

    template <class T = ClientActor>
    T* Client(const char* key, ClientState state, const std::string& boxId) {
        auto* client = CorePool::Get<T>(key);
        client->Init({-4, 0, -3});
        world.AddActor(client).Result();
        client->BoxId = boxId;
        client->SetState(state);
        client->Move({-4, 0, 3}, nullptr);
        return client;
    }
    Engine::SceneObject* Body(const std::string& id) {
        auto* o = Engine::SceneObject::Create("Body " + id);
        o->AddComponent<Engine::BoxCollider>();
        o->AddComponent<BayBody>()->id = id;
        return o;
    }
    // The bay's saved look per level.
    void SaveLooks(const std::string& id, const std::vector<int>& looks) {
        auto& record = data.Core()->GetData<Data::BoxData>(id);
        // Cleared first because the table cases save to the same bay again and again. The position
        // in the list is the level and the value is the tier.
        record.AssetIndexes.clear();
        for (int look : looks) record.AssetIndexes.emplace_back(look);
    }
    void Touch(ClientActor* client, Engine::SceneObject* body) {
        // Reports the contact to the detector directly, so the result does not depend on where the
        // bodies stand. The frame afterwards lets the detector system pass the contact on to the
        // client.
        client->GetComponentInChildren<TriggerDetector>()->OnTriggerEnter(*body->GetComponent<Engine::Collider>());
        host.RunFrames(1, Frame);
    }

    Brannock::World world;
    Engine::TestHost host;
    TestSupport::ScriptedConfigsService configs;
    DataService data;
    MainCharacterSystem* characters = nullptr;
};

// Level n is paid by grade n of the tier saved for that level. Looks 1, 0, 1, 1 read 10, then 3,
// then 0, and the fourth level has no grade: 13 in all, thrown as 10 and 3.
TEST_F(TipsTest, TheTipFollowsTheBaysLooksInPilesOfAtMostTen) {
    struct Case {
        std::vector<int> looks;  // tier per level
        std::vector<int> piles;
    };
    const Case cases[] = {
        {{0, 0}, {5}},              // 2 + 3
        {{1, 1}, {10, 10, 3}},      // 10 + 13
        {{1}, {10}},                // exactly one full pile
        {{1, 0, 1, 1}, {10, 3}},    // 10 + 3 + 0, no grade past the third
        {{7}, {}},                  // no such tier
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.looks));
        RecordedPile::drops.clear();
        SaveLooks("bay-1", c.looks);
        ClientActor* client = Client("ClientActor", ClientState::MoveToCar, "bay-1");
        std::vector<int> given;
        // TipsDropped is shared by all clients and the lambda refers to locals of this loop pass.
        // The scoped subscription ends with the pass, before those locals could be used again.
        Engine::ScopedSubscription report = ClientActor::TipsDropped().Subscribe(
            [&](ClientActor* from, const GameResource& tips) {
                EXPECT_EQ(from, client);
                given.push_back(tips.Amount());
            });
        Touch(client, Body("bay-1"));
        EXPECT_EQ(RecordedPile::drops, c.piles);
        int total = 0;
        for (int pile : c.piles) total += pile;
        EXPECT_EQ(given, total > 0 ? std::vector<int>{total} : std::vector<int>{}) << "all of it, once";
        // The flag is set even when the tip comes to nothing, as for tier 7, where no pile falls
        // and no event is raised.
        EXPECT_TRUE(client->IsTipsSend());
        CorePool::Release(*client);
    }
}

TEST_F(TipsTest, TheTipsBonusAndTheIncomeFactorRoundUp) {
    auto* player = Engine::SceneObject::Create("Player")->AddComponent<MainCharacterController>();
    // Despite its name this is a fraction: 0.1 adds a tenth. Rounding that half buck down would
    // leave 5 x 1.5 = 7.5, which makes 8 and not the 9 expected.
    player->TipsBonusPercent = 0.1f;
    player->IncomeFactor.SetValue(1.5f);
    characters->AddActor(player);
    SaveLooks("bay-1", {0, 0});
    Touch(Client("ClientActor", ClientState::MoveToCar, "bay-1"), Body("bay-1"));
    // ceil(5 * 0.1) = 1, then ceil((5 + 1) * 1.5) = 9.
    EXPECT_EQ(RecordedPile::drops, std::vector<int>{9});
}

TEST_F(TipsTest, OnlyItsOwnBayOnTheWayToTheCarAndOnlyOncePerVisit) {
    SaveLooks("bay-1", {0, 0});
    // The other bay would pay 10 + 13 = 23, so a tip taken from the wrong bay could not be
    // mistaken for the 5 of the client's own.
    SaveLooks("bay-2", {1, 1});
    Engine::SceneObject* own = Body("bay-1");

    ClientActor* waiting = Client("ClientActor", ClientState::WaitForCar, "bay-1");
    Touch(waiting, own);
    EXPECT_TRUE(RecordedPile::drops.empty()) << "still waiting for its car";
    EXPECT_FALSE(waiting->IsTipsSend());

    ClientActor* leaving = Client("ClientActor", ClientState::MoveToCar, "bay-1");
    Touch(leaving, Body("bay-2"));
    EXPECT_TRUE(RecordedPile::drops.empty()) << "another bay";
    Touch(leaving, own);
    // Left and touched again: the detector reports it anew, the tips stay dropped.
    leaving->GetComponentInChildren<TriggerDetector>()->OnTriggerExit(*own->GetComponent<Engine::Collider>());
    host.RunFrames(1, Frame);
    Touch(leaving, own);
    EXPECT_EQ(RecordedPile::drops, std::vector<int>{5});

    auto* wanderer = Client<WandererClientActor>("WandererClientActor", ClientState::MoveToCar, "bay-1");
    Touch(wanderer, own);
    EXPECT_EQ(RecordedPile::drops, std::vector<int>{5}) << "a wanderer never tips";

    // Back from the pool, a client tips again on its next visit.
    CorePool::Release(*leaving);
    ClientActor* again = Client("ClientActor", ClientState::MoveToCar, "bay-1");
    // The same object has to come back, or the test would show nothing about resetting the tips
    // flag. The waiting client is not released, which leaves this one for the pool to hand out.
    EXPECT_EQ(again, leaving);
    Touch(again, own);
    EXPECT_EQ(RecordedPile::drops, (std::vector<int>{5, 5}));
}

}  // namespace
}  // namespace Geartide
