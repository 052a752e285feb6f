// Chairs, wander areas and staff spots on the test floor, and the agents registry they ask.
#include <filesystem>
#include <fstream>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "Engine/Core/Random.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Testing/TestHost.h"
#include "Scripts/Agents/AgentTypes.h"
#include "Scripts/Core/AgentsInteractables/AgentsSystem.h"
#include "Scripts/Core/AgentsInteractables/AreaRouteActor.h"
#include "Scripts/Core/AgentsInteractables/AssistantsInteractableActor.h"
#include "Scripts/Core/AgentsInteractables/ChairActor.h"
#include "Scripts/Core/AgentsInteractables/VendingActor.h"
#include "Scripts/Core/Registration/CoreTypes.h"
#include "Scripts/Core/Systems/UpdateSystem/UpdateSystem.h"
#include "Scripts/GameTypes.h"
#include "World/EngineEventsListener.h"
#include "World/World.h"
#include "game/Scripts/Core/AgentsInteractables/AgentPlacesTestSupport.h"
#include "support/NavigationFixture.h"
#include "support/TypeRegistration.h"

namespace AgentPlacesTests {
namespace {

using Geartide::AgentActor;

// Twenty milliseconds, so 50 frames make one second. The same step is given to the host and to the
// places' ticks, which keeps waits counted by either of them comparable.
constexpr float Frame = 0.02f;

// Where an agent faces on the ground plane (it stands a little above the points it looks at).
glm::vec3 Heading(const AgentActor* agent) {
    glm::vec3 f = agent->GetTransform()->Forward();
    f.y = 0;
    // The flattened vector must have some length left here: a forward pointing straight up or down
    // would make this divide by zero.
    return glm::normalize(f);
}

// Holds a world with the update and agents systems but no router, so the tests call the places
// directly and tick them through Run. Members are destroyed in reverse order, so the host goes
// before the world.
class AgentPlacesTest : public ::testing::Test {
protected:
    // The order matters: component types are registered before a template names them, the host is
    // booted before systems and the navigation fixture are set up, and the systems are in the
    // world before an actor is added.
    AgentPlacesTest() {
        TestSupport::RegisterTypes(&Geartide::RegisterTypes);
        TestSupport::RegisterTypes(&Geartide::RegisterAgentTypes);
        TestSupport::RegisterTypes(&Geartide::RegisterStationTypes);
        Brannock::EngineEventsListener::Install(host);
        host.BootEmpty();
        host.RunFrame(0);
        world.AddSystem<Geartide::UpdateSystem>();
        agents = world.AddSystem<Geartide::AgentsSystem>();
        TestSupport::NavigationFixture::Instantiate();
        // A fixed seed makes the random points that areas draw the same on each run.
        Engine::Random::InitState(11);
    }

    // The agent already stands at the point, with its animator set, when the world receives it,
    // because MakeAgent calls Init first. No frame runs in between, so a test can send it
    // somewhere at once.
    AgentActor* Spawn(const glm::vec3& at) {
        AgentActor* agent = MakeAgent<AgentActor>("AgentActor", at);
        world.AddActor(agent).Result();
        return agent;
    }
    // A place of the type from its fields, standing at the point turned by yaw degrees, in the world.
    template <class T>
    T* Place(const std::string& type, nlohmann::json fields, const glm::vec3& at, float yaw = 0) {
        // The extra pair of braces makes "components" an array holding one object; with one pair
        // fewer, the JSON library would build a bare object there instead of a list.
        nlohmann::json tree = {{"name", type}, {"components", {{{"type", type}, {"fields", std::move(fields)}}}}};
        auto* o = Engine::Template(tree, type).Instantiate(at, glm::quat(glm::radians(glm::vec3(0, yaw, 0))));
        auto* place = o->GetComponent<T>();
        world.AddActor(place).Result();
        return place;
    }
    // World frames with the places ticked as the router ticks them.
    void Run(float seconds, std::vector<Geartide::BaseAgentInteractableActor*> places) {
        // The small margin keeps float rounding from adding a frame. For 0.2 seconds t runs 0,
        // 0.02 up to 0.18, which is ten frames; the next t is about 0.2 and ends the loop even if
        // it was rounded slightly below.
        for (float t = 0; t < seconds - 1e-4f; t += Frame) {
            host.RunFrames(1, Frame);
            // Ticked after the host frame, so a place sees where its agents stand once they have
            // moved in that frame. Nothing else in this fixture calls DoJob; a place left out of
            // the list stays unticked.
            for (auto* p : places) p->DoJob(Frame);
        }
    }

    Brannock::World world;
    Engine::TestHost host;
    Geartide::AgentsSystem* agents = nullptr;
};

TEST_F(AgentPlacesTest, ChairSeatsAreCentredOnTheChairAlongItsOwnForwardAxis) {
    // Turned a quarter, the chair's forward is the world's +x.
    auto* chair = Place<Geartide::ChairActor>("ChairActor", {{"_places", 3}, {"_offset", 1.0f}}, {-5, 0, 0}, 90);
    ASSERT_EQ(chair->Positions().size(), 3u);
    // Three seats one unit apart are spread evenly around the chair's own position: offsets of -1,
    // 0 and +1 along its forward, added to x = -5, give -6, -5 and -4. With the centring lost, the
    // row would start at the chair instead.
    const glm::vec3 expected[] = {{-6, 0, 0}, {-5, 0, 0}, {-4, 0, 0}};
    for (int i = 0; i < 3; ++i) EXPECT_LT(glm::distance(chair->Positions()[i], expected[i]), 1e-4f) << "seat " << i;

    std::vector<AgentActor*> sitting;
    for (int i = 0; i < 3; ++i) {
        // No frame runs inside this loop, so a seat is taken by the sending and not by the
        // arrival. The chair must read free before the first, second and third agent, and full
        // only after the third.
        EXPECT_FALSE(chair->IsOccupied());
        sitting.push_back(Spawn({-5 + static_cast<float>(i), 0, 3}));
        chair->MoveToTarget(sitting.back());
    }
    EXPECT_TRUE(chair->IsOccupied()) << "a fourth is not sent to it";
    EXPECT_EQ(chair->Count(), 3);
    // The sit parameter reads -1 while an agent is not sitting, so leaving -1 is the sign that the
    // third agent has reached its seat.
    ASSERT_TRUE(host.RunUntil([&] { return (AnimatorOf(sitting[2])->GetInteger(Geartide::ChairActor::SitIndexId) != -1); }, 500, Frame));
    host.RunFrames(1, Frame);
    // Seated one unit to the chair's right (the world's -z), looking further that way.
    const glm::vec3 at = sitting[2]->GetTransform()->Position();
    EXPECT_NEAR(at.x, -4, 0.05f);
    EXPECT_NEAR(at.z, -1, 0.05f);
    EXPECT_LT(glm::distance(Heading(sitting[2]), glm::vec3(0, 0, -1)), 1e-3f);
    // The value is not the number of the seat: this agent has the third seat, yet the parameter
    // reads 0.
    EXPECT_EQ(AnimatorOf(sitting[2])->GetInteger(Geartide::ChairActor::SitIndexId), 0);

    // Standing up frees a place at once and finishes 0.85 s later on the engine's clock.
    auto leaving = chair->OnAgentLeft(sitting[0]);
    EXPECT_EQ(AnimatorOf(sitting[0])->GetInteger(Geartide::ChairActor::SitIndexId), -1);
    EXPECT_FALSE(chair->Contains(sitting[0]));
    EXPECT_FALSE(chair->IsOccupied());
    // The two runs bracket the delay: at 0.8 seconds the task must still be open, and at 0.9 it
    // must be done.
    host.RunSeconds(0.8f, Frame);
    EXPECT_FALSE(leaving.IsCompleted());
    host.RunSeconds(0.1f, Frame);
    EXPECT_TRUE(leaving.IsCompleted());
}

TEST_F(AgentPlacesTest, HasAgentInRadiusCountsTargetsUpToTheRadiusAndNotPositions) {
    AgentActor* walker = Spawn({-9, 0, -4});
    Spawn({-9, 0, 4});  // no target
    // The target counts from this call on; no frame runs before the queries, so the walker is
    // still at x = -9, six units from its target.
    walker->Move({-3, 0, -4}, nullptr);
    struct Case {
        glm::vec3 point;
        bool near;
    };
    const Case cases[] = {
        {{-1.5f, 0, -4}, true},   // exactly 1.5 from the target
        {{-3, 1.5f, -4}, true},   // straight-line, height included
        {{-1.49f, 0, -4}, false},
        {{-9, 0, -4}, false},     // where it stands
        {{-9, 0, 4}, false},      // the agent without a target
    };
    // The limit is inclusive. From the target at x = -3, the point at x = -1.5 is 1.5 away and
    // counts, while x = -1.49 is 1.51 away and does not.
    for (const Case& c : cases) EXPECT_EQ(agents->HasAgentInRadius(c.point, 1.5f), c.near) << c.point.x << ", " << c.point.y;
    // Once the target is dropped, even the point that was exactly on it finds nobody, so no
    // earlier target may linger in the registry.
    walker->Clear();
    EXPECT_FALSE(agents->HasAgentInRadius({-3, 0, -4}, 1.5f));
}

TEST_F(AgentPlacesTest, AnAreaTakesAnyoneAndSendsEachToAPointInsideItsBox) {
    // The size is a full extent around the actor's position. With the centre at (-5, 0, 1), 4
    // along x gives -7 to -3 and 2 along z gives 0 to 2. The height of 1 adds nothing to the
    // target's y, which stays 0.
    auto* area = Place<Geartide::AreaRouteActor>("AreaRouteActor", {{"_size", {4, 1, 2}}}, {-5, 0, 1});
    for (int i = 0; i < 8; ++i) {
        EXPECT_FALSE(area->IsOccupied());
        // Agents from earlier rounds keep their targets, so the box grows more crowded with each
        // round; the point picked must stay inside it all the same.
        AgentActor* agent = Spawn({-9, 0, -4});
        area->MoveToTarget(agent);
        EXPECT_TRUE(area->Contains(agent));
        ASSERT_TRUE(agent->TargetPosition);
        EXPECT_GE(agent->TargetPosition->x, -7);
        EXPECT_LE(agent->TargetPosition->x, -3);
        EXPECT_GE(agent->TargetPosition->z, 0);
        EXPECT_LE(agent->TargetPosition->z, 2);
        EXPECT_EQ(agent->TargetPosition->y, 0);
    }
    // An area reports zero even while it holds eight agents, so Contains is the way to ask whether
    // somebody is in it.
    EXPECT_EQ(area->Count(), 0);
}

TEST_F(AgentPlacesTest, ACrowdedAreaUsesItsThirdDrawWhateverItIs) {
    // Targets everywhere in the area: every draw is near one, so the third one stands.
    for (float x = -6; x <= -4; x += 1)
        for (float z = 0; z <= 2; z += 1) Spawn({x, 0, z})->Move({x, 0, z}, nullptr);
    auto* area = Place<Geartide::AreaRouteActor>("AreaRouteActor", {{"_size", {2, 1, 2}}}, {-5, 0, 1});
    AgentActor* agent = Spawn({-9, 0, -4});
    // Seeded again only after the spawning, so that random numbers used during setup cannot shift
    // the sequence being predicted.
    Engine::Random::InitState(5);
    std::vector<glm::vec3> draws;
    // Repeats the area's own drawing: x before z, one number for each, within -5 ± 1 and 1 ± 1.
    // Changing that order, or drawing another number in between, makes the prediction miss.
    for (int i = 0; i < 3; ++i) {
        const float x = Engine::Random::Range(-6.0f, -4.0f);
        const float z = Engine::Random::Range(0.0f, 2.0f);
        draws.emplace_back(x, 0, z);
    }
    // Rewinds to the same seed, so the area draws the very numbers recorded above.
    Engine::Random::InitState(5);
    area->MoveToTarget(agent);
    ASSERT_TRUE(agent->TargetPosition);
    EXPECT_LT(glm::distance(*agent->TargetPosition, draws[2]), 1e-5f);
}

TEST_F(AgentPlacesTest, AnAgentInAnAreaMovesOnTenSecondsAfterArrivingAndAgainAfterEachWalk) {
    auto* area = Place<Geartide::AreaRouteActor>("AreaRouteActor", {{"_size", {3, 1, 2}}}, {-6, 0, -2});
    AgentActor* agent = Spawn({-6, 0, -2});
    area->MoveToTarget(agent);
    const glm::vec3 first = *agent->TargetPosition;
    // Arrived (within 0.5 on its path), it waits ten seconds of ticks there.
    ASSERT_TRUE(host.RunUntil(
        [&] {
            // The area is ticked inside the condition because it has to notice the arrival itself;
            // its wait starts from there. HasPath is asked first, so that a distance read before a
            // path exists is not taken for an arrival.
            area->DoJob(Frame);
            return agent->Agent()->HasPath() && agent->Agent()->RemainingDistance() < 0.5f;
        },
        500, Frame));
    // 9.9 seconds must leave the target untouched and 10.1 must have changed it, which pins the
    // wait to ten seconds within a few frames.
    Run(9.9f, {area});
    EXPECT_EQ(*agent->TargetPosition, first);
    Run(0.2f, {area});
    ASSERT_NE(*agent->TargetPosition, first);

    // Taken away, it is forgotten and never moved again.
    const glm::vec3 second = *agent->TargetPosition;
    area->OnAgentLeft(agent);
    EXPECT_FALSE(area->Contains(agent));
    // Fifteen seconds outlast the ten-second wait, so an agent still remembered by the area would
    // have had time to be sent on.
    Run(15, {area});
    EXPECT_EQ(*agent->TargetPosition, second);
}

TEST_F(AgentPlacesTest, TheLastMechanicSentToAStaffSpotTakesItOver) {
    auto* point = Engine::SceneObject::Create("Point");
    // The point lies two units from the spot along +z, so whoever stands on it has to look along
    // -z to face the spot.
    point->GetTransform()->SetPosition({-3, 0, -2});
    auto* spot = Place<Geartide::AssistantsInteractableActor>("AssistantsInteractableActor", nlohmann::json::object(),
                                                              {-3, 0, -4});
    spot->SetInteractionPoint(point->GetTransform());
    EXPECT_FALSE(spot->IsOccupied());
    AgentActor* first = Spawn({-8, 0, -2});
    AgentActor* second = Spawn({-8, 0, 2});
    spot->MoveToTarget(first);
    EXPECT_TRUE(spot->IsOccupied());
    // An occupied spot still accepts a new agent and drops the old one without being asked to; a
    // caller that wants to keep the occupant has to check IsOccupied first.
    spot->MoveToTarget(second);
    EXPECT_FALSE(spot->Contains(first));
    EXPECT_TRUE(spot->Contains(second));
    ASSERT_TRUE(host.RunUntil([&] { return !second->IsMoving && !first->IsMoving; }, 1000, Frame));
    // The occupant faces the spot; the one replaced on its way does not turn to it.
    EXPECT_LT(glm::distance(Heading(second), glm::vec3(0, 0, -1)), 0.06f) << "it stops within a tenth of its point";

    spot->OnAgentLeft(second);
    EXPECT_FALSE(spot->IsOccupied());
    EXPECT_FALSE(spot->Contains(second));
}

TEST_F(AgentPlacesTest, TheShippedPlaceTemplatesComeWired) {
    const auto folder = std::filesystem::path(GEARTIDE_CONTENT_DIR) / "Templates/AgentsInteractables";
    const auto load = [&](const std::string& name) {
        std::ifstream file(folder / (name + ".json"));
        // An ASSERT cannot be used here, because it returns without a value and this lambda
        // returns the object. If the file is missing, the parse below throws.
        EXPECT_TRUE(file.good()) << name;
        auto* o = Engine::Template(nlohmann::json::parse(file), name).Instantiate();
        return o;
    };
    auto* chair = load("ChairRow")->GetComponent<Geartide::ChairActor>();
    auto* area = load("WanderArea")->GetComponent<Geartide::AreaRouteActor>();
    auto* spot = load("StaffSpot")->GetComponent<Geartide::AssistantsInteractableActor>();
    auto* machine = load("VendingMachine")->GetComponent<Geartide::VendingActor>();
    ASSERT_TRUE(chair && area && spot && machine);
    // Only the chair joins the world before its seats are read; the other three are checked just
    // as the template built them.
    world.AddActor(chair).Result();
    EXPECT_EQ(chair->Positions().size(), 3u);
    EXPECT_GT(area->Size().x, 0);
    ASSERT_NE(spot->InteractionPoint(), nullptr);
    // The point must be an object of its own: one equal to the spot's transform would place the
    // staff member inside the spot.
    EXPECT_NE(spot->InteractionPoint(), spot->GetTransform());
    ASSERT_NE(machine->Marker(), nullptr);
    EXPECT_EQ(machine->Marker()->Type(), Geartide::CarriableType::Snack);
    EXPECT_EQ(machine->Type(), Geartide::CarriableType::Snack);
    ASSERT_EQ(machine->Marker()->Triggers().size(), 1u);
    EXPECT_NE(machine->Marker()->Triggers()[0].Get(), nullptr);
    EXPECT_NE(machine->TriggerTransform(), nullptr);
    EXPECT_EQ(machine->MachineId(), "vending-1");
}

}  // namespace
}  // namespace AgentPlacesTests
