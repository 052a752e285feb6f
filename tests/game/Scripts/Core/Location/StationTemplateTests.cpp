// The first station's location as it ships: its points, containers, rooms and pads, the road of
// unlocking that opens each of them, and agents walking its navigation mesh.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/RemoteContent/ContentSystem.h"
#include "Engine/Scene/SceneObject.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Configs/Markers/MarkerConfigs.h"
#include "Scripts/Core/Boxes/BoxesAreaActor.h"
#include "Scripts/Core/Location/LocationActor.h"
#include "Scripts/Core/Markers/LevelUp/LevelUpMarker.h"
#include "Scripts/Core/Markers/Purchasable/PurchasableMarkerActor.h"
#include "Scripts/Core/Offers/DynamicOffers/DynamicOfferMarker.h"
#include "Scripts/Core/Offers/DynamicOffers/DynamicOfferTarget.h"
#include "Scripts/Core/RegistrationTable/RegistrationTableContainer.h"
#include "Scripts/Core/Rooms/BaseRoomContainer.h"
#include "Scripts/Core/Staff/AssistantMarkerContainer.h"
#include "Scripts/Triggers/InitialTrigger.h"
#include "Scripts/Triggers/TriggerSystem.h"
#include "support/ShippedServicesHost.h"

namespace {

using Engine::NavMeshAgent;
using Engine::NavMeshPathStatus;
using Geartide::LocationActor;

// Distance over the floor, leaving height out: from (0, 5, 0) to (3, 0, 4) it is 5.
float Flat(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

// An obstacle's footprint on the floor.
struct Footprint {
    // The size is the full extent, hence the halves below. The comparisons are strict, so an edge
    // is outside: a centre at x 2 with a width of 1 covers 1.5 to 2.5, and 2.5 itself is not
    // contained.
    glm::vec3 centre, size;
    bool Contains(const glm::vec3& p) const {
        return std::abs(p.x - centre.x) < size.x / 2 && std::abs(p.z - centre.z) < size.z / 2;
    }
};

class StationTemplate : public ::testing::Test {
protected:
    // Each test gets a location of its own. A failed assertion here keeps the test's body from
    // running, so the tests use root and location without checking them again.
    void SetUp() override {
        root = host.InstantiateLocation();
        ASSERT_NE(root, nullptr);
        location = root->GetComponent<LocationActor>();
        ASSERT_NE(location, nullptr);
    }

    // A missing path is recorded as a failure here and comes back as null. Bare calls such as
    // those in the desk and bay loops use that as their whole check.
    Engine::Transform* Find(const std::string& path) const {
        Engine::Transform* t = root->GetTransform()->Find(path);
        EXPECT_NE(t, nullptr) << path;
        return t;
    }
    // Takes the object's position as the centre and the collider's size as it stands. An offset or
    // a rotation of the box is not taken into account, so the footprint fits boxes that lie along
    // the axes and are centred on their object.
    Footprint Blocker(const std::string& name) const {
        Engine::Transform* t = Find("Blocking/" + name);
        return {t->Position(), t->GetComponent<Engine::BoxCollider>()->Size()};
    }
    // The position is set before the agent component is added, so the agent comes into being at
    // that point. Each call leaves a new object in the scene. Many callers want no walking agent,
    // only its answer whether the point is on the mesh.
    NavMeshAgent* MakeAgent(const glm::vec3& at) {
        auto* o = Engine::SceneObject::Create("Agent");
        o->GetTransform()->SetPosition(at);
        auto* agent = o->AddComponent<NavMeshAgent>();
        agent->SetSpeed(3);
        agent->SetAcceleration(10);
        return agent;
    }
    // Every position of the agent until it stands still at its path's end.
    std::vector<glm::vec3> Walk(NavMeshAgent* agent) {
        std::vector<glm::vec3> track;
        host.RunUntil(
            [&] {
                // Recorded ahead of the test for the end, so the track also holds the position
                // where the agent came to rest.
                track.push_back(agent->Position());
                // A small remaining distance is not enough alone: the path must have been found
                // first, and the speed must be zero so that an agent still braking is not taken as
                // arrived.
                return !agent->PathPending() && agent->HasPath() && agent->RemainingDistance() < 1e-3f &&
                       glm::length(agent->Velocity()) == 0;
            },
            2400);
        // Whether the agent got where it was sent is left to the caller, who compares its position
        // afterwards.
        return track;
    }

    TestSupport::ShippedServicesHost host;
    Engine::SceneObject* root = nullptr;
    LocationActor* location = nullptr;
};

TEST_F(StationTemplate, ItHoldsEveryContainerAndPointTheSystemsLookUp) {
    // Each hierarchy path is paired with the pointer the location hands out for it. Comparing
    // addresses shows that the location refers to objects inside this instance and not to others
    // of the same name.
    const std::vector<std::pair<const char*, Engine::Transform*>> points = {
        {"Clients", location->ClientsContainer()},
        {"Cars", location->CarsContainer()},
        {"Points/SpawnPoint", location->SpawnPoint()},
        {"Points/ClientsSpawnPoint", location->ClientsSpawnPoint()},
        {"Points/ClientsEntryPoint", location->ClientsEntryPoint()},
        {"Points/DefaultClientPoint", location->DefaultClientPoint()},
        {"Points/VisitorPoint", location->VisitorPoint()},
    };
    for (const auto& [path, point] : points) {
        SCOPED_TRACE(path);
        ASSERT_NE(point, nullptr);
        EXPECT_EQ(point, Find(path)) << "the copy's own object";
        // Every point is somewhere an agent can stand.
        if (std::string(path).starts_with("Points/")) {
            EXPECT_TRUE(MakeAgent(point->Position())->IsOnNavMesh());
        }
    }
    // Three desks with a client point each and a cash pile point; at least three bays, each with
    // where its car stands and where it enters.
    for (int desk = 1; desk <= 3; ++desk) {
        // For the first desk this gives "Reception/Desk 1/", to which the part names are joined.
        // The parts need only exist; the client point must also be on the mesh.
        const std::string at = "Reception/Desk " + std::to_string(desk) + "/";
        for (const char* part : {"ClientPoint", "AdminPoint", "CashPilePoint"}) Find(at + part);
        EXPECT_TRUE(MakeAgent(Find(at + "ClientPoint")->Position())->IsOnNavMesh()) << at;
    }
    for (int bay = 1; bay <= 3; ++bay) {
        const std::string at = "Boxes/Box " + std::to_string(bay) + "/";
        for (const char* part : {"CarPoint", "CarEnterPoint", "ClientPoint", "CashPoint", "Marker"}) Find(at + part);
        EXPECT_TRUE(MakeAgent(Find(at + "ClientPoint")->Position())->IsOnNavMesh()) << at;
    }
    for (const char* path : {"RestRoom/Chairs/Chair 1", "RestRoom/WanderArea", "VendingMachine/ClientPoint",
                             "Storage/Shelf Absorbers/TriggerPoint", "Staff/Mechanic Spot",
                             "Staff/Storekeeper Spot"})
        EXPECT_TRUE(MakeAgent(Find(path)->Position())->IsOnNavMesh()) << path;

    // The room slots, the reception's desks, the level signs of the pads a player level holds back,
    // the bays and the hiring spots.
    std::vector<std::string> rooms;
    std::vector<int> signs;
    std::vector<std::string> receptions;
    std::vector<std::pair<Geartide::AgentType, std::vector<std::string>>> spots;
    int bayAreas = 0;
    std::size_t offerSpots = 0;
    // One pass sorts the actors by type into the lists compared below. An actor that fits no
    // branch is a failure, so a new kind of actor in the location needs a branch here as well.
    for (const auto& actor : location->Actors()) {
        ASSERT_NE(actor.Get(), nullptr);
        // The topmost parent must be this instance's root, which catches a reference leading out
        // of it.
        EXPECT_EQ(actor->GetSceneObject()->GetTransform()->Root(), root->GetTransform());
        if (auto* room = dynamic_cast<Geartide::BaseRoomContainer*>(actor.Get())) rooms.push_back(room->Id());
        else if (auto* sign = dynamic_cast<Geartide::Core::Markers::LevelUpMarker*>(actor.Get())) signs.push_back(sign->Id());
        else if (auto* desks = dynamic_cast<Geartide::RegistrationTableContainer*>(actor.Get())) receptions.push_back(desks->Id());
        else if (dynamic_cast<Geartide::BoxesAreaActor*>(actor.Get())) ++bayAreas;
        else if (auto* container = dynamic_cast<Geartide::Core::Offers::DynamicOffersTargetsContainer*>(actor.Get()))
            for (const auto& spot : container->Targets()) {
                ASSERT_NE(dynamic_cast<Geartide::Core::Offers::DynamicOfferTarget*>(spot.Get()), nullptr);
                EXPECT_TRUE(MakeAgent(spot->Transform()->Position())->IsOnNavMesh()) << spot->GetSceneObject()->Name();
                ++offerSpots;
            }
        else if (auto* spot = dynamic_cast<Geartide::AssistantMarkerContainer*>(actor.Get()))
            spots.emplace_back(spot->AgentType(), spot->AvailableGroups());
        else ADD_FAILURE() << actor->GetSceneObject()->Name();
    }
    // These lists are compared whole, so the order of Actors() and repeated entries count:
    // reordering the location's actors can fail the test, and the signs must include the level 2
    // twice.
    EXPECT_EQ(rooms, (std::vector<std::string>{"Reception", "RestRoom", "Storage"}));
    EXPECT_EQ(receptions, (std::vector<std::string>{"Desk 1"}));
    // Mechanics serve bays; a storekeeper waits in the storage and stocks the machines of the rest
    // room (a machine's group is the room it stands in).
    using Spot = std::pair<Geartide::AgentType, std::vector<std::string>>;
    EXPECT_EQ(spots, (std::vector<Spot>{{Geartide::AgentType::Mechanic, {"Bay 1", "Bay 2", "Bay 3"}},
                                        {Geartide::AgentType::Storekeeper, {"Storage", "RestRoom"}}}));
    EXPECT_EQ(signs, (std::vector<int>{3, 2, 2}));
    EXPECT_EQ(bayAreas, 1);
    // One pickup of each kind a feature brings, and more spots than pickups so that they move.
    std::vector<Geartide::Core::Offers::DynamicOfferMarker::DynamicOfferType> pickups;
    for (const auto& offer : location->Offers()) {
        ASSERT_NE(offer.Get(), nullptr);
        ASSERT_NE(offer->Detector(), nullptr);
        ASSERT_NE(offer->ViewContainer(), nullptr);
        pickups.push_back(offer->Type());
    }
    using OfferType = Geartide::Core::Offers::DynamicOfferMarker::DynamicOfferType;
    EXPECT_EQ(pickups, (std::vector<OfferType>{OfferType::BucksOffer, OfferType::VehicleOffer}));
    // With the two pickups expected above, this asks for at least three spots.
    EXPECT_GT(offerSpots, pickups.size());
    EXPECT_FALSE(host.HasLog(Engine::LogType::Error, ""));
}

TEST_F(StationTemplate, TheRoadOfUnlockingHasANodeForEveryPadLevelRoomAndBayLevel) {
    // The configs are fetched from the service registry, so the services are started first.
    host.StartServices();
    auto markers = Geartide::Tools::Services::Get<Geartide::ConfigsService>()->Get<Geartide::Core::Configs::Markers::MarkerConfigs>();
    ASSERT_NE(markers, nullptr);
    // A system of the test's own, loaded but neither added to a world nor updated: only the
    // lookups in its graph are used.
    Geartide::Triggers::TriggerSystem triggers;
    triggers.Load();

    const auto pads = root->GetComponentsInChildren<Geartide::PurchasableMarkerActor>(true);
    // Without a lower bound an empty list would pass, as the loop below would check nothing.
    ASSERT_GE(pads.size(), 8u);
    for (const auto* pad : pads) {
        SCOPED_TRACE(pad->Id());
        const auto* config = markers->GetConfig(pad->Id());
        ASSERT_NE(config, nullptr) << "a pad without prices";
        // Levels count from 1 up to and including the number of configured levels: a pad with
        // three is looked up for 1, 2 and 3.
        for (int level = 1; level <= static_cast<int>(config->Levels().size()); ++level)
            EXPECT_NE(triggers.FindTriggerForMarker(pad->Id(), level, true), nullptr) << level;
    }
    for (const auto* room : root->GetComponentsInChildren<Geartide::BaseRoomContainer>(true))
        EXPECT_NE(triggers.FindTriggerForRoom(room->Id(), 1, true), nullptr) << room->Id();
    // The object's name and the pad's id differ: "Boxes/Box 2/Marker" has to carry the id "Bay 2".
    // That id is also the key of its config, whose presence the loop over the pads has already
    // asserted.
    for (int bay = 1; bay <= 3; ++bay) {
        const std::string id = "Bay " + std::to_string(bay);
        const auto* pad = Find("Boxes/Box " + std::to_string(bay) + "/Marker")->GetComponent<Geartide::PurchasableMarkerActor>();
        ASSERT_EQ(pad->Id(), id);
        for (int level = 1; level <= static_cast<int>(markers->GetConfig(id)->Levels().size()); ++level)
            EXPECT_NE(triggers.FindTriggerForBox(id, level, true), nullptr) << id << " " << level;
    }
    for (const auto* sign : root->GetComponentsInChildren<Geartide::Core::Markers::LevelUpMarker>(true))
        EXPECT_NE(triggers.FindTriggerForLevelUp(sign->Id(), true), nullptr) << sign->Id();
    // The bay owned from the start opens with it.
    for (const auto& owned : markers->PurchasedInitiallyBoxes()) {
        auto trigger = triggers.FindTriggerForBox(owned.ID(), owned.Level(), true);
        ASSERT_NE(trigger, nullptr);
        // The count is asserted before the child is read by index, and it also rules out a second
        // condition beside the initial one.
        ASSERT_EQ(trigger->Children().size(), 1u);
        EXPECT_NE(dynamic_cast<Geartide::Triggers::InitialTrigger*>(trigger->Children()[0].get()), nullptr);
    }
    EXPECT_FALSE(host.HasLog(Engine::LogType::Error, ""));
}

TEST_F(StationTemplate, AClientFromTheEntryWalksAroundTheDeskToAChairBeyondIt) {
    ASSERT_TRUE(Engine::NavMesh::HasMesh());
    const glm::vec3 entry = location->ClientsEntryPoint()->Position();
    const glm::vec3 chair = Find("RestRoom/Chairs/Chair 1")->Position();
    const Footprint desk = Blocker("Desk 2");
    // The desk stands on the straight line between them.
    ASSERT_TRUE(desk.Contains((entry + chair) * 0.5f + glm::vec3(0, 0, desk.centre.z - (entry.z + chair.z) / 2)));

    auto* agent = MakeAgent(entry);
    ASSERT_TRUE(agent->SetDestination(chair));
    // The path is given a frame to be worked out before its status and length are read.
    host.RunFrames(1);
    EXPECT_EQ(agent->PathStatus(), NavMeshPathStatus::PathComplete);
    EXPECT_GT(agent->RemainingDistance(), Flat(entry, chair) + 0.1f) << "a way round, longer than the line";
    // Walk is called once, and its track holds the positions seen while the agent moved. The first
    // one inside the desk ends the test, so a shortcut through it is caught even if the agent
    // reaches the chair.
    for (const glm::vec3& p : Walk(agent)) ASSERT_FALSE(desk.Contains(p)) << p.x << ", " << p.z;
    EXPECT_LT(Flat(agent->Position(), chair), 0.01f);
}

TEST_F(StationTemplate, ADestinationInsideAnObstacleEndsAtTheNearestReachablePoint) {
    const Footprint machine = Blocker("Vending Machine");
    auto* agent = MakeAgent(location->ClientsEntryPoint()->Position());
    // The centre is put at height 0, since the machine's own position need not lie on the floor.
    const glm::vec3 target(machine.centre.x, 0, machine.centre.z);
    // The destination has to be accepted although it lies inside the obstacle; where the agent
    // ends up is judged after the walk.
    ASSERT_TRUE(agent->SetDestination(target));
    Walk(agent);
    // The machine's inside is no floor: the agent stops at the floor nearest to it.
    const glm::vec3 end = agent->Position();
    EXPECT_FALSE(machine.Contains(end)) << end.x << ", " << end.y << ", " << end.z;
    // Half the machine and the agent's radius from its centre, give or take a cell.
    EXPECT_LT(Flat(end, target), machine.size.x / 2 + 0.3f + 0.3f);
}

}  // namespace
