/*
 * Runs Engine::Animator on a controller built from JSON and checks its parameters, state changes,
 * sub-machine hooks, transitions and its handling of malformed data. ControllerJson supplies the
 * base graph, and a test that needs a variation edits that JSON before it goes to
 * AnimatorController::FromJson. The behaviours named in the JSON write to a shared journal, so
 * tests can compare the exact order of enter and exit hooks. Play and parameter changes do not
 * move the current state by themselves: a later step does, called by hand or by the frame loop.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Testing/TestHost.h"
#include "support/Journal.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using TestSupport::Journal;

// Notes every hook with its label ("tag" field), and with "playOnUpdate" plays that state from its
// update.
class Recorder : public Engine::StateMachineBehaviourOf<Recorder> {
public:
    std::string tag;
    std::string playOnUpdate;
    int updates = 0;

    // Both fields are optional: a missing key reads as an empty string, which for playOnUpdate
    // means that the update plays nothing.
    void ReadFields(const nlohmann::json& fields) override {
        tag = fields.value("tag", "");
        playOnUpdate = fields.value("playOnUpdate", "");
    }
    void OnStateEnter(Engine::Animator&, const Engine::AnimatorStateInfo&, int) override { Note("enter"); }
    // Updates are counted but not journalled, so the expected lists hold enter and exit notes
    // alone. Play is called here while the animator is still in the middle of its step.
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int layer) override {
        ++updates;
        if (!playOnUpdate.empty()) animator.Play(playOnUpdate, layer);
    }
    void OnStateExit(Engine::Animator&, const Engine::AnimatorStateInfo&, int) override { Note("exit"); }
    void OnStateMachineEnter(Engine::Animator&, int) override { Note("machine enter"); }
    void OnStateMachineExit(Engine::Animator&, int) override { Note("machine exit"); }

private:
    // Entries read as tag, space, event, for example "Idle enter" or "Vehicle machine exit". The
    // expected lists depend on this exact form.
    void Note(const std::string& what) { Journal().push_back(tag + " " + what); }
};

// Builds one behaviour entry. Its type has to match the name under which the fixture registers
// Recorder.
nlohmann::json Rec(const std::string& tag, const std::string& play = "") {
    return {{"type", "Recorder"}, {"fields", {{"tag", tag}, {"playOnUpdate", play}}}};
}

// Idle and Walk at the root, Ride and Leave in the sub-machine Vehicle, which sits in Outer.
nlohmann::json ControllerJson() {
    // nlohmann turns a brace list into an object when every element is a pair that starts with a
    // string, and into an array otherwise. The extra brace level around parameters, layers, states
    // and behaviours is therefore what makes them arrays. Tests also depend on the order here:
    // Walk is states[0] and Idle, the default, is states[1]. Idle alone gives a length; the
    // transition test counts on Ride being 1 s long without one.
    return {
        {"name", "Character"},
        {"parameters",
         {{{"name", "Speed"}, {"type", "Float"}, {"default", 0.5}},
          {{"name", "VehicleIndex"}, {"type", "Int"}, {"default", -1}},
          {{"name", "IsCarrying"}, {"type", "Bool"}},
          {{"name", "Jump"}, {"type", "Trigger"}}}},
        {"layers",
         {{{"name", "Base Layer"},
           {"stateMachine",
            {{"defaultState", "Idle"},
             {"states",
              {{{"name", "Walk"}, {"behaviours", {Rec("Walk")}}},
               {{"name", "Idle"}, {"length", 2}, {"behaviours", {Rec("Idle")}}}}},
             {"stateMachines",
              {{{"name", "Outer"},
                {"behaviours", {Rec("Outer")}},
                {"stateMachines",
                 {{{"name", "Vehicle"},
                   {"behaviours", {Rec("Vehicle")}},
                   {"states",
                    {{{"name", "Ride"}, {"behaviours", {Rec("Ride")}}},
                     {{"name", "Leave"}, {"behaviours", {Rec("Leave")}}}}}}}}}}}}}}}},
    };
}

// Each test starts with the controller assigned but no step taken, so no state is current yet. The
// animator is a plain pointer to a component of a scene object, and the fixture does not delete
// it.
class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        // The name must be known before FromJson reads the controller, because a behaviour of an
        // unknown type is logged and left out.
        Engine::TypeRegistry::Register<Engine::StateMachineBehaviour, Recorder>("Recorder");
        host.BootEmpty();
        // The journal is not a member of the fixture and so is not renewed with it; clearing it
        // gives each test an empty list.
        Journal().clear();
        animator = Engine::SceneObject::Create("Model")->AddComponent<Engine::Animator>();
        controller = Engine::AnimatorController::FromJson(ControllerJson());
        animator->SetRuntimeAnimatorController(controller);
    }

    Engine::TestHost host;
    Engine::Animator* animator = nullptr;
    // Kept so that a test can assign the very same object again and see the parameter values
    // survive.
    std::shared_ptr<Engine::AnimatorController> controller;
};

TEST_F(AnimatorTest, ParametersAreReadAndWrittenByNameOrHashAndOnlyAsTheirType) {
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.5f) << "defaults come from the controller";
    EXPECT_EQ(animator->GetInteger("VehicleIndex"), -1);
    // Speed is written by hash and read by name, VehicleIndex the other way round, so both keys
    // must lead to the same parameter.
    animator->SetFloat(Engine::Animator::StringToHash("Speed"), 0.8f);
    animator->SetInteger("VehicleIndex", 3);
    animator->SetBool("IsCarrying", true);
    animator->SetTrigger("Jump");
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.8f);
    EXPECT_EQ(animator->GetInteger(Engine::Animator::StringToHash("VehicleIndex")), 3);
    EXPECT_TRUE(animator->GetBool("IsCarrying"));
    // GetBool also answers for triggers: true while the trigger is set.
    EXPECT_TRUE(animator->GetBool("Jump"));
    animator->ResetTrigger("Jump");
    EXPECT_FALSE(animator->GetBool("Jump"));

    // Wrong type or unknown name: nothing changes, reads answer zero.
    animator->SetInteger("Speed", 7);
    animator->SetFloat("VehicleIndex", 9);
    animator->SetBool("Missing", true);
    // Still the 0.8 and 3 set earlier: a setter that converted between types would have left 7 and
    // 9.
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.8f);
    EXPECT_EQ(animator->GetInteger("VehicleIndex"), 3);
    EXPECT_FALSE(animator->GetBool("Missing"));
    EXPECT_FALSE(animator->HasParameter(Engine::Animator::StringToHash("Missing")));

    // The same controller keeps the values; another one starts from its defaults.
    animator->SetRuntimeAnimatorController(controller);
    EXPECT_EQ(animator->GetInteger("VehicleIndex"), 3);
    // The JSON is equal but FromJson returns a new object, so the identity of the controller, not
    // its content, decides whether values are kept.
    animator->SetRuntimeAnimatorController(Engine::AnimatorController::FromJson(ControllerJson()));
    EXPECT_EQ(animator->GetInteger("VehicleIndex"), -1);
    EXPECT_FALSE(animator->GetBool("IsCarrying"));

    // Without a controller there is nothing to set.
    animator->SetRuntimeAnimatorController(nullptr);
    animator->SetFloat("Speed", 1);
    EXPECT_EQ(animator->GetFloat("Speed"), 0);
    EXPECT_EQ(animator->CurrentStateName(), "");
}

TEST_F(AnimatorTest, TheDefaultStateIsEnteredOnTheFirstStepAndPlayMovesOnTheNext) {
    EXPECT_EQ(animator->CurrentStateName(), "");
    // This step enters the default state and also advances it by the whole delta: 0.5 s of 2 s
    // gives 0.25.
    animator->Step(0.5f);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.25f, 1e-6f) << "Idle is 2 s long";
    animator->Play("Walk");
    // Play has only placed a request; the state changes when the next step carries it out.
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    animator->Step(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Walk");
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Walk"));
    // Playing the running state again restarts it; an unknown one is reported and ignored.
    animator->Play("Walk", 0, 0.5f);
    // A step of zero carries out the request without advancing time, so the start time given to
    // Play reads back as exactly 0.5.
    animator->Step(0);
    // The restart is a full exit and enter, which gives the last two entries.
    EXPECT_THAT(Journal(), ElementsAre("Idle enter", "Idle exit", "Walk enter", "Walk exit", "Walk enter"));
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-6f);
    animator->Play("Run");
    // The warning comes from Play itself, before another step runs.
    EXPECT_TRUE(host.HasLog(Engine::LogType::Warning, "state could not be found"));
    animator->Step(0);
    EXPECT_EQ(animator->CurrentStateName(), "Walk");
}

// Each group in seen holds the hooks of one Play and one Step. Machines that do not contain the
// target are left from the inside out, after the old state's exit, and new ones are entered from
// the outside in, before the new state's enter.
TEST_F(AnimatorTest, SubMachinesAreEnteredAndLeftAroundTheirStates) {
    animator->Step(0);
    // Drops the "Idle enter" of the step above, so the first group begins with the move to Ride.
    Journal().clear();
    const std::vector<std::string> path = {"Ride", "Leave", "Walk"};
    std::vector<std::vector<std::string>> seen;
    for (const auto& state : path) {
        // Ride and Leave are found by their bare names although they sit two machines below the
        // root.
        animator->Play(state);
        animator->Step(0);
        seen.push_back(Journal());
        Journal().clear();
    }
    EXPECT_THAT(seen[0], ElementsAre("Idle exit", "Outer machine enter", "Vehicle machine enter", "Ride enter"));
    EXPECT_THAT(seen[1], ElementsAre("Ride exit", "Leave enter")) << "moving within a machine leaves it not";
    EXPECT_THAT(seen[2], ElementsAre("Leave exit", "Vehicle machine exit", "Outer machine exit", "Walk enter"));
}

TEST_F(AnimatorTest, ABehaviourMayPlayFromItsUpdateAndEachAnimatorHasItsOwnBehaviours) {
    nlohmann::json json = ControllerJson();
    // Index 1 is Idle; its recorder now asks for Walk from each update.
    json["layers"][0]["stateMachine"]["states"][1]["behaviours"] = {Rec("Idle", "Walk")};
    animator->SetRuntimeAnimatorController(Engine::AnimatorController::FromJson(json));
    // Copied before either animator has stepped. The two share one controller, so current state
    // and behaviours must be kept per animator.
    auto* copy = Engine::SceneObject::Instantiate(*animator->GetSceneObject())->GetComponent<Engine::Animator>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->RuntimeAnimatorController(), animator->RuntimeAnimatorController());
    animator->Step(0);
    EXPECT_EQ(animator->CurrentStateName(), "Idle") << "the play from the update waits for the next step";
    animator->Step(0);
    EXPECT_EQ(animator->CurrentStateName(), "Walk");
    EXPECT_EQ(copy->CurrentStateName(), "") << "the copy runs on its own";
    // This step makes the copy's own Idle ask for Walk, but as with the original, the move waits
    // for one more step.
    copy->Step(0);
    EXPECT_EQ(copy->CurrentStateName(), "Idle");
}

// Two degrees of bad data: an unknown behaviour costs just that entry and an error in the log,
// while a malformed structure makes FromJson throw.
TEST_F(AnimatorTest, ControllerDataWithUnknownBehavioursOrBadShapes) {
    nlohmann::json json = ControllerJson();
    json["layers"][0]["stateMachine"]["states"][0]["behaviours"] = {{{"type", "NoSuchBehaviour"}}};
    auto c = Engine::AnimatorController::FromJson(json);
    EXPECT_THAT(c->layers[0].stateMachine.states[0].behaviours, IsEmpty());
    EXPECT_TRUE(host.HasLog(Engine::LogType::Error, "NoSuchBehaviour"));

    // In order: a root that is an array, an unknown parameter type, a state with a length but no
    // name, and layers given as a number.
    const nlohmann::json bad[] = {
        nlohmann::json::array(),
        {{"parameters", {{{"name", "X"}, {"type", "Vector"}}}}},
        {{"layers", {{{"stateMachine", {{"states", {{{"length", 1}}}}}}}}}},
        {{"layers", 3}},
    };
    // The dump shows which entry failed, as the cases carry no names.
    for (const auto& b : bad) EXPECT_THROW(Engine::AnimatorController::FromJson(b), std::invalid_argument) << b.dump();
}

// Walk is listed before Idle, so it starts once the name of the default state is erased.
TEST_F(AnimatorTest, WithoutADefaultStateTheRootMachinesFirstStateStarts) {
    nlohmann::json json = ControllerJson();
    json["layers"][0]["stateMachine"].erase("defaultState");
    animator->SetRuntimeAnimatorController(Engine::AnimatorController::FromJson(json));
    animator->Step(0);
    EXPECT_EQ(animator->CurrentStateName(), "Walk");
}

}  // namespace

namespace {
// Nothing here calls Step. Three frames of 0.25 s make 0.75 s, and 0.75 / 2 = 0.375, so the frame
// that enters Idle must count with its full delta.
TEST_F(AnimatorTest, TheFrameLoopStepsAnimatorsWithTheFramesDelta) {
    host.RunFrames(3, 0.25f);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.375f, 1e-6f) << "Idle is 2 s long";
}
}  // namespace

namespace {

// Walk while Speed > 0.1, Idle below; any state of the root goes to Ride while IsCarrying holds and
// a Jump trigger takes Ride to Leave.
nlohmann::json TransitionsJson() {
    // The transitions are attached by position, so reordering the states in ControllerJson would
    // put them on the wrong ones.
    nlohmann::json json = ControllerJson();
    auto& root = json["layers"][0]["stateMachine"];
    root["anyState"] = {{{"to", "Ride"}, {"conditions", {{{"parameter", "IsCarrying"}, {"mode", "If"}}}}}};
    root["states"][0]["transitions"] = {{{"to", "Idle"}, {"conditions", {{{"parameter", "Speed"}, {"mode", "Less"}, {"threshold", 0.1}}}}}};
    // The controller's default Speed of 0.5 is above this threshold, so Idle gives way to Walk
    // unless a test lowers Speed.
    root["states"][1]["transitions"] = {{{"to", "Walk"}, {"conditions", {{{"parameter", "Speed"}, {"mode", "Greater"}, {"threshold", 0.1}}}}}};
    auto& vehicle = root["stateMachines"][0]["stateMachines"][0];
    // The second transition has no conditions and names a state that does not exist. It must
    // neither stop the controller from loading nor move the layer out of Ride.
    vehicle["states"][0]["transitions"] = {{{"to", "Leave"}, {"conditions", {{{"parameter", "Jump"}, {"mode", "If"}}}}},
                                           {{"to", "Nowhere"}}};
    // The target lies outside Vehicle and Outer, so it has to be found beyond the machine that
    // holds the transition.
    vehicle["states"][1]["transitions"] = {{{"to", "Idle"}, {"conditions", {{{"parameter", "IsCarrying"}, {"mode", "IfNot"}}}}}};
    return json;
}

}  // namespace

TEST_F(AnimatorTest, TransitionsMoveTheLayerOnceTheirConditionsHold) {
    animator->SetRuntimeAnimatorController(Engine::AnimatorController::FromJson(TransitionsJson()));
    animator->SetFloat("Speed", 0);
    std::vector<std::string> states;
    auto step = [&] {
        animator->Step(0.1f);
        states.push_back(animator->CurrentStateName());
    };
    step();  // the default state first, whatever the conditions
    animator->SetFloat("Speed", 1);
    step();
    step();
    animator->SetBool("IsCarrying", true);
    // The any-state transition belongs to the root but reaches a state nested two machines deeper.
    step();
    step();  // already in Ride: the any-state transition does not restart it
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.2f, 1e-6f) << "two steps of 0.1 in a 1 s state";
    animator->SetTrigger("Jump");
    // IsCarrying still holds, yet the any-state transition does not lead from Ride to itself, so
    // the Jump transition decides.
    step();
    EXPECT_FALSE(animator->GetBool("Jump")) << "the transition uses its trigger up";
    // Leave waits for this to turn false; while it is true, the any-state transition could lead
    // back to Ride.
    animator->SetBool("IsCarrying", false);
    step();
    EXPECT_THAT(states, ElementsAre("Idle", "Walk", "Walk", "Ride", "Ride", "Leave", "Idle"));

    nlohmann::json bad = TransitionsJson();
    // An unknown mode and a transition without "to" are rejected on loading, unlike the "Nowhere"
    // target, which loads.
    bad["layers"][0]["stateMachine"]["anyState"][0]["conditions"][0]["mode"] = "Between";
    EXPECT_THROW(Engine::AnimatorController::FromJson(bad), std::invalid_argument);
    bad = TransitionsJson();
    bad["layers"][0]["stateMachine"]["anyState"][0].erase("to");
    EXPECT_THROW(Engine::AnimatorController::FromJson(bad), std::invalid_argument);
}
