// The agent actor on the test floor: its speed ramp, arrivals on the ground plane, completion
// actions, idle poses on world-time timers, all read from an animator running the shipped
// controller; and its looks loaded through the views config.
#include <algorithm>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/Random.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Scene/Resources.h"
#include "Engine/Scene/Template.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Testing/TestHost.h"
#include "Scripts/Agents/AgentActor.h"
#include "Scripts/Agents/AgentTypes.h"
#include "Scripts/Core/Systems/UpdateSystem/UpdateSystem.h"
#include "Scripts/GameTypes.h"
#include "Scripts/Services/LoadService.h"
#include "Scripts/Services/Services.h"
#include "World/EngineEventsListener.h"
#include "World/World.h"
#include "support/AgentLooks.h"
#include "support/ConfigsTestSupport.h"
#include "support/NavigationFixture.h"
#include "support/TypeRegistration.h"

namespace Geartide {
namespace {

// The navigation agent and the actor sit on one object, and the actor's agent field refers to that
// NavMeshAgent, so an instance is complete without further wiring.
constexpr const char* AgentTemplate = R"({
  "name": "Agent",
  "components": [
    { "type": "NavMeshAgent" },
    { "type": "AgentActor", "fields": { "agent": { "ref": "", "component": "NavMeshAgent" } } }
  ]
})";

// Seconds per simulated frame. The speed checks count on it: six frames make the 0.12 s of a full
// ramp.
constexpr float Frame = 0.02f;

// Gives each test a booted host, a world with the update system, the navigation floor and a views
// config that maps view numbers to looks. Tests of movement and idling take an agent from Spawn,
// which is in the world and has an animator; tests of looks mostly take one from Create and let
// SetSkin supply the animator.
class AgentActorTest : public ::testing::Test {
protected:
    AgentActorTest() {
        // Types are registered before anything is instantiated or read by type name, such as the
        // agent template and the views config.
        TestSupport::RegisterTypes();
        TestSupport::RegisterTypes(&RegisterAgentTypes);
        // The views config is read by its class name.
        TestSupport::RegisterTypes(&RegisterTypes);
        Brannock::EngineEventsListener::Install(host);
        host.BootEmpty();
        host.RunFrame(0);
        world.AddSystem<UpdateSystem>();
        TestSupport::NavigationFixture::Instantiate();
        // A fixed seed makes the drawn idle delays and poses the same on each run.
        Engine::Random::InitState(7);
        manLook = TestSupport::ShippedAssetGuid(host, "Characters/Man_Main");
        girlLook = TestSupport::ShippedAssetGuid(host, "Characters/Girl_Main");
        // A row holds the view number, whether it is male, and the asset to load. The gender picks
        // the controller: ManView gets the male one, GirlView the female one. MissingView names an
        // asset whose load is expected to fail.
        configs.Serve(ViewsGuid, "SkinsViewConfig",
                      TestSupport::SkinsViewConfigJson({{ManView, true, manLook},
                                                        {GirlView, false, girlLook},
                                                        {MissingView, true, "0123456789abcdef0123456789abcdef"}}),
                      true);
        configs.Start();
        Tools::Services::RegisterService(loads);
    }

    static constexpr const char* ViewsGuid = "c0000000000000000000000000000001";
    static constexpr int ManView = 0;
    static constexpr int GirlView = 1000;
    static constexpr int MissingView = 1;

    // Loads by gender name, so "Male" becomes "Animation/MaleCharacterController". Tests compare
    // the returned pointer with the one an animator runs, which relies on repeated loads giving
    // the same shared object.
    static std::shared_ptr<Engine::AnimatorController> Controller(const char* gender) {
        return Engine::Resources::Load<Engine::AnimatorController>(std::string("Animation/") + gender + "CharacterController");
    }

    // An agent in the world at a spawn point, with an animator on the shipped male controller in
    // place of a view's.
    AgentActor* Spawn(const glm::vec3& at) {
        AgentActor* agent = Create();
        // The animator is in place before Init and before the actor joins the world, so there is
        // no moment at which the agent runs without one. The fixture's pointer follows the agent
        // spawned last.
        animator = agent->GetSceneObject()->AddComponent<Engine::Animator>();
        animator->SetRuntimeAnimatorController(Controller("Male"));
        agent->Animator = animator;
        agent->Init(at);
        world.AddActor(agent).Result();
        return agent;
    }
    // An agent that is neither initialised nor in the world; the caller does what it needs of
    // that.
    static AgentActor* Create() {
        return Engine::Template(nlohmann::json::parse(AgentTemplate), "Agent").Instantiate()->GetComponent<AgentActor>();
    }
    // Runs the look's load to its end.
    void Finish(Engine::Task<void>& load) { ASSERT_TRUE(host.RunUntil([&] { return load.IsCompleted(); }, 200, Frame)); }

    // The speed set on the navigation agent, not the distance really covered per second.
    float Speed(AgentActor* agent) const { return agent->Agent()->Speed(); }

    // The world outlives the host, whose teardown stops the agents' timers in it.
    Brannock::World world;
    Engine::TestHost host;
    TestSupport::ScriptedConfigsService configs;
    LoadService loads;
    std::string manLook, girlLook;
    // Set by Spawn and null in tests that use Create. A look loaded later brings its own animator,
    // which has to be read from the agent.
    Engine::Animator* animator = nullptr;
};

TEST_F(AgentActorTest, TheSpeedRampsUpToTheTopSpeedIn012SecondsAndDownAgainOnArrival) {
    AgentActor* agent = Spawn({-9, 0, -4});
    ASSERT_EQ(Speed(agent), 0);
    EXPECT_EQ(agent->MaxSpeed, 3);
    agent->Move({-1, 0, -4}, nullptr);
    // A top speed of 3 over 0.12 s is 25 per second, or 0.5 a frame: five frames give 2.5 and the
    // sixth reaches 3.
    host.RunFrames(5, Frame);
    EXPECT_NEAR(Speed(agent), 2.5f, 1e-4f);
    host.RunFrames(1, Frame);
    EXPECT_FLOAT_EQ(Speed(agent), 3);
    EXPECT_FLOAT_EQ(animator->GetFloat(AgentActor::SpeedId), 0.9f);

    // The way down is counted from the frame that ends the walk, when the speed is still 3: five
    // frames take off 2.5 and leave 0.5, the sixth brings it to 0.
    ASSERT_TRUE(host.RunUntil([&] { return !agent->IsMoving; }, 400, Frame));
    host.RunFrames(5, Frame);
    EXPECT_NEAR(Speed(agent), 0.5f, 1e-4f);
    host.RunFrames(1, Frame);
    EXPECT_EQ(Speed(agent), 0);
    EXPECT_EQ(animator->GetFloat(AgentActor::SpeedId), 0);
}

TEST_F(AgentActorTest, ATargetIsReachedWithinATenthOnTheGroundPlaneWhateverItsHeight) {
    struct Case {
        glm::vec3 offset;
        bool reached;
    };
    // The limit itself counts as reached, and 0.11 is just outside. Height is left out: 5 up with
    // no offset on the plane is an arrival, while 3 down with 0.11 sideways is not.
    const Case cases[] = {
        {{0.1f, 0, 0}, true},
        {{0, 0, -0.1f}, true},
        {{0.11f, 0, 0}, false},
        {{0, 5, 0}, true},
        {{0.11f, -3, 0}, false},
    };
    for (const Case& c : cases) {
        AgentActor* agent = Spawn({0, 0, 3});
        agent->MaxSpeed = 0;  // it stays where it is
        int achieved = 0;
        int completed = 0;
        agent->TargetAchieved.Subscribe([&] { ++achieved; });
        // Measured from where the agent actually stands, because the floor may have shifted it
        // from the spawn point and one hundredth decides the result.
        agent->Move(agent->GetTransform()->Position() + c.offset, [&] { ++completed; });
        host.RunFrames(3, Frame);
        EXPECT_EQ(achieved, c.reached ? 1 : 0) << c.offset.x << ", " << c.offset.y << ", " << c.offset.z;
        EXPECT_EQ(completed, achieved);
        EXPECT_EQ(agent->IsMoving, !c.reached);
        // The agent stays in the world while the next case runs, so one that did not arrive is
        // stopped here.
        agent->Clear();
    }
}

TEST_F(AgentActorTest, AnAgentWalksRoundTheWallToItsTargetAndRunsItsActionOnce) {
    AgentActor* agent = Spawn({-4, 0, -3});
    const glm::vec3 target(4, 0, -3);
    std::vector<std::string> journal;
    agent->TargetAchieved.Subscribe([&] { journal.push_back("achieved"); });
    agent->Move(target, [&] { journal.push_back("done"); });
    // The wall check sits inside the condition and so runs on the way, not just at the end; a path
    // cutting through the wall would fail even if the agent arrived.
    ASSERT_TRUE(host.RunUntil(
        [&] {
            EXPECT_FALSE(TestSupport::NavigationFixture::InsideWall(agent->GetTransform()->Position()));
            return !journal.empty();
        },
        1000, Frame));
    // Pins the order: listeners of the event hear of the arrival before the action given to Move
    // runs.
    EXPECT_EQ(journal, (std::vector<std::string>{"achieved", "done"}));
    const glm::vec3 at = agent->GetTransform()->Position();
    EXPECT_LE(glm::length(glm::vec2(at.x - target.x, at.z - target.z)), AgentActor::ArrivalDistance);

    // The same target again changes nothing, and its new action never runs.
    agent->Move(target, [&] { journal.push_back("again"); });
    EXPECT_FALSE(agent->IsMoving);
    // Leaves 0.6 s for an action that is merely late to show itself.
    host.RunFrames(30, Frame);
    EXPECT_EQ(journal.size(), 2u);
}

// A repeated Move to the current target is dropped along with its action, so a caller cannot
// replace the action this way. The journal ends with "first" alone.
TEST_F(AgentActorTest, TheSameTargetWhileWalkingKeepsTheFirstAction) {
    AgentActor* agent = Spawn({-9, 0, -4});
    std::vector<std::string> journal;
    agent->Move({-7, 0, -4}, [&] { journal.push_back("first"); });
    host.RunFrames(10, Frame);
    agent->Move({-7, 0, -4}, [&] { journal.push_back("second"); });
    ASSERT_TRUE(host.RunUntil([&] { return !agent->IsMoving; }, 400, Frame));
    EXPECT_EQ(journal, std::vector<std::string>{"first"});
}

TEST_F(AgentActorTest, AClearedAgentKeepsItsLastSpeedParameterAndNeverArrives) {
    AgentActor* agent = Spawn({-9, 0, -4});
    bool arrived = false;
    agent->Move({-7, 0, -4}, [&] { arrived = true; });
    // Two frames more than the ramp needs, so the agent is cleared in full walk.
    host.RunFrames(8, Frame);
    agent->Clear();
    const float speed = animator->GetFloat(AgentActor::SpeedId);
    EXPECT_GT(speed, 0);
    EXPECT_FALSE(agent->TargetPosition);
    // Four seconds, far more than the walk of 2 units would take at a speed of 3, so an arrival
    // would have shown by now.
    host.RunFrames(200, Frame);
    EXPECT_FALSE(arrived);
    // Clear stops the updates but does not reset the animator: the parameter stays at its walking
    // value until something sets it again.
    EXPECT_FLOAT_EQ(animator->GetFloat(AgentActor::SpeedId), speed);
    EXPECT_FALSE(agent->Agent()->Enabled());
}

TEST_F(AgentActorTest, IdlePosesComeOnWorldTimeFirstAfter5To15SecondsThenEvery15To25) {
    AgentActor* agent = Spawn({-4, 0, -3});
    // An index of -1 stands for no pose, so the test starts from a known state and can recognise
    // the first pose drawn.
    agent->SetIdle(-1);
    EXPECT_FALSE(agent->IsInIdle());
    agent->StartIdle();
    ASSERT_NE(agent->Timer(), nullptr);

    std::vector<float> poseTimes;
    std::vector<int> poses;
    float time = 0;
    // The world's pause holds the timers: half a minute of pause counts for nothing.
    world.ChangeUpdateFactor(0, false, 0);
    // Twice the longest first delay of 15 s, so a timer running on host time would have fired
    // during the pause.
    host.RunSeconds(30, 0.25f);
    EXPECT_FALSE(agent->IsInIdle());
    world.ChangeUpdateFactor(1, false, 0);
    // Long enough for the four poses asked for below: with the first by 15 s and the others at
    // most 25 s apart, even the slowest draws bring five within 120 s.
    while (time < 120) {
        host.RunFrames(1, 0.25f);
        time += 0.25f;
        if (agent->IsInIdle()) {
            poses.push_back(animator->GetInteger(AgentActor::QueueIdleId));
            // Poses are noticed at the end of a 0.25 s frame, so a recorded time can lag the timer
            // by up to one frame. The bounds below allow for that.
            poseTimes.push_back(time);
            agent->SetIdle(-1);  // so that the next pose shows even when it draws the same index
        }
    }
    ASSERT_GE(poseTimes.size(), 4u);
    EXPECT_GE(poseTimes[0], AgentActor::MinTimer);
    EXPECT_LE(poseTimes[0], AgentActor::MaxTimer + 0.25f);
    for (std::size_t i = 1; i < poseTimes.size(); ++i) {
        // Later poses wait the drawn 5 to 15 s plus a constant 10 s, which makes gaps of 15 to 25
        // s. Both ends get a frame of slack, since either time of the pair may be late.
        EXPECT_GE(poseTimes[i] - poseTimes[i - 1], AgentActor::MinTimer + AgentActor::ConstantTimer - 0.25f);
        EXPECT_LE(poseTimes[i] - poseTimes[i - 1], AgentActor::MaxTimer + AgentActor::ConstantTimer + 0.25f);
    }
    // There are six poses, numbered 0 to 5.
    for (int pose : poses) {
        EXPECT_GE(pose, 0);
        EXPECT_LT(pose, 6);
    }
}

TEST_F(AgentActorTest, InterruptingTheIdleStopsItsTimerAndFiresTheTriggerWhichAWalkResets) {
    AgentActor* agent = Spawn({-4, 0, -3});
    ASSERT_TRUE(animator->HasParameter(AgentActor::InterruptIdleId)) << "the shipped controller has the trigger";
    agent->InterruptIdle();  // no timer yet: the trigger still fires
    EXPECT_TRUE(animator->GetBool(AgentActor::InterruptIdleId));

    agent->StartIdle();
    agent->InterruptIdle();
    EXPECT_EQ(agent->Timer(), nullptr);
    // Clears any pose, so one seen after the next 30 s could come only from a timer still running;
    // the longest first delay is 15 s.
    agent->SetIdle(-1);
    host.RunSeconds(30, 0.25f);
    EXPECT_FALSE(agent->IsInIdle());

    // A trigger left set could break off a later idle pose, so starting to walk has to take it
    // back.
    agent->Move({-4, 0, 3}, nullptr);
    EXPECT_FALSE(animator->GetBool(AgentActor::InterruptIdleId));
    agent->ForcePlayAnimation("Repair");
    // The state name is read after one frame, once the animator has had an update in which to
    // enter the forced state.
    host.RunFrames(1, Frame);
    EXPECT_EQ(animator->CurrentStateName(), "Repair");
}

// Checks the assets alone and so does without the fixture. The agents set parameters by name, so
// one that is missing or of another type in either controller would break their animation.
TEST(ShippedAgentControllers, HoldEveryParameterTheAgentsSetWithItsType) {
    using Type = Engine::AnimatorControllerParameterType;
    Engine::TestHost host;
    host.BootEmpty();
    for (const char* gender : {"Male", "Female"}) {
        auto controller = Engine::Resources::Load<Engine::AnimatorController>(std::string("Animation/") + gender + "CharacterController");
        ASSERT_NE(controller, nullptr) << gender;
        const std::pair<std::string, Type> wanted[] = {{"Speed", Type::Float}, {"QueueIdle", Type::Int}, {"InterruptIdle", Type::Trigger},
                                                   {"SitIndex", Type::Int}, {"Vending", Type::Bool}};
        for (const auto& [name, type] : wanted) {
            const auto found = std::find_if(controller->parameters.begin(), controller->parameters.end(),
                                            [&](const auto& p) { return p.name == name; });
            // Must stop the test when nothing is found, because the next line dereferences the
            // iterator. It also covers the QueueIdle lookup after the loop, which has no check of
            // its own.
            ASSERT_NE(found, controller->parameters.end()) << gender << " " << name;
            EXPECT_EQ(found->type, type) << gender << " " << name;
        }
        const auto idle = std::find_if(controller->parameters.begin(), controller->parameters.end(),
                                       [](const auto& p) { return p.name == "QueueIdle"; });
        EXPECT_EQ(idle->defaultInt, -1) << gender << ": no idle pose until one is drawn";
    }
}

TEST_F(AgentActorTest, ALookLoadsUnderTheAgentRunsTheControllerOfItsGenderAndReplacesThePreviousOne) {
    AgentActor* agent = Create();
    agent->Init({-4, 0, -3});
    auto first = agent->SetSkin(ManView);
    Finish(first);
    // Completion alone does not mean success: Result() rethrows a failed load, so the test ends
    // here rather than on a missing view.
    first.Result();
    Engine::SceneObject* man = agent->SkinView();
    ASSERT_NE(man, nullptr);
    EXPECT_EQ(man->GetTransform()->Parent(), agent->GetTransform());
    ASSERT_TRUE(agent->Animator);
    EXPECT_EQ(agent->Animator->GetSceneObject(), man);
    EXPECT_EQ(agent->Animator->RuntimeAnimatorController(), Controller("Male"));
    EXPECT_EQ(static_cast<int>(agent->ViewId), ManView);
    // Unlike the plain pointer, this reference turns false once the object is destroyed, which is
    // how the test learns that the old look is gone.
    const Engine::Ref<Engine::SceneObject> previous(man);

    auto second = agent->SetSkin(GirlView);
    Finish(second);
    second.Result();
    // Gives the destruction of the old look a frame to take effect before the children are
    // counted.
    host.RunFrames(1, Frame);
    EXPECT_FALSE(previous) << "the previous look is destroyed";
    ASSERT_NE(agent->SkinView(), nullptr);
    EXPECT_NE(agent->SkinView(), man);
    EXPECT_EQ(agent->GetTransform()->ChildCount(), 1);
    ASSERT_TRUE(agent->Animator);
    EXPECT_EQ(agent->Animator->GetSceneObject(), agent->SkinView());
    EXPECT_EQ(agent->Animator->RuntimeAnimatorController(), Controller("Female"));
    EXPECT_EQ(agent->Animator->GetInteger(AgentActor::QueueIdleId), -1) << "a new controller starts from its defaults";
}

TEST_F(AgentActorTest, ALookThatCannotLoadFailsItsTaskAndTheLookBeforeItStays) {
    AgentActor* agent = Create();
    agent->Init({-4, 0, -3});
    auto first = agent->SetSkin(ManView);
    Finish(first);
    first.Result();
    Engine::SceneObject* man = agent->SkinView();
    Engine::Animator* manAnimator = agent->Animator.Get();

    auto failed = agent->SetSkin(MissingView);
    Finish(failed);
    // The failure travels in the task: waiting for it raises nothing, and the exception comes out
    // when the result is taken.
    EXPECT_ANY_THROW(failed.Result());
    // Had the failed load marked the old look for destruction, it would be gone after this frame.
    // The same view, animator and single child show that a look is replaced only once its
    // successor is there.
    host.RunFrames(1, Frame);
    EXPECT_EQ(agent->SkinView(), man);
    EXPECT_EQ(agent->Animator.Get(), manAnimator);
    EXPECT_EQ(agent->GetTransform()->ChildCount(), 1);

    // The cache is not left busy: a later look still loads.
    auto again = agent->SetSkin(GirlView);
    Finish(again);
    again.Result();
    EXPECT_EQ(agent->Animator->RuntimeAnimatorController(), Controller("Female"));
}

TEST_F(AgentActorTest, ALookLoadedOnTheWayKeepsTheAgentMovingAndOneLoadedAfterArrivalLeavesItIdle) {
    AgentActor* agent = Spawn({-9, 0, -4});
    agent->Move({-7, 0, -4}, nullptr);
    // Started in mid-walk. Two units at a speed of 3 take about 0.7 s, so the load has to finish
    // within some 35 frames for the agent to be still moving below.
    auto onTheWay = agent->SetSkin(ManView);
    Finish(onTheWay);
    onTheWay.Result();
    EXPECT_TRUE(agent->IsMoving);
    ASSERT_TRUE(host.RunUntil([&] { return !agent->IsMoving; }, 400, Frame));
    // The second load starts after the arrival, and swapping the look must not set the agent
    // walking again.
    auto arrived = agent->SetSkin(GirlView);
    Finish(arrived);
    arrived.Result();
    EXPECT_FALSE(agent->IsMoving);
}

}  // namespace
}  // namespace Geartide
