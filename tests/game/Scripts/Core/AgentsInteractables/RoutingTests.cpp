// The router over fake rooms and bays: which rest room a client of a zone goes to, the fallback
// points, and taking clients back out of their places.
#include <map>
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
#include "Scripts/GameTypes.h"
#include "Scripts/Core/AgentsInteractables/AgentsBehaviourSystem.h"
#include "Scripts/Core/AgentsInteractables/ChairActor.h"
#include "Scripts/Core/AgentsInteractables/IRoomSlots.h"
#include "Scripts/Core/AgentsInteractables/IRoutableBox.h"
#include "Scripts/Core/NPC/ClientActor.h"
#include "Scripts/Core/NPC/ILocationPoints.h"
#include "Scripts/Core/NPC/StationTypes.h"
#include "Scripts/Core/Systems/UpdateSystem/UpdateSystem.h"
#include "Scripts/Services/Services.h"
#include "World/EngineEventsListener.h"
#include "World/World.h"
#include "game/Scripts/Core/AgentsInteractables/AgentPlacesTestSupport.h"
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

class Location : public Geartide::ILocationPoints {
public:
    Location() {
        _default = Engine::SceneObject::Create("DefaultClientPoint")->GetTransform();
        _default->SetPosition({8, 0, 3});
    }
    Engine::Transform* ClientsContainer() const override { return nullptr; }
    Engine::Transform* ClientsSpawnPoint() const override { return nullptr; }
    Engine::Transform* ClientsEntryPoint() const override { return nullptr; }
    Engine::Transform* DefaultClientPoint() const override { return _default; }

private:
    Engine::Transform* _default;
};

struct Slot : Geartide::IRoomSlot {
    RoomType type = RoomType::Rest;
    int zone = 0;
    bool bought = true;
    glm::vec3 position{0, 0, 0};
    std::vector<BaseAgentInteractableActor*> places;

    glm::vec3 Position() const override { return position; }
    std::vector<BaseAgentInteractableActor*> Interactables() const override { return places; }
    std::vector<Engine::Transform*> KeepersPoints() const override { return {}; }
};

class Rooms : public Brannock::BaseSystem<>, public Geartide::IRoomSlots {
public:
    void AddActor(Brannock::IActor*) override {}
    void RemoveActor(Brannock::IActor*) override {}
    void Dispose() override {}

    Geartide::IRoomSlot* GetRoomInZone(RoomType type, int zone, bool isActive) const override {
        for (const auto& s : slots)
            if (s->type == type && s->zone == zone && (!isActive || s->bought)) return s.get();
        return nullptr;
    }
    Geartide::IRoomSlot* GetRoom(RoomType type, const std::string&) const override {
        for (const auto& s : slots)
            if (s->type == type) return s.get();
        return nullptr;
    }
    Geartide::IRoomSlot* GetBoughtRoom(RoomType type, const std::string& id) const override {
        (void)id;
        return GetRoom(type, "");
    }

    std::vector<std::unique_ptr<Slot>> slots;
};

struct Box : Geartide::IRoutableBox {
    std::string id, markerId;
    const std::string& BoxId() const override { return id; }
    const std::string& MarkerId() const override { return markerId; }
    Engine::Task<std::vector<BaseAgentInteractableActor*>> GetInteractables() override { co_return std::vector<BaseAgentInteractableActor*>(); }
};

class Boxes : public Brannock::BaseSystem<>, public Geartide::IRoutableBoxes {
public:
    void AddActor(Brannock::IActor*) override {}
    void RemoveActor(Brannock::IActor*) override {}
    void Dispose() override {}
    Geartide::IRoutableBox* GetBox(const std::string& id) const override {
        for (const auto& b : boxes)
            if (b->id == id) return b.get();
        return nullptr;
    }
    std::vector<std::unique_ptr<Box>> boxes;
};

constexpr const char* MarkersGuid = "d0000000000000000000000000000001";

// Bay "bay3" sits in zone 3 by its purchase marker's config.
class RoutingTest : public ::testing::Test {
protected:
    RoutingTest() {
        TestSupport::RegisterTypes(&Geartide::RegisterTypes);
        TestSupport::RegisterTypes(&Geartide::RegisterAgentTypes);
        TestSupport::RegisterTypes(&Geartide::RegisterStationTypes);
        Brannock::EngineEventsListener::Install(host);
        host.BootEmpty();
        host.RunFrame(0);
        configs.Serve(MarkersGuid, "MarkerConfigs",
                      {{"_markersConfig",
                        {{"_dictionary", {{{"Key", "bay3-marker"}, {"Value", {{"_id", "bay3-marker"}, {"_zoneId", 3}}}}}}}}},
                      true);
        Geartide::Tools::Services::RegisterService(configs);
        Brannock::Progresses progresses;
        Engine::Task<void> loading = configs.OnRegistered(progresses);
        host.RunUntil([&] { return loading.IsCompleted(); }, 10);
        loading.Result();
        world.AddSystem<Geartide::UpdateSystem>();
        rooms = world.AddSystem<Rooms>();
        boxes = world.AddSystem<Boxes>();
        auto box = std::make_unique<Box>();
        box->id = "bay3";
        box->markerId = "bay3-marker";
        boxes->boxes.push_back(std::move(box));
        TestSupport::NavigationFixture::Instantiate();
        Engine::Random::InitState(3);
    }
    ~RoutingTest() override { Geartide::Tools::Services::UnregisterService<TestSupport::ScriptedConfigsService>(); }

    void StartRouter() {
        router = world.AddSystem<Geartide::AgentsBehaviourSystem>(location);
        host.RunFrames(2, Frame);  // the marker configs
    }
    // A slot with one chair of the given places.
    Slot* AddRoom(RoomType type, int zone, const glm::vec3& at, int places = 2) {
        auto slot = std::make_unique<Slot>();
        slot->type = type;
        slot->zone = zone;
        slot->position = at;
        nlohmann::json tree = {{"name", "Chair"},
                               {"components", {{{"type", "ChairActor"}, {"fields", {{"_places", places}, {"_offset", 1.0f}}}}}}};
        auto* chair = Engine::Template(tree, "Chair").Instantiate(at, glm::quat(1, 0, 0, 0))->GetComponent<Geartide::ChairActor>();
        world.AddActor(chair).Result();
        slot->places.push_back(chair);
        rooms->slots.push_back(std::move(slot));
        return rooms->slots.back().get();
    }
    ClientActor* Client(const std::string& boxId) {
        auto* client = MakeAgent<ClientActor>("ClientActor", {-9, 0, -4});
        client->BoxId = boxId;
        world.AddActor(client).Result();
        return client;
    }

    Brannock::World world;
    Engine::TestHost host;
    TestSupport::ScriptedConfigsService configs;
    Location location;
    Rooms* rooms = nullptr;
    Boxes* boxes = nullptr;
    Geartide::AgentsBehaviourSystem* router = nullptr;
};

TEST_F(RoutingTest, AClientGoesToTheFirstBoughtRestRoomAtOrBelowItsBaysZoneElseTheReception) {
    struct Case {
        std::vector<int> restZones;
        bool reception;
        int expectedZone;  // -1 the reception, -2 the default point
    };
    const Case cases[] = {
        {{1}, true, 1},
        {{4}, true, -1},   // higher zones are never searched
        {{0, 2}, true, 2},
        {{3, 1}, true, 3},
        {{}, false, -2},
    };
    for (const Case& c : cases) {
        rooms->slots.clear();
        std::map<int, Slot*> byZone;
        for (int zone : c.restZones) byZone[zone] = AddRoom(RoomType::Rest, zone, {-6, 0, static_cast<float>(zone) - 2});
        Slot* reception = c.reception ? AddRoom(RoomType::Reception, 0, {4, 0, 3}) : nullptr;
        if (!router) StartRouter();
        ClientActor* client = Client("bay3");
        router->HandleBehaviour(client);
        Slot* expected = c.expectedZone >= 0 ? byZone[c.expectedZone] : c.expectedZone == -1 ? reception : nullptr;
        for (const auto& slot : rooms->slots)
            EXPECT_EQ(slot->places[0]->Contains(client), slot.get() == expected) << "zone " << slot->zone;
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
    ASSERT_TRUE(host.RunUntil([&] { return !client->IsMoving; }, 600, Frame));

    int started = 0;
    int arrived = 0;
    const glm::vec3 car(5, 0, -3);
    router->RequestAgent(client, car, [&] { ++started; }, [&] { ++arrived; });
    EXPECT_EQ(AnimatorOf(client)->GetInteger(Geartide::ChairActor::SitIndexId), -1);
    EXPECT_FALSE(chair->Contains(client));
    host.RunSeconds(0.8f, Frame);
    EXPECT_EQ(started, 0);
    EXPECT_NE(client->TargetPosition, car);
    // A second request while it stands up finds nobody holding it.
    int second = 0;
    router->RequestAgent(client, {0, 0, 4}, [&] { ++second; }, nullptr);
    host.RunSeconds(0.1f, Frame);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(client->TargetPosition, car);
    ASSERT_TRUE(host.RunUntil([&] { return arrived == 1; }, 1000, Frame));
    EXPECT_EQ(second, 0);
}

TEST_F(RoutingTest, AClientOfAFullRoomWaitsAtTheRoomAndIsTakenFromThereAtOnce) {
    Slot* room = AddRoom(RoomType::Rest, 0, {-6, 0, 1}, 1);
    StartRouter();
    ClientActor* seated = Client("");
    ClientActor* standing = Client("");
    router->HandleBehaviour(seated);
    router->HandleBehaviour(standing);
    EXPECT_TRUE(room->places[0]->Contains(seated));
    EXPECT_TRUE(router->IsRouting(standing));
    EXPECT_EQ(standing->TargetPosition, room->position);

    int started = 0;
    router->RequestAgent(standing, {5, 0, -3}, [&] { ++started; }, nullptr);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(standing->TargetPosition, glm::vec3(5, 0, -3));
    EXPECT_FALSE(router->IsRouting(standing));

    // Not held anywhere any more: a request does nothing.
    router->RequestAgent(standing, {0, 0, 4}, [&] { ++started; }, nullptr);
    EXPECT_EQ(started, 1);
}

TEST_F(RoutingTest, AnIgnoringClientWaitsAtTheDefaultPointAndAnAgentWithoutARuleFails) {
    AddRoom(RoomType::Rest, 0, {-6, 0, 1});
    StartRouter();
    ClientActor* client = Client("bay3");
    client->IgnoreBehaviorSystem(true);
    router->HandleBehaviour(client);
    EXPECT_TRUE(router->IsRouting(client));
    EXPECT_EQ(client->TargetPosition, location.DefaultClientPoint()->Position());

    AgentActor* plain = MakeAgent<AgentActor>("AgentActor", {-9, 0, -4});
    try {
        router->HandleBehaviour(plain);
        ADD_FAILURE() << "no rule for a plain agent";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Behaviour for AgentActor not implemented");
    }
}

}  // namespace
}  // namespace AgentPlacesTests
