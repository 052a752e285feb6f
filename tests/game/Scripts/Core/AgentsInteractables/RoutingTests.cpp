// The router over fake rooms and bays: which rest room a client of a zone goes to, the fallback
// points, and taking clients back out of their places.
#include <map>
#include <optional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "Engine/Core/Random.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Testing/TestHost.h"
#include "Scripts/Agents/AgentTypes.h"
#include "Scripts/Core/AgentsInteractables/AgentsBehaviourSystem.h"
#include "Scripts/Core/AgentsInteractables/AssistantsInteractableActor.h"
#include "Scripts/Core/AgentsInteractables/ChairActor.h"
#include "Scripts/Core/AgentsInteractables/IRoomSlots.h"
#include "Scripts/Core/AgentsInteractables/IRoutableBox.h"
#include "Scripts/Core/AgentsInteractables/IWandererRooms.h"
#include "Scripts/Core/Markers/Repair/RepairMarkerActor.h"
#include "Scripts/Core/NPC/ClientActor.h"
#include "Scripts/Core/NPC/ILocationPoints.h"
#include "Scripts/Core/NPC/WandererClientActor.h"
#include "Scripts/Core/Registration/CoreTypes.h"
#include "Scripts/Core/Systems/UpdateSystem/UpdateSystem.h"
#include "Scripts/GameTypes.h"
#include "Scripts/Services/Services.h"
#include "World/EngineEventsListener.h"
#include "World/World.h"
#include "game/Scripts/Core/AgentsInteractables/AgentPlacesTestSupport.h"
#include "game/Scripts/Core/AgentsInteractables/RoutingDoubles.h"
#include "support/ConfigsTestSupport.h"
#include "support/NavigationFixture.h"
#include "support/TypeRegistration.h"

namespace AgentPlacesTests {
namespace {

using Geartide::AgentActor;
using Geartide::BaseAgentInteractableActor;
using Geartide::ClientActor;
using Geartide::RoomType;

constexpr float Frame = 0.02f;

using Doubles::Slot;

constexpr const char* MarkersGuid = "d0000000000000000000000000000001";

// Bay "bay3" sits in zone 3 by its purchase marker's config.
class RoutingTest : public ::testing::Test {
protected:
    // Types, host and configs come first, then the systems that the router will ask. The router
    // itself is left out, so that a test can set up its rooms before calling StartRouter.
    RoutingTest() {
        TestSupport::RegisterTypes(&Geartide::RegisterTypes);
        TestSupport::RegisterTypes(&Geartide::RegisterAgentTypes);
        TestSupport::RegisterTypes(&Geartide::RegisterStationTypes);
        Brannock::EngineEventsListener::Install(host);
        host.BootEmpty();
        host.RunFrame(0);
        // Gives the bay its zone in three steps: box "bay3" names the marker "bay3-marker", whose
        // config carries zone id 3. The "no bay above zone 3" cases rest on this number.
        configs.Serve(MarkersGuid, "MarkerConfigs",
                      {{"_markersConfig",
                        {{"_dictionary", {{{"Key", "bay3-marker"}, {"Value", {{"_id", "bay3-marker"}, {"_zoneId", 3}}}}}}}}},
                      true);
        Geartide::Tools::Services::RegisterService(configs);
        Brannock::Progresses progresses;
        // Loading is driven to its end here by running frames, so the configs are there before a
        // test starts the router.
        Engine::Task<void> loading = configs.OnRegistered(progresses);
        host.RunUntil([&] { return loading.IsCompleted(); }, 10);
        loading.Result();
        // Has to come before the first MakeAgent<Doubles::Staff>, whose template refers to the
        // type by name.
        ENGINE_REGISTER_COMPONENT(Doubles::Staff);
        world.AddSystem<Geartide::UpdateSystem>();
        rooms = world.AddSystem<Doubles::Rooms>();
        boxes = world.AddSystem<Doubles::Boxes>();
        keepers = world.AddSystem<Doubles::Keepers>();
        boxes->Add("bay3", "bay3-marker");
        TestSupport::NavigationFixture::Instantiate();
        Engine::Random::InitState(3);
    }
    // The registry is reached through static calls and outlives the fixture, while the service is
    // a member of it. This body runs before the members are destroyed, so the entry is gone before
    // the service is.
    ~RoutingTest() override { Geartide::Tools::Services::UnregisterService<TestSupport::ScriptedConfigsService>(); }

    // Call it once per test, after the constructor's systems are in place. Rooms and bays may be
    // added before or after it, as the tests do both.
    void StartRouter() {
        router = world.AddSystem<Geartide::AgentsBehaviourSystem>(location);
        host.RunFrames(2, Frame);  // the marker configs
    }
    // A slot with one chair of the given places.
    Slot* AddRoom(RoomType type, int zone, const glm::vec3& at, int places = 2) {
        // The id stays empty, so tests that need a room by its id call rooms->Add themselves. The
        // slot and its chair share one position, which is also where clients wait when the chair
        // is full.
        Slot* slot = rooms->Add(type, "", zone, at);
        slot->places.push_back(Doubles::MakeChair(world, at, places));
        return slot;
    }
    Doubles::Staff* Staff(Geartide::AgentType type, std::vector<std::string> groups) {
        auto* staff = MakeAgent<Doubles::Staff>("Staff", {-9, 0, -4});
        // Kind and groups are set before the world receives the actor, so it is never in the world
        // with the defaults.
        staff->type = type;
        staff->groups = std::move(groups);
        world.AddActor(staff).Result();
        return staff;
    }
    // A staff spot whose staff member stands a unit in front of it.
    Geartide::AssistantsInteractableActor* Spot(const glm::vec3& at) {
        // The field refers to the child by name, and the child's position is local. With no
        // rotation, a spot at (5, 0, -4) has its point at (5, 0, -3).
        nlohmann::json tree = {{"name", "Spot"},
                               {"components",
                                {{{"type", "AssistantsInteractableActor"}, {"fields", {{"_interactionPoint", {{"ref", "Point"}}}}}}}},
                               {"children", {{{"name", "Point"}, {"position", {0, 0, 1}}}}}};
        auto* spot = Engine::Template(tree, "Spot")
                         .Instantiate(at, glm::quat(1, 0, 0, 0))
                         ->GetComponent<Geartide::AssistantsInteractableActor>();
        world.AddActor(spot).Result();
        return spot;
    }
    ClientActor* Client(const std::string& boxId) {
        auto* client = MakeAgent<ClientActor>("ClientActor", {-9, 0, -4});
        // An empty id makes a client without a bay; it can still be sent to a rest room of zone 0.
        client->BoxId = boxId;
        world.AddActor(client).Result();
        return client;
    }

    Brannock::World world;
    Engine::TestHost host;
    TestSupport::ScriptedConfigsService configs;
    Doubles::Location location;
    Doubles::Rooms* rooms = nullptr;
    Doubles::Boxes* boxes = nullptr;
    Doubles::Keepers* keepers = nullptr;
    // Stays null until StartRouter, which the zone test uses to start it only once.
    Geartide::AgentsBehaviourSystem* router = nullptr;
};

// The wanderers' keeper as the router sees it: the room it offers, and whom it was handed.
struct WandererRooms : Geartide::IWandererRooms {
    Geartide::IRoomSlot* GetEnabledRoom(const Geartide::IRoomSlot* except) override {
        asked.push_back(except);
        return enabled;
    }
    void SetClientToRoom(ClientActor* client, Geartide::IRoomSlot* room) override { given.emplace_back(client, room); }

    Geartide::IRoomSlot* enabled = nullptr;
    std::vector<const Geartide::IRoomSlot*> asked;
    std::vector<std::pair<ClientActor*, Geartide::IRoomSlot*>> given;
};

TEST_F(RoutingTest, AClientGoesToTheFirstBoughtRestRoomAtOrBelowItsBaysZoneElseTheReception) {
    struct Case {
        std::vector<int> restZones;
        bool reception;
        int expectedZone;  // -1 the reception, -2 the default point
    };
    // Bay "bay3" is in zone 3, and the search goes down from there. With rooms in zones 0 and 2 it
    // tries 3, then 2, and stops, so the nearest lower zone wins over the lowest. A room in zone 4
    // is above the bay and leaves only the reception.
    const Case cases[] = {
        {{1}, true, 1},
        {{4}, true, -1},   // higher zones are never searched
        {{0, 2}, true, 2},
        {{3, 1}, true, 3},
        {{}, false, -2},
    };
    for (const Case& c : cases) {
        // Destroys the slots of the previous case. Their chairs remain in the world, but the
        // router reaches places through the slots and so no longer finds them.
        rooms->slots.clear();
        std::map<int, Slot*> byZone;
        // The zone also sets the chair's z, which keeps the rooms apart: zone 0 stands at z = -2
        // and zone 3 at z = 1.
        for (int zone : c.restZones) byZone[zone] = AddRoom(RoomType::Rest, zone, {-6, 0, static_cast<float>(zone) - 2});
        Slot* reception = c.reception ? AddRoom(RoomType::Reception, 0, {4, 0, 3}) : nullptr;
        // Started in the first round only. Later rounds change the rooms under a running router,
        // so it has to look them up for each client and not remember them.
        if (!router) StartRouter();
        ClientActor* client = Client("bay3");
        router->HandleBehaviour(client);
        // A zone of 0 or more picks that rest room, -1 the reception, and anything else no room at
        // all.
        Slot* expected = c.expectedZone >= 0 ? byZone[c.expectedZone] : c.expectedZone == -1 ? reception : nullptr;
        for (const auto& slot : rooms->slots)
            EXPECT_EQ(slot->places[0]->Contains(client), slot.get() == expected) << "zone " << slot->zone;
        // A client who got a seat belongs to the chair and is not listed by the router; only one
        // without a seat is.
        EXPECT_EQ(router->IsRouting(client), expected == nullptr);
        if (!expected) {
            EXPECT_EQ(*client->TargetPosition, location.DefaultClientPoint()->Position());
        }
    }
}

TEST_F(RoutingTest, ASeatedClientStandsUpAtOnceAndSetsOffAfter085Seconds) {
    Slot* room = AddRoom(RoomType::Rest, 3, {-6, 0, 1});
    StartRouter();
    ClientActor* client = Client("bay3");
    router->HandleBehaviour(client);
    auto* chair = room->places[0];
    ASSERT_TRUE(chair->Contains(client));
    // Waits for the client to stop, so that the request below takes it from its seat and not from
    // its walk there.
    ASSERT_TRUE(host.RunUntil([&] { return !client->IsMoving; }, 600, Frame));

    int started = 0;
    int arrived = 0;
    const glm::vec3 car(5, 0, -3);
    // Releasing the seat and resetting the animator happen inside this call, before any frame. The
    // walk to the car and the started callback come only after the standing up.
    router->RequestAgent(client, car, [&] { ++started; }, [&] { ++arrived; });
    EXPECT_EQ(AnimatorOf(client)->GetInteger(Geartide::ChairActor::SitIndexId), -1);
    EXPECT_FALSE(chair->Contains(client));
    // 0.8 seconds is short of the 0.85 it takes to stand up, so the client has not set off and its
    // target is not the car yet. The 0.1 added further down passes that mark.
    host.RunSeconds(0.8f, Frame);
    EXPECT_EQ(started, 0);
    EXPECT_NE(client->TargetPosition, car);
    // A second request while it stands up finds nobody holding it.
    int second = 0;
    // In this gap the client is in no chair and not on the router's list, so the request is
    // dropped: its callback never runs, and the car stays the target.
    router->RequestAgent(client, {0, 0, 4}, [&] { ++second; }, nullptr);
    host.RunSeconds(0.1f, Frame);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(client->TargetPosition, car);
    // The dropped request is checked only after the arrival, which gives it the whole walk to show
    // up late.
    ASSERT_TRUE(host.RunUntil([&] { return arrived == 1; }, 1000, Frame));
    EXPECT_EQ(second, 0);
}

TEST_F(RoutingTest, AClientOfAFullRoomWaitsAtTheRoomAndIsTakenFromThereAtOnce) {
    // One place only, so the first client fills the room and the second finds no seat.
    Slot* room = AddRoom(RoomType::Rest, 0, {-6, 0, 1}, 1);
    StartRouter();
    ClientActor* seated = Client("");
    ClientActor* standing = Client("");
    router->HandleBehaviour(seated);
    router->HandleBehaviour(standing);
    EXPECT_TRUE(room->places[0]->Contains(seated));
    EXPECT_TRUE(router->IsRouting(standing));
    // The one left over walks to the room's own position and not to the default point, since a
    // room was found and only its chair is full.
    EXPECT_EQ(standing->TargetPosition, room->position);

    int started = 0;
    router->RequestAgent(standing, {5, 0, -3}, [&] { ++started; }, nullptr);
    // Nobody has to stand up here, so the started callback runs inside the request itself; no
    // frame passes between the two lines.
    EXPECT_EQ(started, 1);
    EXPECT_EQ(standing->TargetPosition, glm::vec3(5, 0, -3));
    // Taking a client removes it from the list. That is what makes the next request find nobody,
    // and why it has to be sent through HandleBehaviour before it can be requested again.
    EXPECT_FALSE(router->IsRouting(standing));

    // Not held anywhere any more: a request does nothing.
    router->RequestAgent(standing, {0, 0, 4}, [&] { ++started; }, nullptr);
    EXPECT_EQ(started, 1);
}

TEST_F(RoutingTest, AnIgnoringClientWaitsAtTheDefaultPointAndAnAgentWithoutARuleFails) {
    AddRoom(RoomType::Rest, 0, {-6, 0, 1});
    StartRouter();
    ClientActor* client = Client("bay3");
    // The rest room of zone 0 is free and within reach of zone 3, so without this flag the client
    // would get a seat. Ending at the default point shows that the flag is checked before the
    // rooms.
    client->IgnoreBehaviorSystem(true);
    router->HandleBehaviour(client);
    EXPECT_TRUE(router->IsRouting(client));
    EXPECT_EQ(client->TargetPosition, location.DefaultClientPoint()->Position());

    AgentActor* plain = MakeAgent<AgentActor>("AgentActor", {-9, 0, -4});
    // Written out instead of EXPECT_THROW because the text matters too: it names the component
    // type for which there is no rule.
    try {
        router->HandleBehaviour(plain);
        ADD_FAILURE() << "no rule for a plain agent";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Behaviour for AgentActor not implemented");
    }
}

TEST_F(RoutingTest, AMechanicGoesToItsReservedPadsBayElseToAWhollyFreeEmptyBayOfItsOwnElseToItsSpawnPoint) {
    StartRouter();
    // bay1: empty, its spot taken; bay2: empty and free; bay4: empty without places; bay5: busy
    // with a car, its spot taken.
    Doubles::Box* bay1 = boxes->Add("bay1", "");
    Doubles::Box* bay2 = boxes->Add("bay2", "");
    boxes->Add("bay4", "");
    Doubles::Box* bay5 = boxes->Add("bay5", "");
    // The flag alone makes the bay busy for the search; the car itself stays null in this double.
    bay5->empty = false;
    Doubles::Staff* occupant = Staff(Geartide::AgentType::Mechanic, {});
    // One occupant is enough for two bays: being sent to the second spot does not release it from
    // the first, as each spot keeps its own record of who holds it.
    for (auto [bay, x] : {std::pair{bay1, 1.0f}, std::pair{bay2, 3.0f}, std::pair{bay5, 5.0f}}) {
        bay->places.push_back(Spot({x, 0, -4}));
        if (bay != bay2) bay->places.back()->MoveToTarget(occupant);
    }
    auto* pad = Engine::SceneObject::Create("Pad")->AddComponent<Geartide::RepairMarkerActor>();
    // The pad leads to its bay through its group, which equals the bay's id. In the first case
    // bay5 is busy, taken and not among the mechanic's groups, and it is chosen all the same.
    pad->Group = "bay5";

    struct Case {
        const char* name;
        std::vector<std::string> groups;
        bool reserved;
        Doubles::Box* expected;  // null: its spawn point
    };
    // In the second case bay1 is empty but its spot is taken, and bay5 is busy, so the search must
    // pass both and take bay2, the last of the groups. A bay without places does not count as
    // free, as bay4 shows.
    const Case cases[] = {
        {"the reserved pad's bay, taken or not", {"bay1"}, true, bay5},
        {"the one empty bay of its groups with no place taken", {"bay1", "bay5", "bay2"}, false, bay2},
        {"only bays with a place taken", {"bay1", "bay5"}, false, nullptr},
        {"a bay without places", {"bay4"}, false, nullptr},
        {"bays of others", {"bay9"}, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Doubles::Staff* mechanic = Staff(Geartide::AgentType::Mechanic, c.groups);
        if (c.reserved) mechanic->marker = pad;
        router->HandleBehaviour(mechanic);
        // The places of a bay come through a task, so one frame is run before the outcome is read.
        host.RunFrames(1, Frame);
        // The reservation is used up by the routing; left in place, it would send the mechanic
        // back to the same bay the next time.
        EXPECT_EQ(mechanic->marker, nullptr);
        if (c.expected) {
            // The cast holds because the places in this test are all made by Spot.
            auto* spot = static_cast<Geartide::AssistantsInteractableActor*>(c.expected->places[0]);
            EXPECT_TRUE(spot->Contains(mechanic));
            EXPECT_EQ(mechanic->TargetPosition, spot->InteractionPoint()->Position());
            EXPECT_FALSE(router->IsRouting(mechanic));
            EXPECT_EQ(mechanic->toSpawn, 0);
            // Cases share the bays, so each puts back what it changed. Leaving frees bay2 for the
            // cases after it; bay5 gets its occupant back, because the mechanic had replaced it.
            spot->OnAgentLeft(mechanic).Forget();
            if (c.expected != bay2) spot->MoveToTarget(occupant);
        } else {
            EXPECT_EQ(mechanic->toSpawn, 1);
            EXPECT_EQ(mechanic->TargetPosition, mechanic->spawn);
            EXPECT_TRUE(router->IsRouting(mechanic)) << "a later request takes it from its walk at once";
        }
    }
}

TEST_F(RoutingTest, AStorekeeperTakesItsPointInTheFirstBoughtStorageOfItsGroupsElseItsSpawnPoint) {
    StartRouter();
    const auto points = [](const glm::vec3& first) {
        std::vector<Engine::Transform*> made;
        for (int i = 0; i < 2; ++i) {
            made.push_back(Engine::SceneObject::Create("KeeperPoint")->GetTransform());
            // The second point lies two units behind the first along z: for a first point at (-5,
            // 0, 2), index 1 is at (-5, 0, 0).
            made.back()->SetPosition(first + glm::vec3(0, 0, -2.0f * static_cast<float>(i)));
        }
        return made;
    };
    Slot* locked = rooms->Add(RoomType::Storage, "S1", 0, {5, 0, 0});
    // The locked storage has points of its own, so it is passed over for not being bought and not
    // for lack of a place to stand.
    locked->bought = false;
    locked->keepersPoints = points({5, 0, 2});
    Slot* s2 = rooms->Add(RoomType::Storage, "S2", 0, {-5, 0, 0});
    s2->keepersPoints = points({-5, 0, 2});
    Slot* s3 = rooms->Add(RoomType::Storage, "S3", 0, {-5, 0, -6});
    s3->keepersPoints = points({-5, 0, -4});

    struct Case {
        std::vector<std::string> groups;
        int index;
        std::optional<glm::vec3> expected;  // none: its spawn point
    };
    // S1 is locked, so the first case falls through to S2 and its second point. With S2 and S3
    // both bought, the order of the groups decides. Index 2 is past S2's two points and ends at
    // the spawn point.
    const Case cases[] = {
        {{"S1", "S2"}, 1, glm::vec3(-5, 0, 0)},
        {{"S2", "S3"}, 0, glm::vec3(-5, 0, 2)},
        {{"S1"}, 0, std::nullopt},
        {{"S2"}, 2, std::nullopt},  // no such point
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.groups.front() + " " + std::to_string(c.index));
        Doubles::Staff* keeper = Staff(Geartide::AgentType::Storekeeper, c.groups);
        // Set before the routing, as the router asks for the index while handling the keeper;
        // without an entry the answer would be 0.
        keepers->indexes[keeper] = c.index;
        router->HandleBehaviour(keeper);
        EXPECT_EQ(keeper->TargetPosition, c.expected ? *c.expected : keeper->spawn);
        EXPECT_EQ(keeper->toSpawn, c.expected ? 0 : 1);
        EXPECT_FALSE(router->IsRouting(keeper)) << "storekeepers are never listed";
    }

    // Staff of other kinds are left where they are.
    Doubles::Staff* admin = Staff(Geartide::AgentType::Admin, {"S2"});
    router->HandleBehaviour(admin);
    EXPECT_FALSE(admin->TargetPosition.has_value());
    EXPECT_EQ(admin->toSpawn, 0);
    EXPECT_FALSE(router->IsRouting(admin));
}

TEST_F(RoutingTest, AWandererIsHandedToItsKeepersRoomElseToTheReceptionWaitingAtTheDefaultPoint) {
    Slot* rest = AddRoom(RoomType::Rest, 0, {-6, 0, 1});
    Slot* reception = AddRoom(RoomType::Reception, 0, {4, 0, 3});
    StartRouter();
    WandererRooms keeper;
    router->SetWandererClientsSystem(&keeper);

    // The null needs a type for the list to be deduced, hence the cast. The first round offers a
    // room, the second none, with the same router and the same rooms.
    for (Slot* offered : {static_cast<Slot*>(rest), static_cast<Slot*>(nullptr)}) {
        SCOPED_TRACE(offered ? "a rest room" : "none");
        keeper.enabled = offered;
        // The records are emptied in each round, so the counts below speak of one wanderer only.
        keeper.asked.clear();
        keeper.given.clear();
        auto* wanderer = MakeAgent<Geartide::WandererClientActor>("WandererClientActor", {-9, 0, -4});
        world.AddActor(wanderer).Result();
        router->HandleBehaviour(wanderer);
        // Exactly one question, with null as the room to leave out: a wanderer being placed for
        // the first time may get any room.
        EXPECT_EQ(keeper.asked, (std::vector<const Geartide::IRoomSlot*>{nullptr})) << "no room is left out";
        ASSERT_EQ(keeper.given.size(), 1u);
        EXPECT_EQ(keeper.given[0].first, wanderer);
        // With nothing on offer the reception is handed over in its place, so the keeper is told
        // of a room in both rounds.
        EXPECT_EQ(keeper.given[0].second, offered ? offered : reception);
        EXPECT_EQ(router->IsRouting(wanderer), offered == nullptr);
        // The keeper picks its place in a room; the router only walks it to the default point.
        EXPECT_EQ(wanderer->TargetPosition.has_value(), offered == nullptr);
        if (!offered) {
            EXPECT_EQ(*wanderer->TargetPosition, location.DefaultClientPoint()->Position());
        }
        // The rest room's chair stays empty even when that room was offered, since seating a
        // wanderer is left to the keeper, and this one only records.
        EXPECT_FALSE(rest->places[0]->Contains(wanderer));
    }
}

}  // namespace
}  // namespace AgentPlacesTests
