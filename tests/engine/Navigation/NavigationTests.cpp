/*
 * Checks agents walking on a navigation mesh built from a small walled floor: planning, speed,
 * stopping, areas and rebuilds. The usual order is BuildFloor, MakeAgent, a destination, then
 * frames run by the host. Paths are planned in a step and not in the call that sets the
 * destination, so path values are read after at least one frame. Walk drives the frames until
 * arrival and hands back the track. The mesh itself is reached through static NavMesh calls, not
 * through the floor object.
 */
#include <cmath>
#include <functional>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavMeshModifier.h"
#include "Engine/Navigation/NavMeshModifierVolume.h"
#include "Engine/Navigation/NavMeshSurface.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Testing/TestHost.h"
#include "support/NavigationFixture.h"
#include "support/TypeRegistration.h"

namespace {

using Engine::NavMesh;
using Engine::NavMeshAgent;
using Engine::NavMeshPathStatus;
using TestSupport::NavigationFixture;

// Leaves out the height, so an agent slightly above or below its target still counts as arrived.
// From (3, 0.5, 4) to the origin it gives 5.
float Flat(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

class Navigation : public ::testing::Test {
protected:
    Navigation() {
        TestSupport::RegisterTypes();
        host.BootEmpty();
    }

    // A failed ASSERT here leaves only this helper; the calling test goes on and may report more
    // failures after it.
    void BuildFloor() {
        floor = NavigationFixture::Instantiate();
        ASSERT_TRUE(NavMesh::HasMesh());
    }

    // The object is placed before the component is added, so the agent is at its start when it
    // first looks for the mesh. Tests read IsOnNavMesh right after this call, with no frame
    // between.
    NavMeshAgent* MakeAgent(const glm::vec3& at, float speed = 3, float acceleration = 10) {
        auto* o = Engine::SceneObject::Create("Agent");
        o->GetTransform()->SetPosition(at);
        auto* agent = o->AddComponent<NavMeshAgent>();
        agent->SetSpeed(speed);
        agent->SetAcceleration(acceleration);
        return agent;
    }

    // Walks the agent until it stands still at the end of its path; every position on the way.
    std::vector<glm::vec3> Walk(NavMeshAgent* agent, int maxFrames = 1200) {
        std::vector<glm::vec3> track;
        // The condition also records the track, one position each time it is asked. HasPath rules
        // out an agent that was never sent, and the velocity must be exactly 0, so braking is
        // over. The track does not tell whether the end was reached, so tests check the last
        // position themselves.
        host.RunUntil(
            [&] {
                track.push_back(agent->Position());
                return !agent->PathPending() && agent->HasPath() && agent->RemainingDistance() < 1e-3f &&
                       glm::length(agent->Velocity()) == 0;
            },
            maxFrames);
        return track;
    }

    Engine::TestHost host;
    Engine::SceneObject* floor = nullptr;
};

TEST_F(Navigation, AnAgentSentAroundTheWallWalksThroughTheGapAndNeverThroughTheWall) {
    BuildFloor();
    auto* agent = MakeAgent({-4, 0, -3});
    ASSERT_TRUE(agent->IsOnNavMesh());
    const glm::vec3 target(4, 0, -3);
    ASSERT_TRUE(agent->SetDestination(target));
    host.RunFrames(1);
    // The path goes north round the wall's end, so it is much longer than the straight line.
    EXPECT_EQ(agent->PathStatus(), NavMeshPathStatus::PathComplete);
    // The straight line is 8 long. A detour of 12 turning halfway has two legs of 6, which puts
    // the turn sqrt(36 - 16), about 4.5, north of the start line.
    EXPECT_GT(agent->RemainingDistance(), 12.0f);

    const std::vector<glm::vec3> track = Walk(agent);
    float northmost = -100;
    for (const glm::vec3& p : track) {
        ASSERT_FALSE(NavigationFixture::InsideWall(p)) << p.x << ", " << p.z;
        EXPECT_NEAR(p.y, 0, 0.1f);
        northmost = std::max(northmost, p.z);
    }
    EXPECT_GT(northmost, NavigationFixture::WallEndZ);
    EXPECT_LT(Flat(agent->Position(), target), 0.01f);
    EXPECT_FLOAT_EQ(agent->RemainingDistance(), 0);
}

TEST_F(Navigation, AnUnreachableDestinationEndsAtTheNearestReachablePoint) {
    BuildFloor();
    auto* agent = MakeAgent({2, 0, -3});
    // Just inside the pen's west wall: the nearest floor outside is west of that wall.
    const glm::vec3 target(6.5f, 0, -2.5f);
    // The call accepts a target that cannot be reached; only the planned path's status tells that
    // it ends short.
    ASSERT_TRUE(agent->SetDestination(target));
    Walk(agent);
    EXPECT_EQ(agent->PathStatus(), NavMeshPathStatus::PathPartial);
    const glm::vec3 end = agent->Position();
    EXPECT_FALSE(NavigationFixture::InsidePen(end));
    EXPECT_LT(end.x, NavigationFixture::PenMinX);
    // Wall half thickness 0.1 and agent radius 0.3 from the wall's face, give or take a cell.
    EXPECT_LT(Flat(end, target), 1.1f);
    // The nearest floor lies straight west of the target, so z hardly changes.
    EXPECT_NEAR(end.z, target.z, 0.3f);
}

TEST_F(Navigation, ADestinationIsPlannedOnTheNextStepAndTheSameOneIsNotPlannedAgain) {
    BuildFloor();
    auto* agent = MakeAgent({-4, 0, -3});
    ASSERT_TRUE(agent->SetDestination({-4, 0, 3}));
    EXPECT_TRUE(agent->PathPending());
    EXPECT_FALSE(agent->HasPath());
    host.RunFrames(1);
    EXPECT_FALSE(agent->PathPending());
    EXPECT_TRUE(agent->HasPath());
    EXPECT_NEAR(Flat(agent->Destination(), {-4, 0, 3}), 0, 1e-3f);

    // Set every frame, the same destination keeps its path.
    for (int i = 0; i < 5; ++i) {
        // Planning again would set PathPending at once, so reading it before the next frame is
        // what shows that the old path was kept.
        ASSERT_TRUE(agent->SetDestination({-4, 0, 3}));
        EXPECT_FALSE(agent->PathPending());
        host.RunFrames(1);
    }
    ASSERT_TRUE(agent->SetDestination({-3, 0, 3}));
    EXPECT_TRUE(agent->PathPending());
}

TEST_F(Navigation, AnAgentSpeedsUpByItsAccelerationToItsSpeedAndBrakesToStopAtTheEnd) {
    BuildFloor();
    auto* agent = MakeAgent({-9, 0, -4}, 3, 10);
    agent->SetDestination({-1, 0, -4});
    host.RunFrames(1);  // plans and takes its first step
    host.RunSeconds(0.2f);
    // The first frame already accelerates, so its delta counts too: 10 * 0.2 = 2, plus 10 times
    // one delta, still under the top speed of 3.
    EXPECT_NEAR(glm::length(agent->Velocity()), 10 * (0.2f + Engine::TestHost::DefaultDelta), 0.05f);
    host.RunSeconds(0.5f);
    // Full speed takes 3 / 10 = 0.3 s. After about 0.7 s the agent has gone some 1.7 of its 8
    // units, so it is not braking yet.
    EXPECT_NEAR(glm::length(agent->Velocity()), 3, 1e-4f);
    float fastest = 0;
    for (const glm::vec3& p : Walk(agent)) (void)p, fastest = std::max(fastest, glm::length(agent->Velocity()));
    EXPECT_LE(fastest, 3 + 1e-4f);
    EXPECT_LT(Flat(agent->Position(), {-1, 0, -4}), 0.01f);
}

TEST_F(Navigation, AStoppedAgentKeepsItsPathAndStandsStill) {
    BuildFloor();
    auto* agent = MakeAgent({-9, 0, -4});
    agent->SetDestination({-1, 0, -4});
    host.RunSeconds(0.5f);
    agent->SetIsStopped(true);
    // Read right after the stop and compared exactly below: a stopped agent halts at once and does
    // not roll on while braking.
    const glm::vec3 at = agent->Position();
    host.RunSeconds(0.5f);
    EXPECT_EQ(agent->Position(), at);
    EXPECT_TRUE(agent->HasPath());
    agent->SetIsStopped(false);
    Walk(agent);
    EXPECT_LT(Flat(agent->Position(), {-1, 0, -4}), 0.01f);
}

TEST_F(Navigation, WarpPlacesTheAgentOnTheMeshWithoutAPathAndRefusesPointsFarFromIt) {
    BuildFloor();
    auto* agent = MakeAgent({-9, 0, -4});
    agent->SetDestination({-1, 0, -4});
    host.RunFrames(2);
    // The point is half a unit above the floor; the agent is set down on the mesh below it.
    ASSERT_TRUE(agent->Warp({3, 0.5f, 4}));
    EXPECT_FALSE(agent->HasPath());
    EXPECT_NEAR(Flat(agent->Position(), {3, 0, 4}), 0, 1e-3f);
    EXPECT_NEAR(agent->Position().y, 0, 0.1f);
    // If the old destination had survived the warp, these frames would carry the agent away.
    host.RunFrames(5);
    EXPECT_NEAR(Flat(agent->Position(), {3, 0, 4}), 0, 1e-3f);

    // A refused warp changes nothing: the agent keeps its place and stays on the mesh.
    EXPECT_FALSE(agent->Warp({3, 0, 40}));
    EXPECT_NEAR(Flat(agent->Position(), {3, 0, 4}), 0, 1e-3f);
    EXPECT_TRUE(agent->IsOnNavMesh());
}

TEST_F(Navigation, AnAgentOffTheMeshOrSwitchedOffTakesNoDestination) {
    BuildFloor();
    auto* away = MakeAgent({0, 0, 40});
    EXPECT_FALSE(away->IsOnNavMesh());
    EXPECT_FALSE(away->SetDestination({-4, 0, 0}));

    auto* agent = MakeAgent({-4, 0, -3});
    agent->SetDestination({-4, 0, 3});
    host.RunFrames(10);
    // Switching off takes the agent off the mesh and drops its path at once, and switching on puts
    // it back at once, both without a frame.
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->IsOnNavMesh());
    EXPECT_FALSE(agent->HasPath());
    EXPECT_FALSE(agent->SetDestination({-4, 0, 3}));
    const glm::vec3 at = agent->Position();
    host.RunFrames(10);
    EXPECT_EQ(agent->Position(), at);
    agent->SetEnabled(true);
    EXPECT_TRUE(agent->IsOnNavMesh());
}

TEST_F(Navigation, AgentsEnabledBeforeTheMeshIsBuiltArePlacedOnItAndKeepTheirDestination) {
    auto* agent = MakeAgent({-4, 0.3f, -3});
    EXPECT_FALSE(agent->IsOnNavMesh());
    BuildFloor();
    // The agent was there before the mesh, so it gets a frame to be placed. Its start at y = 0.3
    // shows that it is brought down to the floor.
    host.RunFrames(1);
    EXPECT_TRUE(agent->IsOnNavMesh());
    EXPECT_NEAR(agent->Position().y, 0, 0.1f);

    ASSERT_TRUE(agent->SetDestination({-4, 0, 3}));
    // Gets the agent under way, so that the rebuild meets it with a path in use. No second
    // SetDestination follows.
    host.RunFrames(20);
    // A rebuilt mesh: the agent finds its way again from where it stands.
    floor->GetComponent<Engine::NavMeshSurface>()->BuildNavMesh();
    Walk(agent);
    EXPECT_LT(Flat(agent->Position(), {-4, 0, 3}), 0.01f);
}

TEST_F(Navigation, AMovedTransformIsWhereTheAgentWalksOnFrom) {
    BuildFloor();
    auto* agent = MakeAgent({-9, 0, -4});
    agent->SetDestination({-9, 0, 4});
    host.RunFrames(10);
    agent->GetTransform()->SetPosition({4, 0, -4});
    // One frame lets the agent notice the move and plan again. The straight line from (4, -4) to
    // (-9, 4) is sqrt(169 + 64), about 15.3, so a distance over 16 must be a way round.
    host.RunFrames(1);
    // The way from the new place leads round the wall.
    EXPECT_GT(agent->RemainingDistance(), 16.0f);
    Walk(agent);
    EXPECT_LT(Flat(agent->Position(), {-9, 0, 4}), 0.01f);
}

// An agent standing at the end of its path is left alone by the steps, until something it
// walks by changes: each change sends it on again, to where it should now be.
TEST_F(Navigation, AnAgentStandingAtTheEndWalksAgainOnEveryChangeOfItsWay) {
    // One change made to an agent that has arrived, and the place where it should stand
    // afterwards. A change that gives no new destination ends at the old one.
    struct Case {
        const char* change;
        std::function<void(NavMeshAgent&)> apply;
        glm::vec3 end;
    };
    const glm::vec3 arrived(-1, 0, -4);
    const Case cases[] = {
        {"a new destination", [](NavMeshAgent& a) { a.SetDestination({-6, 0, -4}); }, {-6, 0, -4}},
        {"moved by hand", [](NavMeshAgent& a) { a.GetTransform()->SetPosition({-5, 0, -2}); }, arrived},
        {"warped and sent on", [](NavMeshAgent& a) { a.Warp({-7, 0, -2}), a.SetDestination({-1, 0, -4}); }, arrived},
        {"stopped and let go after a move", [](NavMeshAgent& a) {
             // All three calls run without a frame between them, so letting go must take up the
             // move made while stopped.
             a.SetIsStopped(true);
             a.GetTransform()->SetPosition({-4, 0, -4});
             a.SetIsStopped(false);
         }, arrived},
        {"its path reset and asked again", [](NavMeshAgent& a) { a.ResetPath(), a.SetDestination({-3, 0, -2}); },
         {-3, 0, -2}},
    };
    BuildFloor();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        auto* agent = MakeAgent({-9, 0, -4});
        agent->SetDestination(arrived);
        Walk(agent);
        ASSERT_LT(Flat(agent->Position(), arrived), 0.01f);
        // Standing: the steps leave it where it is.
        const glm::vec3 at = agent->Position();
        host.RunFrames(30);
        EXPECT_EQ(agent->Position(), at);
        EXPECT_EQ(agent->Velocity(), glm::vec3(0));

        c.apply(*agent);
        // Right after the change, Walk's condition may still hold from the first arrival, as after
        // a move by hand, where no new path is asked for. These frames let the agent react first.
        host.RunFrames(2);
        Walk(agent);
        EXPECT_LT(Flat(agent->Position(), c.end), 0.01f);
        Engine::Object::DestroyImmediate(agent->GetSceneObject());
    }
}

TEST_F(Navigation, VolumesAndModifiersGiveTheFloorItsAreas) {
    BuildFloor();
    // The mask has one bit for the area's index, the form in which a sample reports it.
    struct Case {
        glm::vec3 at;
        int mask;
    };
    const Case cases[] = {
        {{-7.5f, 0, 2.5f}, 1 << NavigationFixture::RoomArea},
        {{-4, 0, -3}, 1 << NavMesh::WalkableArea},
        {{7.5f, 0, -2.5f}, 1 << NavMesh::WalkableArea},  // the pen's inside is floor, only cut off
    };
    for (const Case& c : cases) {
        const auto hit = NavMesh::SamplePosition(c.at, 0.5f);
        ASSERT_TRUE(hit) << c.at.x << ", " << c.at.z;
        EXPECT_EQ(hit->mask, c.mask) << c.at.x << ", " << c.at.z;
    }
    // The top of the wall is no floor, nor the trigger volume an obstacle.
    EXPECT_FALSE(NavMesh::SamplePosition({0, 2, -3}, 0.5f));
    // With a radius of 0.1 the mesh must lie almost exactly here; a hole cut for an obstacle would
    // make the sample fail.
    EXPECT_TRUE(NavMesh::SamplePosition({5, 0, 3}, 0.1f));
    // The point is 1.5 inside the room's edge at x = -6, so no walkable floor lies within 0.5 once
    // the room's area is masked out.
    EXPECT_FALSE(NavMesh::SamplePosition({-7.5f, 0, 2.5f}, 0.5f, 1 << NavMesh::WalkableArea));
}

TEST_F(Navigation, AnAgentKeptOutOfAnAreaWalksToItsEdgeAndNoFurther) {
    BuildFloor();
    auto* agent = MakeAgent({-4, 0, 2.5f});
    // Set before the destination, so the path is planned with the room left out. The target lies
    // 0.5 beyond the room's edge at x = -6.
    agent->SetAreaMask(1 << NavMesh::WalkableArea);
    ASSERT_TRUE(agent->SetDestination({-6.5f, 0, 2.5f}));
    for (const glm::vec3& p : Walk(agent)) ASSERT_GT(p.x, -6.0f);
    EXPECT_NEAR(agent->Position().x, -6, 0.15f);
}

TEST_F(Navigation, ANotWalkableVolumeCutsTheFloorAndTheMeshGoesWithItsSurface) {
    BuildFloor();
    auto* cut = Engine::SceneObject::Create("Cut", floor->GetTransform());
    cut->GetTransform()->SetPosition({-4, 0, 0});
    auto* volume = cut->AddComponent<Engine::NavMeshModifierVolume>();
    // Covers x from -5 to -3 and z from -1 to 1. From its centre the nearest floor is therefore
    // more than 1 away, which is why a radius of 1 finds nothing below and 1.5 does.
    volume->SetSize({2, 2, 2});
    volume->SetArea(NavMesh::NotWalkableArea);
    // An area's index picks a bit of a 32-bit mask, so 31 is the last one.
    EXPECT_THROW(volume->SetArea(32), std::out_of_range);
    auto* surface = floor->GetComponent<Engine::NavMeshSurface>();
    // Taken before the rebuild; only a difference matters, not by how much the number changes.
    const long before = NavMesh::Generation();
    ASSERT_TRUE(surface->BuildNavMesh());
    EXPECT_NE(NavMesh::Generation(), before);
    EXPECT_FALSE(NavMesh::SamplePosition({-4, 0, 0}, 1.0f));
    EXPECT_TRUE(NavMesh::SamplePosition({-4, 0, 0}, 1.5f));

    surface->SetEnabled(false);
    EXPECT_FALSE(NavMesh::HasMesh());
    EXPECT_FALSE(NavMesh::SamplePosition({-4, 0, -3}, 1.0f));
}

TEST_F(Navigation, ASurfaceWithNothingWalkableBuildsNoMeshAndSaysSo) {
    auto* root = Engine::SceneObject::Create("Empty");
    auto* wall = Engine::SceneObject::Create("Wall", root->GetTransform());
    wall->AddComponent<Engine::BoxCollider>();
    wall->AddComponent<Engine::NavMeshModifier>();  // not walkable by default
    // Added last, because the surface builds as soon as it is added: no build call or frame
    // follows, and the wall must already be below it.
    root->AddComponent<Engine::NavMeshSurface>();
    EXPECT_FALSE(NavMesh::HasMesh());
    EXPECT_TRUE(host.HasLog(Engine::LogType::Error, "NavMeshSurface 'Empty': no navigation mesh was built"));
}

}  // namespace
