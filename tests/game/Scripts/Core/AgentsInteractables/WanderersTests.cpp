// Wanderers on the test floor with real room slots, the rooms registry and the router: how long a
// stay lasts and when it counts, the reception fallback, moving on by a falling chance, full rooms,
// snack breaks, and the registry's lookups.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "AssetManager/Progresses.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Core/AgentsInteractables/AgentsBehaviourSystem.h"
#include "Scripts/Core/AgentsInteractables/AgentsSystem.h"
#include "Scripts/Core/AgentsInteractables/AreaRouteActor.h"
#include "Scripts/Core/AgentsInteractables/RoomsSystem.h"
#include "Scripts/Core/AgentsInteractables/VendingActor.h"
#include "Scripts/Core/NPC/ILocationPoints.h"
#include "Scripts/Core/NPC/WandererClientActor.h"
#include "Scripts/Core/NPC/WandererClientsSystem.h"
#include "Scripts/Core/Rooms/ReceptionRoomContainerActor.h"
#include "Scripts/Core/Rooms/RestRoomContainerActor.h"
#include "Scripts/Core/Rooms/StorageRoomContainer.h"
#include "Scripts/Core/Systems/UpdateSystem/UpdateSystem.h"
#include "Scripts/GameTypes.h"
#include "Scripts/Pool/CorePool.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "World/EngineEventsListener.h"
#include "World/World.h"
#include "support/ConfigsTestSupport.h"
#include "support/EngineTest.h"
#include "support/NavigationFixture.h"
#include "support/TypeRegistration.h"

namespace {

using Brannock::ObjectPool::CorePool;
using Geartide::AreaRouteActor;
using Geartide::BaseRoomContainer;
using Geartide::ClientState;
using Geartide::RestRoomContainerActor;
using Geartide::RoomType;
using Geartide::WandererClientActor;
using Geartide::WandererClientsSystem;
using Services = Geartide::Tools::Services;

// The frame step in seconds, 50 frames to a second; the time tolerances in the tests are multiples
// of it.
constexpr float Frame = 0.02f;
constexpr const char* VisitorsGuid = "e0000000000000000000000000000001";
constexpr const char* MarkersGuid = "e0000000000000000000000000000002";
constexpr const char* ConstantsGuid = "e0000000000000000000000000000003";

// Location points with just two real places. As a fixture member it outlives every Start and Stop,
// so worlds built one after another in a test share the same two transforms, which belong to their
// scene objects and not to this class.
class Location : public Geartide::ILocationPoints {
public:
    Location() {
        _spawn = Engine::SceneObject::Create("ClientsSpawnPoint")->GetTransform();
        _spawn->SetPosition({8, 0, 3});
        _default = Engine::SceneObject::Create("DefaultClientPoint")->GetTransform();
        _default->SetPosition({4, 0, 3});
    }
    Engine::Transform* ClientsContainer() const override { return nullptr; }
    Engine::Transform* ClientsSpawnPoint() const override { return _spawn; }
    Engine::Transform* ClientsEntryPoint() const override { return nullptr; }
    Engine::Transform* DefaultClientPoint() const override { return _default; }

private:
    Engine::Transform* _spawn;
    Engine::Transform* _default;
};

// The visitors config of the tests; each test changes what it is about.
nlohmann::json VisitorsJson(const nlohmann::json& changes) {
    // With these defaults both the chance to move on and the snack chance are 0, so a test that
    // changes nothing leaves only the stay's length and the picks of rooms and places to the
    // random generator.
    nlohmann::json json = {{"_spawnChance", 100},        {"_minZoneStayTime", 10},      {"_maxZoneStayTime", 20},
                           {"_nextZoneVisitChance", 0},  {"_nextZoneVisitChanceDecay", 0}, {"_maxZonePerVisit", 3},
                           {"_maxWanderersRatio", 50},   {"_maxWanderersPerZone", 2},   {"_snackPurchaseChance", 0}};
    // Start({}) arrives here as a null json, on which update would throw. An object replaces whole
    // top-level keys and leaves the other defaults as they are.
    if (changes.is_object()) json.update(changes);
    return json;
}

// Rest rooms "A" (zone 1) and "B" (zone 2), the storage "S" (zone 1) have pad configs; the
// reception has none.
nlohmann::json MarkersJson() {
    nlohmann::json entries = nlohmann::json::array();
    // The dictionary is written as a list of Key and Value entries, with the id in both. The zones
    // given here are what the registry test finds when it looks for slots by zone.
    for (const auto& [id, zone] : std::vector<std::pair<std::string, int>>{{"A", 1}, {"B", 2}, {"S", 1}})
        entries.push_back({{"Key", id}, {"Value", {{"_id", id}, {"_zoneId", zone}}}});
    return {{"_markersConfig", {{"_dictionary", entries}}}};
}

// Fixture for one world at a time. A test calls Start before it adds rooms or wanderers, since
// both go into the world that Start builds, and it may call Stop and Start again to run another
// config.
class WanderersTest : public TestSupport::EngineTest {
protected:
    WanderersTest() {
        TestSupport::RegisterTypes(&Geartide::RegisterTypes);
        Brannock::EngineEventsListener::Install(host);
        host.BootEmpty();
        host.RunFrame(0);
        // The pool has to be filled before Wanderer() takes its first actor from it.
        CorePool::Instance().InitPool();
        TestSupport::NavigationFixture::Instantiate();
        // A fixed seed makes the draws of stays, rooms and places the same on each run.
        Engine::Random::InitState(5);
    }
    // Runs before the members are destroyed, so the world is disposed while the services and the
    // location still exist.
    ~WanderersTest() override { Stop(); }

    // The services and systems, with the visitors config changed as given.
    void Start(const nlohmann::json& visitors) {
        world = std::make_unique<Brannock::World>();
        configs = std::make_unique<TestSupport::ScriptedConfigsService>();
        data = std::make_unique<Geartide::DataService>();
        configs->Serve(VisitorsGuid, "VisitorsConfig", VisitorsJson(visitors), true);
        configs->Serve(MarkersGuid, "MarkerConfigs", MarkersJson(), true);
        configs->Serve(ConstantsGuid, "ConstantsConfig", {{"_customersPerLoad", 1}, {"_snackPrice", 2}}, true);
        // The services are handed over by reference and stay owned by the fixture, which is why
        // Stop has to unregister them before a new Start replaces the objects.
        Services::RegisterService(*configs);
        Services::RegisterService(*data);
        // The configs service is started first and run before the data service gets its turn. The
        // progresses object is passed by reference and lives until the end of its iteration, past
        // the run of the task that uses it.
        for (Geartide::Tools::Service* service : std::vector<Geartide::Tools::Service*>{configs.get(), data.get()}) {
            Brannock::Progresses progresses;
            Engine::Task<void> start = service->OnRegistered(progresses);
            host.RunUntil([&] { return start.IsCompleted(); }, 10);
            start.Result();
        }
        // The rooms before the router, which looks them up in its setup.
        world->AddSystem<Geartide::UpdateSystem>();
        world->AddSystem<Geartide::AgentsSystem>();
        rooms = world->AddSystem<Geartide::RoomsSystem>();
        router = world->AddSystem<Geartide::AgentsBehaviourSystem>(location);
        // The router and this system get the same location, so the targets they set can be
        // compared with its points.
        wanderers = world->AddSystem<WandererClientsSystem>(location);
        host.RunFrames(2, Frame);
    }
    void Stop() {
        // Makes Stop harmless without a world: the destructor calls it after each test, and the
        // snack test calls it before its first Start.
        if (!world) return;
        // The world goes first, while the services are still registered, so systems can reach them
        // as they are taken down.
        world->Dispose();
        world.reset();
        Services::UnregisterService<TestSupport::ScriptedConfigsService>();
        Services::UnregisterService<Geartide::DataService>();
    }

    // A rest room slot whose volume spans 6 by 6 around the point, its view holding a wander area
    // in the middle (unless without) and a snack machine at the given offset (if any).
    RestRoomContainerActor* AddRestRoom(const std::string& id, const glm::vec3& at, int level, bool withArea = true,
                                        const glm::vec3* machineAt = nullptr) {
        // Two lists that must agree: each place refers by path to a child of the view, so
        // "View/Area" needs a child named "Area". With neither an area nor a machine both stay
        // empty and the room has nothing to offer a wanderer.
        nlohmann::json places = nlohmann::json::array();
        nlohmann::json children = nlohmann::json::array();
        if (withArea) {
            places.push_back({{"ref", "View/Area"}, {"component", "AreaRouteActor"}});
            children.push_back({{"name", "Area"}, {"components", {{{"type", "AreaRouteActor"}, {"fields", {{"_size", {2, 1, 2}}}}}}}});
        }
        if (machineAt) {
            places.push_back({{"ref", "View/Machine"}, {"component", "VendingActor"}});
            // The offset counts from the view, which sits at the slot's point: (-1.5, 0, 2.5) in a
            // room at (-6, 0, 1) puts the machine at (-7.5, 0, 3.5), inside the volume that
            // reaches from -9 to -3 in x and from -2 to 4 in z. The capacity of 3 is the upper
            // bound the snack test counts on.
            children.push_back({{"name", "Machine"},
                                {"position", {machineAt->x, machineAt->y, machineAt->z}},
                                {"components", {{{"type", "VendingActor"}, {"fields", {{"_id", id + "-machine"}, {"_queueCapacity", 3}}}}}}});
        }
        nlohmann::json tree = {
            {"name", id},
            {"components",
             {{{"type", "BoxCollider"}, {"fields", {{"isTrigger", true}, {"size", {6, 4, 6}}}}},
              {{"type", "RestRoomContainerActor"},
               {"fields",
                {{"_id", id},
                 {"_collider", {{"ref", ""}, {"component", "BoxCollider"}}},
                 {"_defaultRoom", {{"ref", "View"}, {"component", "InteractableRoom"}}}}}}}},
            {"children",
             {{{"name", "View"},
               {"components", {{{"type", "InteractableRoom"}, {"fields", {{"_interactables", places}}}}}},
               {"children", children}}}}};
        return Join<RestRoomContainerActor>(tree, at, level);
    }
    template <class T>
    T* AddSlot(const std::string& type, const std::string& id, const glm::vec3& at, int level) {
        // A slot with its component and id but no view, which is enough for lookups by kind, id,
        // zone and level. It also means that a reception made this way has no wander area.
        nlohmann::json tree = {{"name", id}, {"components", {{{"type", type}, {"fields", {{"_id", id}}}}}}};
        return Join<T>(tree, at, level);
    }
    template <class T>
    T* Join(const nlohmann::json& tree, const glm::vec3& at, int level) {
        // Instantiated at the point without rotation; T must be a component of the tree's root
        // object.
        auto* room = Engine::Template(tree, tree["name"].get<std::string>())
                         .Instantiate(at, glm::quat(1, 0, 0, 0))
                         ->GetComponent<T>();
        Engine::Task<void> joined = world->AddActor(room);
        host.RunUntil([&] { return joined.IsCompleted(); }, 60, Frame);
        joined.Result();
        // The level is set after the slot has joined. Level 0 leaves it locked and 1 makes it
        // bought, and a test may change it later to buy or lock the room.
        room->SetLevel(level);
        return room;
    }
    static AreaRouteActor* AreaOf(const BaseRoomContainer* room) {
        // Follows the path that AddRestRoom builds, so it is meant for rooms made with an area;
        // MachineOf likewise needs a room made with a machine.
        return room->GetSceneObject()->GetTransform()->Find("View/Area")->GetComponent<AreaRouteActor>();
    }
    static Geartide::VendingActor* MachineOf(const BaseRoomContainer* room) {
        return room->GetSceneObject()->GetTransform()->Find("View/Machine")->GetComponent<Geartide::VendingActor>();
    }

    // A wanderer from the pool at the point, in the world, registered at the reception.
    WandererClientActor* Wanderer(const glm::vec3& at = {8, 0, 3}) {
        // The wanderer has no stay and no counted visit yet; those begin when the router or
        // SetClientToRoom sends it somewhere.
        auto* w = CorePool::Get<WandererClientActor>("WandererClientActor");
        w->Init(at);
        // The result is taken without running frames, unlike that of a room in Join. The state is
        // set after this, when the actor is already in the world.
        world->AddActor(w).Result();
        w->SetState(ClientState::Wanderer);
        return w;
    }
    std::size_t StaysIn(const std::string& roomId) const {
        // The lookup can give null in place of a list, which counts as no stays.
        const auto* stays = wanderers->RoomWanderers(roomId);
        return stays ? stays->size() : 0;
    }
    static bool Inside(const RestRoomContainerActor* room, const WandererClientActor* w) {
        const auto& in = room->ObjectsInRoom();
        return std::any_of(in.begin(), in.end(), [w](const auto& r) { return r.Get() == w; });
    }

    // Set between Start and Stop and null otherwise; Stop reads it to tell whether there is
    // anything to take down.
    std::unique_ptr<Brannock::World> world;
    std::unique_ptr<TestSupport::ScriptedConfigsService> configs;
    std::unique_ptr<Geartide::DataService> data;
    Location location;
    // Plain pointers to systems added to the world. Start sets them anew and Stop doesn't clear
    // them, so they are for use only between the two.
    Geartide::RoomsSystem* rooms = nullptr;
    Geartide::AgentsBehaviourSystem* router = nullptr;
    WandererClientsSystem* wanderers = nullptr;
};

// The range 10 to 20 has to give exactly the ten values 10 to 19. The room has no places, yet a
// stay is recorded and its length drawn all the same.
TEST_F(WanderersTest, StaysAreWholeSecondsFromTheMinimumUpToButNotIncludingTheMaximum) {
    Start({});
    RestRoomContainerActor* room = AddRestRoom("A", {-6, 0, 1}, 1, false);
    std::set<float> seen;
    // If the ten lengths are equally likely, a given one is missing from 400 draws with a chance
    // of 0.9 to the power of 400, about 5e-19, so a gap in the set means the range is wrong and
    // not bad luck.
    for (int i = 0; i < 400; ++i) {
        WandererClientActor* w = Wanderer();
        wanderers->SetClientToRoom(w, room);
        seen.insert(wanderers->RoomWanderers("A")->back()->waiteTime);
        // Back to the pool, so that the next round can take it again.
        CorePool::Release(*w);
    }
    EXPECT_EQ(seen, (std::set<float>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
}

TEST_F(WanderersTest, AStayCountsOnlyTheTimeInsideTheRoomAndWithOneRoomPerVisitTheWandererThenLeaves) {
    // The chance to move on is 100, and room B stands ready, so only the limit of one room per
    // visit can send the wanderer out after its stay.
    Start({{"_maxZonePerVisit", 1}, {"_nextZoneVisitChance", 100}});
    RestRoomContainerActor* room = AddRestRoom("A", {-6, 0, 1}, 1);
    AddRestRoom("B", {-6, 0, -3}, 1);
    WandererClientActor* w = Wanderer();
    // Sent to A only: B is drawn only by the router, so the test takes the router's pick.
    router->HandleBehaviour(w);
    // The router may pick either room. If it picked neither, this says "B" and the assertion below
    // fails.
    const std::string first = StaysIn("A") == 1 ? "A" : "B";
    ASSERT_EQ(StaysIn(first), 1u);
    RestRoomContainerActor* in = first == "A" ? room : rooms->GetRoom<RestRoomContainerActor>("B");
    // Shares ownership of the stay, so its timer and length can still be read after the system has
    // dropped it from the room's list.
    const std::shared_ptr<WandererClientsSystem::Model> stay = wanderers->RoomWanderers(first)->front();
    EXPECT_TRUE(AreaOf(in)->Contains(w));
    EXPECT_EQ(wanderers->VisitsAmount(w), 1);

    // The walk in from the far side of the wall takes seconds and counts for nothing.
    float outside = 0;
    // The timer is checked only after frames that end with the wanderer still outside; the frame
    // in which it enters may already count.
    while (!Inside(in, w)) {
        ASSERT_LT(outside, 20.0f) << "never got into the room";
        host.RunFrames(1, Frame);
        outside += Frame;
        if (!Inside(in, w)) {
            EXPECT_EQ(stay->timer, 0.0f);
        }
    }
    // Shows that there was a real walk, without which the zero timer above would prove little.
    EXPECT_GT(outside, 1.0f);

    float inside = 0;
    // Time is added for frames that began with the wanderer inside. The frames of entering and of
    // the stay's end can each be off by one, hence the tolerance of two frames. The limit of 25
    // seconds lies above the longest stay of 19.
    while (StaysIn(first) == 1) {
        ASSERT_LT(inside, 25.0f) << "the stay never ended";
        const bool wasInside = Inside(in, w);
        host.RunFrames(1, Frame);
        if (wasInside) inside += Frame;
    }
    EXPECT_GE(stay->waiteTime, 10.0f);
    EXPECT_LE(stay->waiteTime, 19.0f);
    EXPECT_NEAR(inside, stay->waiteTime, 2 * Frame);

    // One room per visit: out through the clients' spawn point and back into the pool.
    EXPECT_EQ(wanderers->VisitsAmount(w), 0);
    host.RunFrames(1, Frame);
    EXPECT_EQ(w->State(), ClientState::ExitCTO);
    EXPECT_FALSE(AreaOf(in)->Contains(w));
    EXPECT_EQ(*w->TargetPosition, location.ClientsSpawnPoint()->Position());
    ASSERT_TRUE(host.RunUntil([&] { return wanderers->CurrentWanderClientsCount() == 0; }, 1500, Frame));
    EXPECT_EQ(StaysIn("A") + StaysIn("B"), 0u);
}

TEST_F(WanderersTest, WithoutARestRoomAWandererWaitsOneStayAtTheDefaultPointAndASecondReceptionVisitSendsItOut) {
    // The maximum is left out of the range, so 3 to 4 gives a stay of exactly 3 seconds and the
    // test can time it.
    Start({{"_minZoneStayTime", 3}, {"_maxZoneStayTime", 4}, {"_nextZoneVisitChance", 100}});
    AddSlot<Geartide::ReceptionRoomContainerActor>("ReceptionRoomContainerActor", "Reception", {4, 0, 0}, 1);
    // At level 0 the room is locked, which leaves the router no rest room to choose and makes it
    // fall back on the reception.
    RestRoomContainerActor* locked = AddRestRoom("A", {-6, 0, 1}, 0);

    WandererClientActor* w = Wanderer();
    router->HandleBehaviour(w);
    ASSERT_EQ(wanderers->ReceptionWanderers().size(), 1u);
    EXPECT_TRUE(router->IsRouting(w));
    EXPECT_EQ(*w->TargetPosition, location.DefaultClientPoint()->Position());

    // The stay at the reception runs whether or not it is anywhere; then a room has been bought.
    host.RunSeconds(2.9f, Frame);
    EXPECT_EQ(wanderers->ReceptionWanderers().size(), 1u);
    locked->SetLevel(1);
    // 2.9 and 0.2 seconds make 3.1, just past the 3 second stay, so the move happens within this
    // step and finds the room unlocked.
    host.RunSeconds(0.2f, Frame);
    EXPECT_TRUE(wanderers->ReceptionWanderers().empty());
    EXPECT_EQ(StaysIn("A"), 1u) << "moved on to the room bought meanwhile";
    // The wait at the reception counts as a visit, so the room is the second one.
    EXPECT_EQ(wanderers->VisitsAmount(w), 2);
    EXPECT_TRUE(AreaOf(locked)->Contains(w));

    // A second wanderer routed to the reception twice leaves on the second.
    locked->SetLevel(0);
    WandererClientActor* other = Wanderer({7, 0, 2});
    router->HandleBehaviour(other);
    ASSERT_EQ(wanderers->ReceptionWanderers().size(), 1u);
    // Routed again without waiting for its stay to end. The first reception stay remains listed
    // and no second one is added, while the visit count drops to 0.
    router->HandleBehaviour(other);
    EXPECT_EQ(wanderers->ReceptionWanderers().size(), 1u);
    EXPECT_EQ(wanderers->VisitsAmount(other), 0);
    EXPECT_EQ(other->State(), ClientState::ExitCTO);
    EXPECT_EQ(*other->TargetPosition, location.ClientsSpawnPoint()->Position());
}

TEST_F(WanderersTest, TheChanceToMoveOnFallsByTheDecayForEveryRoomAfterTheFirst) {
    // 100 % after the first room, 0 % after the second.
    Start({{"_nextZoneVisitChance", 100}, {"_nextZoneVisitChanceDecay", 100}, {"_maxWanderersPerZone", 50}});
    RestRoomContainerActor* a = AddRestRoom("A", {-6, 0, 1}, 1);
    AddRestRoom("B", {-6, 0, -3}, 1);
    struct Case {
        int visits;
        bool movesOn;
    };
    for (const Case c : {Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(c.visits);
        WandererClientActor* w = Wanderer({6, 0, 3});
        // Each call counts as a visit, even into the same room, so the second case reaches two
        // visits without walking anywhere.
        for (int i = 0; i < c.visits; ++i) wanderers->SetClientToRoom(w, a);
        // A copy, not the shared stay, so it keeps its values whatever happens to the list during
        // the move.
        const WandererClientsSystem::Model stay = *wanderers->RoomWanderers("A")->back();
        const std::size_t stays = StaysIn("A") + StaysIn("B");
        wanderers->TryMoveToNextRoom(stay, "A");
        host.RunFrames(1, Frame);
        if (c.movesOn) {
            EXPECT_EQ(wanderers->VisitsAmount(w), c.visits + 1);
            // The move adds a stay without taking the old one off the list, as TryMoveToNextRoom
            // is called here directly and the stay hasn't run out.
            EXPECT_EQ(StaysIn("A") + StaysIn("B"), stays + 1);
            EXPECT_EQ(w->State(), ClientState::Wanderer);
        } else {
            EXPECT_EQ(wanderers->VisitsAmount(w), 0);
            EXPECT_EQ(w->State(), ClientState::ExitCTO);
        }
    }
    // A wanderer that is not visiting is left alone.
    WandererClientActor* stranger = Wanderer({6, 0, 2});
    // A stay with nothing but its wanderer set. The wanderer has no counted visits, so the call
    // must neither send it out nor count one.
    WandererClientsSystem::Model none;
    none.wanderer = stranger;
    wanderers->TryMoveToNextRoom(none, "A");
    EXPECT_EQ(stranger->State(), ClientState::Wanderer);
    EXPECT_EQ(wanderers->VisitsAmount(stranger), 0);
}

TEST_F(WanderersTest, ARoomIsFullOnlyWithExactlyThePerRoomCountOfStays) {
    Start({{"_maxWanderersPerZone", 1}, {"_nextZoneVisitChance", 100}});
    RestRoomContainerActor* a = AddRestRoom("A", {-6, 0, 1}, 1);
    RestRoomContainerActor* b = AddRestRoom("B", {-6, 0, -3}, 1);
    // The room whose id is passed is left out of the search: asking with "A" can give only B here,
    // and asking with "B" gives A.
    EXPECT_EQ(wanderers->GetEnabledRoom("A"), b) << "no stays yet";
    WandererClientActor* inB = Wanderer({6, 0, 2});
    wanderers->SetClientToRoom(inB, b);
    EXPECT_EQ(wanderers->GetEnabledRoom("A"), nullptr) << "one stay of one";
    // SetClientToRoom doesn't check the limit, which lets the test put a second stay into a room
    // for one.
    wanderers->SetClientToRoom(Wanderer({6, 0, 1}), b);
    EXPECT_EQ(wanderers->GetEnabledRoom("A"), b) << "two stays are not one";
    EXPECT_EQ(wanderers->GetEnabledRoom("B"), a);

    (void)inB;
}

TEST_F(WanderersTest, WhenTheOnlyOtherRoomIsFullTheWandererLeavesAfterItsStay) {
    // The chance is 100 and three rooms are allowed, so the full room B is the one thing that
    // keeps the wanderer from moving on.
    Start({{"_maxWanderersPerZone", 1}, {"_nextZoneVisitChance", 100}});
    RestRoomContainerActor* a = AddRestRoom("A", {-6, 0, 1}, 1);
    RestRoomContainerActor* b = AddRestRoom("B", {-6, 0, -3}, 1);
    wanderers->SetClientToRoom(Wanderer({6, 0, 2}), b);
    WandererClientActor* w = Wanderer();
    wanderers->SetClientToRoom(w, a);
    const WandererClientsSystem::Model stay = *wanderers->RoomWanderers("A")->back();
    // Called directly in place of waiting out the stay, with a copy of the stay just made.
    wanderers->TryMoveToNextRoom(stay, "A");
    host.RunFrames(1, Frame);
    EXPECT_EQ(w->State(), ClientState::ExitCTO);
    EXPECT_EQ(wanderers->VisitsAmount(w), 0);
}

TEST_F(WanderersTest, AMachineDrawnIsKeptOnlyByTheSnackChanceElseTheWandererStrolls) {
    const glm::vec3 machineAt(-1.5f, 0, 2.5f);
    struct Case {
        int snackChance;
        int atMachineMin, atMachineMax;
    };
    // Area and machine are drawn half and half; only the snack chance keeps the machine.
    for (const Case c : {Case{0, 0, 0}, Case{100, 1, 3}}) {
        SCOPED_TRACE(c.snackChance);
        // Each case gets a fresh world, so the line at the machine from the case before doesn't
        // carry over. In the first round there is nothing to stop.
        Stop();
        Start({{"_snackPurchaseChance", c.snackChance}, {"_maxWanderersPerZone", 50}});
        RestRoomContainerActor* room = AddRestRoom("A", {-6, 0, 1}, 1, true, &machineAt);
        int atMachine = 0;
        // No frames run in this loop, so nobody leaves the machine and its line can only grow.
        // With even draws, twelve wanderers all miss it with a chance of 1 in 4096; more than
        // three can't fit.
        for (int i = 0; i < 12; ++i) {
            WandererClientActor* w = Wanderer();
            wanderers->SetClientToRoom(w, room);
            const bool machine = MachineOf(room)->Contains(w);
            // Exactly one of the two must hold the wanderer: not both, and not neither.
            EXPECT_NE(machine, AreaOf(room)->Contains(w));
            atMachine += machine ? 1 : 0;
        }
        EXPECT_GE(atMachine, c.atMachineMin);
        EXPECT_LE(atMachine, c.atMachineMax) << "a line of three fills the machine";
    }
}

TEST_F(WanderersTest, WithNothingFreeTheWandererWaitsAtTheRoomListedByTheRouter) {
    Start({});
    RestRoomContainerActor* room = AddRestRoom("A", {-6, 0, 1}, 1, false);
    WandererClientActor* w = Wanderer();
    wanderers->SetClientToRoom(w, room);
    EXPECT_TRUE(router->IsRouting(w));
    // With no place to go to, the target is the position of the room itself, and the stay is
    // recorded as usual.
    EXPECT_EQ(*w->TargetPosition, room->Transform()->Position());
    EXPECT_EQ(StaysIn("A"), 1u);
}

TEST_F(WanderersTest, AFinishedSnackPurchaseStartsANewStayWhileTheOldOneGoesOnCountingInItsRoom) {
    const glm::vec3 machineAt(-1.5f, 0, 2.5f);
    Start({{"_snackPurchaseChance", 100}, {"_maxWanderersPerZone", 50}});
    // Without a wander area the machine is the room's one place.
    RestRoomContainerActor* room = AddRestRoom("A", {-6, 0, 1}, 1, false, &machineAt);
    Geartide::VendingActor* machine = MachineOf(room);
    // One charge is enough for one purchase. The sale empties the machine, so the stay that
    // follows finds no free place in the room.
    machine->SetCurrentChargesAmount(1);
    WandererClientActor* w = Wanderer();
    wanderers->SetClientToRoom(w, room);
    ASSERT_TRUE(machine->Contains(w));
    const std::shared_ptr<WandererClientsSystem::Model> first = wanderers->RoomWanderers("A")->front();

    // The second visit is the sign of the sale, as the finished purchase sends the wanderer to its
    // room anew. The first stay of at least 10 seconds has to outlast the purchase and the second
    // run below, or it would be gone from the list.
    ASSERT_TRUE(host.RunUntil([&] { return wanderers->VisitsAmount(w) == 2; }, 1500, Frame)) << "never bought";
    EXPECT_EQ(machine->CurrentChargesAmount(), 0);
    ASSERT_EQ(StaysIn("A"), 2u) << "the earlier stay is still listed";
    EXPECT_EQ(wanderers->RoomWanderers("A")->front(), first);
    // New in the frame of the sale, it has counted that frame at most.
    EXPECT_LE(wanderers->RoomWanderers("A")->back()->timer, Frame);
    // The machine is empty now: back in the same room, it waits there; both stays count.
    const float before = first->timer;
    EXPECT_GT(before, 0.0f);
    host.RunSeconds(1, Frame);
    ASSERT_TRUE(Inside(room, w));
    EXPECT_NEAR(first->timer, before + 1, 2 * Frame);
    // One frame more of tolerance than for the first stay, because this one may already have
    // counted the frame of the sale.
    EXPECT_NEAR(wanderers->RoomWanderers("A")->back()->timer, 1, 3 * Frame);
}

TEST_F(WanderersTest, ANewWandererIsDrawnBySpawnChanceAndOnlyBelowTheRatioCap) {
    Start({{"_spawnChance", 100}, {"_maxWanderersRatio", 50}});
    // The argument is the present share of wanderers and the configured 50 stands for 0.5. Exactly
    // at the cap the answer is no; 0.49 is below it and passes.
    EXPECT_FALSE(wanderers->CanCreateWanderClient(0.5f));
    EXPECT_TRUE(wanderers->CanCreateWanderClient(0.49f));
    EXPECT_FLOAT_EQ(wanderers->MaxWanderersPercent(), 0.5f);
    int created = 0;
    // At a share of 0 the cap plays no part, and a spawn chance of 100 must succeed on each of the
    // 200 draws.
    for (int i = 0; i < 200; ++i) created += wanderers->CanCreateWanderClient(0) ? 1 : 0;
    EXPECT_EQ(created, 200);
}

TEST_F(WanderersTest, TheRegistryFindsSlotsByKindIdZoneAndPurchase) {
    Start({});
    EXPECT_FALSE(rooms->HasAnyUnlockedRoom(RoomType::Rest));
    auto* reception = AddSlot<Geartide::ReceptionRoomContainerActor>("ReceptionRoomContainerActor", "Reception", {4, 0, 0}, 1);
    // Both rest rooms start locked, and A joins before B; the lookups that expect A among several
    // matches rely on that order.
    RestRoomContainerActor* a = AddRestRoom("A", {-6, 0, 1}, 0);
    RestRoomContainerActor* b = AddRestRoom("B", {-6, 0, -3}, 0);
    auto* storage = AddSlot<Geartide::StorageRoomContainer>("StorageRoomContainer", "S", {5, 0, -3}, 1);

    EXPECT_FALSE(rooms->HasAnyUnlockedRoom(RoomType::Rest)) << "until one is bought";
    EXPECT_EQ(rooms->FindAnyLockedRoomApartFromReception(), a);
    EXPECT_EQ(rooms->GetRoom<RestRoomContainerActor>(""), a);
    EXPECT_EQ(rooms->GetRoom<RestRoomContainerActor>("B"), b);
    EXPECT_EQ(rooms->GetRoom<RestRoomContainerActor>("S"), nullptr) << "another kind";
    EXPECT_EQ(rooms->GetRoom("S"), storage) << "the triggers' lookup takes any kind";
    EXPECT_EQ(rooms->GetRoom("Nowhere"), nullptr);
    EXPECT_EQ(rooms->FindRoomByType(RoomType::Storage), storage);
    EXPECT_EQ(rooms->FindRoomByType(RoomType::Garage), nullptr);
    EXPECT_EQ(rooms->GetBoughtRoom(RoomType::Rest, ""), nullptr);
    // Zone lookups give the slot, not its container, hence SlotOf. The last argument asks for
    // bought rooms only: locked B is found in zone 2 without it and not found with it.
    EXPECT_EQ(rooms->GetRoomInZone(RoomType::Rest, 2, false), rooms->SlotOf(b));
    EXPECT_EQ(rooms->GetRoomInZone(RoomType::Rest, 2, true), nullptr);
    EXPECT_TRUE(rooms->GetAllUnclockedRestRooms().empty());

    b->SetLevel(1);
    EXPECT_TRUE(rooms->HasAnyUnlockedRoom(RoomType::Rest));
    EXPECT_EQ(rooms->GetBoughtRoom(RoomType::Rest, ""), rooms->SlotOf(b));
    EXPECT_EQ(rooms->GetRoomInZone(RoomType::Rest, 2, true), rooms->SlotOf(b));
    // Zone 1 has a bought storage, but its rest room A is still locked, so kind, zone and purchase
    // must all match.
    EXPECT_EQ(rooms->GetRoomInZone(RoomType::Rest, 1, true), nullptr);
    EXPECT_EQ(rooms->GetRoomInZone(RoomType::Storage, 1, true), rooms->SlotOf(storage));
    EXPECT_EQ(rooms->GetAllUnclockedRestRooms(), (std::vector<RestRoomContainerActor*>{b}));
    // ContainerOf leads back from a slot to its container, the opposite way to SlotOf.
    EXPECT_EQ(Geartide::RoomsSystem::ContainerOf(rooms->GetRoom(RoomType::Reception, "")), reception);

    // The clients queue's view: the first rest room's change, the reception's wander area (it has
    // no view here).
    int changed = 0;
    // The subscription is kept in a variable while the events are raised. A's event is passed on
    // and B's isn't, so two raises count as one.
    Engine::Subscription s = rooms->RestRoomChanged()->Subscribe([&] { ++changed; });
    a->RoomChanged.Raise();
    b->RoomChanged.Raise();
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(rooms->ReceptionWanderArea(), nullptr);
    // The router's face of a slot gives the places of its view and its position.
    EXPECT_EQ(rooms->SlotOf(b)->Interactables(), (std::vector<Geartide::BaseAgentInteractableActor*>{AreaOf(b)}));
    EXPECT_EQ(rooms->SlotOf(b)->Position(), glm::vec3(-6, 0, -3));
}

}  // namespace
