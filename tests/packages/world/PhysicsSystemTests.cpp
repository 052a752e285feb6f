/*
 * Checks who steps physics: the engine by default, the world once it holds a PhysicsSystem, and
 * the engine again when that system is removed or the world is disposed. Frames run through the
 * fixture's host, and the results are read from the static Physics counters.
 */
#include <gtest/gtest.h>

#include "Engine/Physics/Physics.h"
#include "World/PhysicsSystem.h"
#include "WorldTestSupport.h"

namespace WorldTest {
namespace {

using Engine::Physics;

using PhysicsSystemTest = WorldFixture;

TEST_F(PhysicsSystemTest, TheEngineStepsPhysicsItselfUntilThereIsAPhysicsSystem) {
    host.RunFrame(0.04f);
    EXPECT_EQ(Physics::StepCount(), 2);

    world.AddSystem<Brannock::PhysicsSystem>();
    EXPECT_FALSE(Physics::AutoSimulation());
}

TEST_F(PhysicsSystemTest, PhysicsIsSteppedByWorldTime) {
    world.AddSystem<Brannock::PhysicsSystem>();
    world.ChangeUpdateFactor(0.5f, false, 0);
    std::vector<float> steps;
    // Declared after the vector it writes to, so the subscription ends first.
    Engine::ScopedSubscription watch = Physics::Stepped().Subscribe([&steps](float dt) { steps.push_back(dt); });

    host.RunFrame(0.04f);  // two engine fixed steps

    ASSERT_EQ(steps.size(), 2u);  // the world's steps only, none of the engine's own
    // Each 0.02 s engine step is scaled by the factor 0.5, giving 0.01 s, and two of them add up
    // to 0.02 s of simulated time.
    EXPECT_FLOAT_EQ(steps[0], 0.01f);
    EXPECT_FLOAT_EQ(steps[1], 0.01f);
    EXPECT_NEAR(Physics::SimulatedTime(), 0.02, 1e-6);
}

TEST_F(PhysicsSystemTest, APausedWorldFreezesPhysics) {
    world.AddSystem<Brannock::PhysicsSystem>();
    world.ChangeUpdateFactor(0, false, 0);

    host.RunFrames(5, 0.04f);

    // Five frames of 0.04 s hold ten fixed steps, yet a paused world makes no step at all, not
    // even one of zero length.
    EXPECT_EQ(Physics::StepCount(), 0);
    EXPECT_EQ(Physics::SimulatedTime(), 0.0);
}

TEST_F(PhysicsSystemTest, DisposeGivesSteppingBackToTheEngine) {
    world.AddSystem<Brannock::PhysicsSystem>();
    world.RemoveSystem<Brannock::PhysicsSystem>();
    EXPECT_TRUE(Physics::AutoSimulation());

    world.AddSystem<Brannock::PhysicsSystem>();
    world.Dispose();
    EXPECT_TRUE(Physics::AutoSimulation());

    host.RunFrame(0.04f);
    EXPECT_EQ(Physics::StepCount(), 2);  // the engine's own steps again
}

}  // namespace
}  // namespace WorldTest
