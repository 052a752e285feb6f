// The hooks on the character controllers' states: on their own against a small controller, and on
// the shipped controllers, where they keep the vehicle and carrying flags in step with the ride.
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/Resources.h"
#include "Engine/Scene/SceneObject.h"
#include "Scripts/Core/Character/AnimatorStateBehaviours.h"
#include "support/ShippedServicesHost.h"

namespace {

using Geartide::AnimatorParameters;

// Each test gets a fresh host, so the scene, the log and the animators start anew and a warning
// logged by one test cannot fail another.
class AnimatorStateBehavioursTest : public ::testing::Test {
protected:
    // Runs one frame after the controller is assigned so that the animator has entered its default
    // state before the caller looks at it. The test of the shipped controllers relies on this when
    // it expects Idle straight away.
    Engine::Animator& MakeAnimator(std::shared_ptr<Engine::AnimatorController> controller) {
        auto* animator = Engine::SceneObject::Create("Model")->AddComponent<Engine::Animator>();
        animator->SetRuntimeAnimatorController(std::move(controller));
        host.RunFrames(1);
        return *animator;
    }
    // A missing controller is reported with EXPECT because the ASSERT macros need a function that
    // returns void. The test therefore goes on after the failure, with a null controller.
    Engine::Animator& Shipped(const std::string& name) {
        auto controller = Engine::Resources::Load<Engine::AnimatorController>("Animation/" + name);
        EXPECT_NE(controller, nullptr) << name;
        return MakeAnimator(controller);
    }
    // Enough frames for an exit state and the state after it.
    void Settle() { host.RunFrames(4); }

    TestSupport::ShippedServicesHost host;
};

// Only the parameters; the hooks are called by hand.
std::shared_ptr<Engine::AnimatorController> FlagsOnly() {
    // The single state has no behaviours and no transitions, so the frame run by MakeAnimator
    // leaves the flags alone and whatever changes later comes from the hooks the test calls.
    return Engine::AnimatorController::FromJson(nlohmann::json::parse(R"({
      "name": "Flags",
      "parameters": [
        { "name": "VehicleIndex", "type": "Int", "default": -1 },
        { "name": "IsCarrying", "type": "Bool" },
        { "name": "IsInVehicle", "type": "Bool" },
        { "name": "IsCarryOnVehicle", "type": "Bool" }
      ],
      "layers": [ { "name": "Base Layer", "stateMachine": { "states": [ { "name": "Idle" } ] } } ]
    })"));
}

// The two hooks share one condition pair but guard different flags: IsInVehicle survives only with
// a vehicle and empty hands, IsCarryOnVehicle only with a vehicle and a load. After a ride ends,
// neither may stay set.
TEST_F(AnimatorStateBehavioursTest, TheExitStatesClearTheirFlagOnlyWhenTheRideOrTheLoadIsOver) {
    Engine::Animator& animator = MakeAnimator(FlagsOnly());
    struct Case {
        int vehicle;
        bool carrying;
        bool inVehicleAfter;       // leaving the vehicle sub-machine, flag set before
        bool carryOnVehicleAfter;  // leaving the carrying-on-a-vehicle sub-machine, flag set before
    };
    // In the second row the index is 1 and a load is carried, so the vehicle exit clears
    // IsInVehicle while the carrying exit keeps IsCarryOnVehicle. With the index at -1 the load
    // makes no difference and both are cleared.
    const Case cases[] = {
        {1, false, true, false},   // still riding, hands empty: only the carrying ride ends
        {1, true, false, true},    // riding with a load: it goes on as a carrying ride
        {-1, false, false, false}, // the vehicle is gone
        {-1, true, false, false},
    };
    Geartide::VehicleExitState vehicleExit;
    Geartide::VehicleCarryingExitState carryingExit;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.vehicle) + (c.carrying ? " carrying" : " empty-handed"));
        animator.SetInteger(AnimatorParameters::VehicleIndex, c.vehicle);
        animator.SetBool(AnimatorParameters::IsCarrying, c.carrying);
        // Both flags are raised anew for each row. The hooks are expected to clear a flag or leave
        // it, so a row would otherwise start from what the row before it had cleared.
        animator.SetBool(AnimatorParameters::IsInVehicle, true);
        animator.SetBool(AnimatorParameters::IsCarryOnVehicle, true);
        vehicleExit.OnStateEnter(animator, {}, 0);
        carryingExit.OnStateEnter(animator, {}, 0);
        EXPECT_EQ(animator.GetBool(AnimatorParameters::IsInVehicle), c.inVehicleAfter);
        EXPECT_EQ(animator.GetBool(AnimatorParameters::IsCarryOnVehicle), c.carryOnVehicleAfter);
    }
    // A flag already clear stays clear.
    animator.SetInteger(AnimatorParameters::VehicleIndex, 1);
    animator.SetBool(AnimatorParameters::IsCarrying, true);
    animator.SetBool(AnimatorParameters::IsInVehicle, false);
    vehicleExit.OnStateEnter(animator, {}, 0);
    EXPECT_FALSE(animator.GetBool(AnimatorParameters::IsInVehicle));
}

TEST_F(AnimatorStateBehavioursTest, AfterAnIdleAWalkOfTheRangeStartsOnceTheSpeedIsAbove001) {
    // The range is 2 to 4, yet Walk 1 and Walk 4 exist as well, so a pick just outside the range
    // would land in a real state and show up in the collected names.
    auto controller = Engine::AnimatorController::FromJson(nlohmann::json::parse(R"({
      "name": "Walks",
      "parameters": [ { "name": "Speed", "type": "Float" } ],
      "layers": [ { "name": "Base Layer", "stateMachine": {
        "defaultState": "Idle",
        "states": [
          { "name": "Idle", "behaviours": [ { "type": "ExitStateMachine", "fields": { "_minIndex": 2, "_maxIndex": 4 } } ] },
          { "name": "Walk 1" }, { "name": "Walk 2" }, { "name": "Walk 3" }, { "name": "Walk 4" }
        ] } } ]
    })"));
    ASSERT_NE(controller, nullptr);
    Engine::Animator& animator = MakeAnimator(controller);
    // Exactly the threshold value: the comparison is strict, so 0.01 keeps the idle and the 0.0101
    // used further down leaves it.
    animator.SetFloat(AnimatorParameters::Speed, 0.01f);
    host.RunFrames(3);
    EXPECT_EQ(animator.CurrentStateName(), "Idle") << "at 0.01 the idle goes on";

    // A fixed seed makes the forty draws the same on each run, so the set of walks compared below
    // does not vary from one run to the next.
    Engine::Random::InitState(3);
    std::set<std::string> walks;
    for (int i = 0; i < 40; ++i) {
        // Going back to Idle by name enters the state again, which gives its behaviour a new draw
        // in each round. Without it the animator would stay in the first walk chosen.
        animator.Play("Idle");
        animator.SetFloat(AnimatorParameters::Speed, 0.0101f);
        host.RunFrames(3);
        walks.insert(animator.CurrentStateName());
    }
    EXPECT_EQ(walks, (std::set<std::string>{"Walk 2", "Walk 3"})) << "from the minimum up to below the maximum";
    EXPECT_FALSE(host.HasLog(Engine::LogType::Warning, ""));
}

TEST_F(AnimatorStateBehavioursTest, TheShippedControllersWalkAndComeBackToTheIdle) {
    for (const char* name : {"MaleCharacterController", "FemaleCharacterController"}) {
        SCOPED_TRACE(name);
        Engine::Animator& animator = Shipped(name);
        EXPECT_EQ(animator.CurrentStateName(), "Idle");
        animator.SetFloat(AnimatorParameters::Speed, 0.8f);
        Settle();
        // Only the prefix is compared, since the walk is drawn from a range and its number is not
        // fixed here.
        EXPECT_TRUE(animator.CurrentStateName().starts_with("Walk ")) << animator.CurrentStateName();
        animator.SetFloat(AnimatorParameters::Speed, 0);
        Settle();
        EXPECT_EQ(animator.CurrentStateName(), "Idle");
    }
}

// The test sets just VehicleIndex and IsCarrying, the inputs. The two ride flags are written by
// the behaviours on the controller's states, so reading them shows whether entry and exit states
// run in the right order.
TEST_F(AnimatorStateBehavioursTest, TheShippedRideKeepsTheVehicleAndCarryingFlagsInStep) {
    for (const char* name : {"MaleCharacterController", "FemaleCharacterController"}) {
        SCOPED_TRACE(name);
        Engine::Animator& animator = Shipped(name);
        // Reads the animator on each call and returns IsInVehicle first, IsCarryOnVehicle second.
        // Thus (true, false) is a plain ride, (false, true) a ride with a load and (false, false)
        // no ride.
        auto flags = [&] {
            return std::pair(animator.GetBool(AnimatorParameters::IsInVehicle),
                             animator.GetBool(AnimatorParameters::IsCarryOnVehicle));
        };
        animator.SetInteger(AnimatorParameters::VehicleIndex, 1);
        Settle();
        EXPECT_EQ(animator.CurrentStateName(), "Ride");
        EXPECT_EQ(flags(), std::pair(true, false));

        // A load taken on the vehicle: out through the exit state into the carrying ride.
        animator.SetBool(AnimatorParameters::IsCarrying, true);
        Settle();
        EXPECT_EQ(animator.CurrentStateName(), "Ride Carrying");
        EXPECT_EQ(flags(), std::pair(false, true));

        // Put down: back to the plain ride.
        animator.SetBool(AnimatorParameters::IsCarrying, false);
        Settle();
        EXPECT_EQ(animator.CurrentStateName(), "Ride");
        EXPECT_EQ(flags(), std::pair(true, false));

        // The vehicle ends while a load is carried: the carrying states on foot, no ride flag left.
        animator.SetBool(AnimatorParameters::IsCarrying, true);
        Settle();
        // The load stays in hand while the index drops to -1, which is the last row of the flag
        // table above: the carrying exit has to clear its flag even though IsCarrying is still
        // true.
        animator.SetInteger(AnimatorParameters::VehicleIndex, -1);
        Settle();
        EXPECT_EQ(animator.CurrentStateName(), "Carry Idle");
        EXPECT_EQ(flags(), std::pair(false, false));

        animator.SetBool(AnimatorParameters::IsCarrying, false);
        Settle();
        EXPECT_EQ(animator.CurrentStateName(), "Idle");
    }
    EXPECT_FALSE(host.HasLog(Engine::LogType::Warning, ""));
    EXPECT_FALSE(host.HasLog(Engine::LogType::Error, ""));
}

TEST_F(AnimatorStateBehavioursTest, AnInterruptedQueueIdleEndsItsPose) {
    Engine::Animator& animator = Shipped("MaleCharacterController");
    animator.SetInteger(AnimatorParameters::QueueIdle, 3);
    Settle();
    EXPECT_EQ(animator.CurrentStateName(), "Queue Idle");
    // The trigger alone has to end the pose, as the test does not touch QueueIdle again. The index
    // must be back at -1 by then, because setting it to 3 was enough to start the pose in the
    // first place.
    animator.SetTrigger("InterruptIdle");
    Settle();
    EXPECT_EQ(animator.GetInteger(AnimatorParameters::QueueIdle), -1);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
}

}  // namespace
