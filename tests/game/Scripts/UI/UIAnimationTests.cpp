/*
 * Checks the timing and end states of the UI animation components on small scene trees written as
 * JSON. A test builds a tree, starts a run with DoShow or DoHide, and then steps the host by fixed
 * frames, so that a wait in seconds becomes a frame count that can be compared. Instant Show and
 * Hide calls set up a start state or cut into a run in progress. The fixtures share one host per
 * test, and the derived ones keep pointers into the last tree they built. The time scale lives
 * outside the host, so it is put back after each test.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Animation/LegacyAnimation.h"
#include "Engine/Rendering/RenderFeatures.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Testing/TestHost.h"
#include "Engine/Time/Time.h"
#include "Scripts/UI/Animations/AnimationsSet.h"
#include "Scripts/UI/Animations/AppearAnimation.h"
#include "Scripts/UI/Animations/BlurAnimation.h"
#include "Scripts/UI/Animations/BranchingAnimationsSet.h"
#include "Scripts/UI/Animations/ClipAnimation.h"
#include "Scripts/UI/Animations/ElementsGroupAnimation.h"
#include "Scripts/UI/Animations/GridElementsAnimation.h"
#include "Scripts/UI/Animations/MoveAnimation.h"
#include "Scripts/UI/Animations/NiceScaleAnimation.h"
#include "Scripts/UI/Animations/PulseAnimation.h"
#include "Scripts/UI/Animations/ScaleAnimation.h"
#include "UIFramework/Element/Image.h"
#include "UIFramework/Groups/FadeGroup.h"
#include "VFX/Scripts/VfxTypes.h"
#include "support/WindowsTestSupport.h"

namespace {

using namespace Geartide;
using nlohmann::json;

// Frames of exactly 1/64 s, so that whole-millisecond waits land on frame boundaries.
constexpr float Step = 1.0f / 64;

// Gives the show and the hide the same duration and delay and lets them differ only in their
// scale. The default duration of 0.125 s is 8 frames of 1/64 s.
json Scale(float showScale, float hideScale, float duration = 0.125f, float delay = 0) {
    return {{"type", "ScaleAnimation"},
            {"fields",
             {{"_showParams", {{"_duration", duration}, {"_delay", delay}, {"_scale", showScale}}},
              {"_hideParams", {{"_duration", duration}, {"_delay", delay}, {"_scale", hideScale}}}}}};
}

class UIAnimationTest : public ::testing::Test {
protected:
    // The component types have to be known before a test turns JSON into objects, because the JSON
    // refers to them by type name.
    void SetUp() override {
        WindowsTests::RegisterTestTypes();
        // The static initialiser runs once per process, however many tests call SetUp; the comma
        // expression only gives it a value to store.
        static const bool effects = (Geartide::RegisterVfxTypes(), true);
        (void)effects;
        host.BootEmpty();
    }
    // The time scale is global, so without this a case run at half speed would slow down the tests
    // after it.
    void TearDown() override { Engine::Time::SetTimeScale(1); }

    Engine::SceneObject* Build(const json& tree) { return Engine::Template::FromJson(tree).Instantiate(); }
    // Returns the component of the root object itself; a T that sits on a child is not looked for.
    // The result of GetComponent is dereferenced unchecked, so the JSON must really contain a T.
    template <class T>
    T& Make(const json& component, const json& children = json::array()) {
        auto* object = Build({{"name", "Animated"}, {"components", {component}}, {"children", children}});
        return *object->GetComponent<T>();
    }

    // Frames run until the condition holds (0 when it already does); -1 when it never does.
    int FramesUntil(const std::function<bool()>& condition, int maxFrames = 200) {
        // The condition is tested before each frame, so 0 means that it was met within the call
        // under test. With the default limit a run may take up to 200 frames, which is 3.125 s at
        // 1/64 s each.
        for (int frames = 0; frames <= maxFrames; ++frames) {
            if (condition()) return frames;
            host.RunFrames(1, Step);
        }
        // Callers that compare the result with a frame count fail on -1; those that ignore it rely
        // on the state they check next.
        return -1;
    }
    // One axis is enough here, because the scales these tests configure are single numbers.
    static float ScaleX(Engine::Component& component) { return component.GetTransform()->LocalScale().x; }

    Engine::TestHost host;
};

// One row of the delay table: the two delays in seconds, the time scale, and the frame in which
// the run has to start.
struct DelayCase {
    const char* name;
    // Passed to DoShow, while ownDelay goes into the component's _showParams.
    float callerDelay;
    float ownDelay;
    float timeScale;
    int frames;  // of 1/64 s until the run starts
};

class AnimationDelayTest : public UIAnimationTest, public ::testing::WithParamInterface<DelayCase> {};

// The set has no children, so the delay is all there is to measure. Summed gives 0.125 + 0.125 =
// 0.25 s, or 16 frames; at half time scale the same 0.25 s takes 32. A total of -0.5 + 0.25 is
// negative and counts as no delay.
TEST_P(AnimationDelayTest, TheCallersAndTheOwnDelayAddUpOnScaledFrameTime) {
    const auto& c = GetParam();
    Engine::Time::SetTimeScale(c.timeScale);
    auto& set = Make<AnimationsSet>({{"type", "AnimationsSet"}, {"fields", {{"_showParams", {{"_delay", c.ownDelay}}}}}});
    bool started = false;
    // Subscribed before DoShow, because a run without delay raises ShowStarted inside that call
    // and would otherwise be missed.
    auto subscription = set.ShowStarted.Subscribe([&] { started = true; });
    auto run = set.DoShow(c.callerDelay);
    EXPECT_EQ(FramesUntil([&] { return started; }), c.frames);
    // With nothing to animate, the run is over as soon as it has started, so no further frame is
    // needed.
    EXPECT_TRUE(run.IsCompletedSuccessfully());
}

// The last argument names each case after its name field, so the names must be unique and made of
// characters that GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(Delays, AnimationDelayTest,
                         ::testing::Values(DelayCase{"Caller", 0.25f, 0, 1, 16}, DelayCase{"Summed", 0.125f, 0.125f, 1, 16},
                                           DelayCase{"HalfTimeScale", 0.25f, 0, 0.5f, 32},
                                           DelayCase{"NegativeTotal", -0.5f, 0.25f, 1, 0},
                                           DelayCase{"None", 0, 0, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The three children last 0.125 s each and have delays of 0, 0.125 and 0.25 s. In parallel the
// delays overlap, and in sequence each delay begins only after the child before has finished.
TEST_F(UIAnimationTest, ParallelChildrenAreStaggeredByTheirOwnDelaysAndSequentialOnesAddThemUp) {
    const json children = json::array();
    for (bool sequential : {false, true}) {
        // A new tree per mode, so that nothing of the parallel run carries over into the
        // sequential one.
        auto* root = Build({{"name", "Set"},
                            {"components",
                             {{{"type", "AnimationsSet"},
                               {"fields",
                                {{"_showParams", {{"_sequential", sequential}}},
                                 {"_animations",
                                  {{{"ref", "A"}, {"component", "ScaleAnimation"}},
                                   {{"ref", "B"}, {"component", "ScaleAnimation"}},
                                   {{"ref", "C"}, {"component", "ScaleAnimation"}}}}}}}}},
                            {"children",
                             {{{"name", "A"}, {"components", {Scale(1, 0, 0.125f, 0)}}},
                              {{"name", "B"}, {"components", {Scale(1, 0, 0.125f, 0.125f)}}},
                              {{"name", "C"}, {"components", {Scale(1, 0, 0.125f, 0.25f)}}}}}});
        auto& set = *root->GetComponent<AnimationsSet>();
        // Puts the children at 0 first; an untouched object already has scale 1, and the final
        // check would then prove nothing.
        set.Hide();
        auto run = set.DoShow(0);
        // Parallel: the last child starts at 0.25 s and ends at 0.375 s. Sequential: 0.125 + 0.25 + 0.375.
        const int expected = sequential ? 48 : 24;
        // 24 frames are 0.375 s and 48 are 0.75 s; one frame either way is allowed for the
        // hand-over between waits.
        EXPECT_NEAR(FramesUntil([&] { return run.IsCompleted(); }), expected, 1) << "sequential " << sequential;
        for (const char* child : {"A", "B", "C"})
            EXPECT_FLOAT_EQ(ScaleX(*root->GetTransform()->Find(child)), 1);
    }
}

// The hide's delay of 0.25 s is 16 frames. Show acts on the child at once but does not cancel the
// waiting run, which takes the child to 0 when its time comes.
TEST_F(UIAnimationTest, ShowOnASetWaitingToHideShowsAtOnceAndTheWaitingRunStillHides) {
    auto* root = Build({{"name", "Set"},
                        {"components",
                         {{{"type", "AnimationsSet"},
                           {"fields",
                            {{"_hideParams", {{"_delay", 0.25f}}},
                             {"_animations", {{{"ref", "A"}, {"component", "ScaleAnimation"}}}}}}}}},
                        {"children", {{{"name", "A"}, {"components", {Scale(1, 0)}}}}}});
    auto& set = *root->GetComponent<AnimationsSet>();
    auto& child = *root->GetTransform()->Find("A");
    // 0.5 is neither the show scale nor the hide scale, so the 1 expected below can come only from
    // Show.
    child.SetLocalScale(glm::vec3(0.5f));
    auto hide = set.DoHide(0);
    set.Show();
    EXPECT_FLOAT_EQ(child.LocalScale().x, 1);
    // 15 frames are 0.234 s, the last frame still inside the delay.
    host.RunFrames(15, Step);
    EXPECT_FLOAT_EQ(child.LocalScale().x, 1);
    FramesUntil([&] { return hide.IsCompleted(); });
    EXPECT_FLOAT_EQ(child.LocalScale().x, 0);
}

TEST_F(UIAnimationTest, AScaleHiddenDuringItsDelayedShowStaysHiddenAndTheShowsAwaitEnds) {
    auto& scale = Make<ScaleAnimation>(Scale(1, 0.25f, 0.125f, 0.25f));
    scale.Hide();
    auto show = scale.DoShow(0.25f);
    host.RunFrames(4, Step);
    scale.Hide();
    // No frame runs between Hide and this check: the await has to end inside the Hide call.
    EXPECT_TRUE(show.IsCompletedSuccessfully());
    // One second is longer than both delays of 0.25 s and the duration of 0.125 s together, so a
    // show that was still alive would have moved the scale by then.
    host.RunFrames(64, Step);
    EXPECT_FLOAT_EQ(ScaleX(scale), 0.25f);
}

// The show takes 1 s and the object goes after 4 frames. Whoever awaits it must see a normal
// completion, not a cancellation or an error, and must not wait forever.
TEST_F(UIAnimationTest, DestroyingAScaleWhileItsShowIsAwaitedEndsTheAwaitNormally) {
    auto& scale = Make<ScaleAnimation>(Scale(1, 0, 1));
    auto show = scale.DoShow(0);
    host.RunFrames(4, Step);
    Engine::SceneObject::Destroy(scale.GetSceneObject());
    // The check comes a frame after Destroy, not directly behind it, so the await may take until
    // then to end.
    host.RunFrames(1, Step);
    EXPECT_TRUE(show.IsCompletedSuccessfully());
}

// Offsets are added to a remembered base position. With the base (10, 20, 0) the hide ends at (10,
// -80, 0) and the show, whose offset is zero, at the base itself.
TEST_F(UIAnimationTest, AMoveMeasuresFromThePositionOfItsFirstUseAndAnInstantShowDoesNotStopARunningHide) {
    auto& move = Make<MoveAnimation>({{"type", "MoveAnimation"},
                                      {"fields",
                                       {{"_showParams", {{"_offset", {0, 0, 0}}, {"_duration", 0.25f}}},
                                        {"_hideParams", {{"_offset", {0, -100, 0}}, {"_duration", 0.25f}}}}}});
    auto& transform = *move.GetTransform();
    // Has to come before the first DoHide, since that is the use at which the base is taken.
    transform.SetLocalPosition({10, 20, 0});
    auto hide = move.DoHide(0);
    host.RunFrames(8, Step);
    // 8 of the hide's 16 frames have passed. Show jumps to the base, yet the hide keeps running
    // and still writes its own end position.
    move.Show();
    EXPECT_EQ(transform.LocalPosition(), glm::vec3(10, 20, 0));
    FramesUntil([&] { return hide.IsCompleted(); });
    EXPECT_EQ(transform.LocalPosition(), glm::vec3(10, -80, 0));

    // Moved away by hand: the show still goes back to the first position.
    transform.SetLocalPosition({500, 500, 0});
    // Measured from where the object now stands, the show would end at (500, 500, 0); the expected
    // (10, 20, 0) proves that the base was kept.
    auto show = move.DoShow(0);
    FramesUntil([&] { return show.IsCompleted(); });
    EXPECT_EQ(transform.LocalPosition(), glm::vec3(10, 20, 0));
}

// Interval and duration are both 8 frames, so the elements shrink one after the other: A in frames
// 0 to 8, B in 8 to 16, C in 16 to 24. Because _disableElements is set, an element is switched off
// once it is hidden.
TEST_F(UIAnimationTest, AGroupShownDuringItsHideEndsItAtOnceWithEveryElementOnAtTheShowScale) {
    auto& group = Make<ElementsGroupAnimation>(
        {{"type", "ElementsGroupAnimation"},
         {"fields",
          {{"_disableElements", true},
           {"_showParams", {{"_scale", 1}, {"_duration", 0.125f}, {"_interval", 0.125f}}},
           {"_hideParams", {{"_scale", 0}, {"_duration", 0.125f}, {"_interval", 0.125f}}},
           {"_elements", {{{"ref", "A"}}, {{"ref", "B"}}, {{"ref", "C"}}}}}}},
        {{{"name", "A"}}, {{"name", "B"}}, {{"name", "C"}}});
    auto hide = group.DoHide(0);
    host.RunFrames(12, Step);  // A is off, B is shrinking, C has not started
    EXPECT_FALSE(group.Elements()[0]->GetSceneObject()->ActiveSelf());
    group.Show();
    // Checked without a frame in between, so Show itself must end the awaited hide.
    EXPECT_TRUE(hide.IsCompletedSuccessfully());
    // 32 frames reach well past frame 24, where the hide would have ended, so a leftover step
    // would shrink or switch off an element again.
    host.RunFrames(32, Step);
    for (const auto& element : group.Elements()) {
        EXPECT_TRUE(element->GetSceneObject()->ActiveSelf()) << element->GetSceneObject()->Name();
        EXPECT_FLOAT_EQ(element->LocalScale().x, 1);
    }
}

// Adds an object that carries a LegacyAnimation next to the ClipAnimation driving it, so that the
// tests can read the playback state directly.
class ClipAnimationTest : public UIAnimationTest {
protected:
    // Two clips of different length, 0.4 s and 0.25 s, let the tests see which of them sets the
    // length of a run. As a side effect clips is set to the new object's player, so call this
    // before reading clips.
    ClipAnimation& MakeClip(float showSpeed, float hideSpeed) {
        auto* object = Build({{"name", "Clip"},
                              {"components",
                               {{{"type", "LegacyAnimation"},
                                 {"fields", {{"clips", {{{"name", "Open"}, {"length", 0.4}}, {{"name", "Glow"}, {"length", 0.25}}}}}}},
                                {{"type", "ClipAnimation"}, {"fields", {{"_showSpeed", showSpeed}, {"_hideSpeed", hideSpeed}}}}}}});
        clips = object->GetComponent<Engine::LegacyAnimation>();
        return *object->GetComponent<ClipAnimation>();
    }
    // Null until MakeClip has run; it points to a component of the scene and is not owned here.
    Engine::LegacyAnimation* clips = nullptr;
};

// At speed 2 the 0.4 s clip would be through after 0.2 s, or 13 frames. The 26 frames expected
// below show that the wait is taken from the clip's length alone.
TEST_F(ClipAnimationTest, AShowWithoutDelayWaitsOneFrameThenPlaysForTheLongestClipWhateverTheSpeed) {
    auto& clip = MakeClip(2, 1);
    auto show = clip.DoShow(0);
    // The call itself plays nothing yet; without a delay the start still comes one frame later.
    EXPECT_EQ(clips->PlayCount(), 0);
    host.RunFrames(1, Step);
    ASSERT_EQ(clips->PlayCount(), 1);
    EXPECT_EQ(clips->Playing(), "Open");
    for (const auto& state : clips->States()) EXPECT_FLOAT_EQ(state.Speed(), 2);
    // 400 ms of frames of 15.625 ms: the 26th.
    EXPECT_EQ(FramesUntil([&] { return show.IsCompleted(); }), 26);
}

// In contrast to the show, the hide does not wait a frame: the play count is already 1 when DoHide
// returns. Its speed of 3 does not shorten the wait of 26 frames either.
TEST_F(ClipAnimationTest, AHideWithoutDelayPlaysBackwardsFromTheEndWithinTheCall) {
    auto& clip = MakeClip(1, 3);
    auto hide = clip.DoHide(0);
    ASSERT_EQ(clips->PlayCount(), 1);
    for (const auto& state : clips->States()) {
        EXPECT_FLOAT_EQ(state.Speed(), -3);
        // Played backwards, a clip has to begin at its end; from time 0 a negative speed would
        // have nothing left to play.
        EXPECT_FLOAT_EQ(state.NormalizedTime(), 1);
    }
    EXPECT_EQ(FramesUntil([&] { return hide.IsCompleted(); }), 26);
}

// Show leaves the clips at normalized time 1 and Hide at 0. The speed of 0 matters as much as the
// time, since otherwise the clips would play on from there.
TEST_F(ClipAnimationTest, InstantStatesFreezeEveryClipOnItsLastOrFirstFrame) {
    auto& clip = MakeClip(1, 1);
    for (auto [show, time] : {std::pair{true, 1.0f}, std::pair{false, 0.0f}}) {
        show ? clip.Show() : clip.Hide();
        for (const auto& state : clips->States()) {
            EXPECT_FLOAT_EQ(state.NormalizedTime(), time);
            EXPECT_FLOAT_EQ(state.Speed(), 0);
        }
    }
}

// Adds an AppearAnimation whose container, Box, holds a fade group with a single picture, so that
// both the scale and the alpha can be observed.
class AppearAnimationTest : public UIAnimationTest {
protected:
    // Sets no duration, so the timings below rest on the component's default. The target alpha of
    // 0.8 keeps a finished fade distinguishable from full opacity.
    AppearAnimation& MakeAppear(float showDelay) {
        auto* object = Build(
            {{"name", "Appear"},
             {"components",
              {{{"type", "AppearAnimation"},
                {"fields",
                 {{"_container", {{"ref", "Box"}}},
                  {"_fade", {{"ref", "Box"}, {"component", "FadeGroup"}}},
                  {"_targetAlpha", 0.8f},
                  {"_showDelay", showDelay}}}}}},
             {"children",
              {{{"name", "Box"},
                {"components",
                 {{{"type", "FadeGroup"},
                   {"fields",
                    {{"_graphicsObjects",
                      {{"_dictionary", {{{"Key", 2}, {"Value", {{{"ref", "Box/Pic"}, {"component", "Image"}}}}}}}}}}}}}},
                {"children", {{{"name", "Pic"}, {"components", {{{"type", "Image"}}}}}}}}}}});
        // Kept so that tests can read the scale and the colour without searching the tree again;
        // both belong to the scene and live as long as its objects.
        box = object->GetTransform()->Find("Box");
        picture = object->GetTransform()->Find("Box/Pic")->GetSceneObject()->GetComponent<Brannock::UI::Image>();
        return *object->GetComponent<AppearAnimation>();
    }
    Engine::Transform* box = nullptr;
    Brannock::UI::Image* picture = nullptr;
};

// The start state is scale 0.5 and alpha 0. On the way to 1 the scale has to go beyond 1 and come
// back, while the alpha rises to its target.
TEST_F(AppearAnimationTest, AShowFromHiddenOvershootsWhileFadingInOverItsDuration) {
    auto& appear = MakeAppear(0);
    appear.Hide();
    EXPECT_FLOAT_EQ(box->LocalScale().x, 0.5f);
    EXPECT_EQ(picture->Color().a, 0);
    auto show = appear.DoShow(0);
    // Updated inside the condition, which runs before each frame and once more at the end, so
    // every frame of the show is sampled.
    float largest = 0;
    const int frames = FramesUntil([&] {
        largest = std::max(largest, box->LocalScale().x);
        return show.IsCompleted();
    });
    // 0.3 s is 19.2 frames, so the run ends in frame 19 or 20.
    EXPECT_NEAR(frames, 0.3f / Step, 1);
    EXPECT_GT(largest, 1.0f);
    EXPECT_FLOAT_EQ(box->LocalScale().x, 1);
    // The alpha is compared as a number from 0 to 255, and 0.8 * 255 = 204.
    EXPECT_EQ(picture->Color().a, 204);
}

// The hide comes after 8 frames, or 0.125 s, inside the caller's delay of 0.25 s. The 64 frames
// that follow outlast both delays and the 0.3 s of the show, so a show that was not stopped would
// be seen.
TEST_F(AppearAnimationTest, HidingDuringADelayedShowStopsItBeforeItStarts) {
    auto& appear = MakeAppear(0.25f);
    appear.Hide();
    auto show = appear.DoShow(0.25f);
    host.RunFrames(8, Step);
    appear.Hide();
    EXPECT_TRUE(show.IsCompleted());
    host.RunFrames(64, Step);
    EXPECT_FLOAT_EQ(box->LocalScale().x, 0.5f);
    EXPECT_EQ(picture->Color().a, 0);
}

// The animation's own _showDelay of 0.5 s must not slow a hide down. The caller's 0.25 s are 16
// frames; with the other delay added the scale would stay at 1 until frame 48.
TEST_F(AppearAnimationTest, AHideStartsAfterTheCallersDelayOnly) {
    auto& appear = MakeAppear(0.5f);
    appear.Show();
    auto hide = appear.DoHide(0.25f);
    host.RunFrames(16, Step);
    EXPECT_FLOAT_EQ(box->LocalScale().x, 1);
    host.RunFrames(2, Step);
    EXPECT_NE(box->LocalScale().x, 1);
}

TEST_F(UIAnimationTest, ANiceScaleShowWaitsTheCallersDelayThenItsOwnBeforeMoving) {
    auto& nice = Make<NiceScaleAnimation>({{"type", "NiceScaleAnimation"},
                                           {"fields",
                                            {{"_showParams", {{"_delay", 0.2f}, {"_scale", 1}}},
                                             {"_hideParams", {{"_scale", 0.5f}}}}}});
    nice.Hide();
    auto show = nice.DoShow(0.5f);
    // The tween is made in the frame ending at 0.5 s and counts its own delay from then: it starts
    // moving in the frame ending at 0.703 s, the first past 0.7 s.
    host.RunFrames(44, Step);
    // 44 frames are 0.6875 s, still short of the 0.7 s that the two delays make together.
    EXPECT_EQ(nice.GetTransform()->LocalScale(), glm::vec3(0.5f));
    host.RunFrames(1, Step);
    EXPECT_NE(nice.GetTransform()->LocalScale().y, 0.5f);
    FramesUntil([&] { return show.IsCompleted(); });
    EXPECT_EQ(nice.GetTransform()->LocalScale(), glm::vec3(1));
}

// 6 frames are about 0.09 s into the show. Hide has to end the await within its call, and the 30
// frames after it make sure that no leftover tween moves the scale again.
TEST_F(UIAnimationTest, ANiceScaleHiddenDuringItsShowStaysAtTheHideScale) {
    auto& nice = Make<NiceScaleAnimation>(
        {{"type", "NiceScaleAnimation"}, {"fields", {{"_showParams", {{"_scale", 1}}}, {"_hideParams", {{"_scale", 0.5f}}}}}});
    nice.Hide();
    auto show = nice.DoShow(0);
    host.RunFrames(6, Step);
    nice.Hide();
    EXPECT_TRUE(show.IsCompleted());
    host.RunFrames(30, Step);
    EXPECT_EQ(nice.GetTransform()->LocalScale(), glm::vec3(0.5f));
}

// The two children have different scales, 1 and 0 for In and 2 and 0.5 for Out, so each value read
// below tells which child was written and by which state.
TEST_F(UIAnimationTest, ABranchingSetLeavesInstantStatesAloneAndShowsFromItsAppearsHiddenState) {
    auto* root = Build({{"name", "Branching"},
                        {"components",
                         {{{"type", "BranchingAnimationsSet"},
                           {"fields",
                            {{"_appearAnimation", {{"ref", "In"}, {"component", "ScaleAnimation"}}},
                             {"_disappearAnimation", {{"ref", "Out"}, {"component", "ScaleAnimation"}}}}}}}},
                        {"children",
                         {{{"name", "In"}, {"components", {Scale(1, 0)}}}, {{"name", "Out"}, {"components", {Scale(2, 0.5f)}}}}}});
    auto& branching = *root->GetComponent<BranchingAnimationsSet>();
    auto& in = *root->GetTransform()->Find("In");
    auto& out = *root->GetTransform()->Find("Out");
    // A value that neither state of In uses, so any write by Show or Hide of the set would be
    // noticed.
    in.SetLocalScale(glm::vec3(0.75f));
    branching.Show();
    branching.Hide();
    EXPECT_FLOAT_EQ(in.LocalScale().x, 0.75f);

    auto show = branching.DoShow(0);
    // DoShow puts the appear animation into its hidden state within the call, before a frame has
    // run, so that the growth starts from 0 and not from 0.75.
    EXPECT_FLOAT_EQ(in.LocalScale().x, 0);
    auto hide = branching.DoHide(0);
    // DoHide likewise begins from the show scale of the disappear animation. It is started while
    // the show still runs, and both have to finish.
    EXPECT_FLOAT_EQ(out.LocalScale().x, 2);
    FramesUntil([&] { return show.IsCompleted() && hide.IsCompleted(); });
    EXPECT_FLOAT_EQ(in.LocalScale().x, 1);
    EXPECT_FLOAT_EQ(out.LocalScale().x, 0.5f);
}

// Cells at the given heights, in list order.
json Grid(const std::vector<float>& heights, const json& params = json::object()) {
    // The cells and the references to them are filled in the same loop, so index i means the same
    // cell in the heights, in the scene and in the animation's element list.
    json cells = json::array();
    json refs = json::array();
    for (size_t i = 0; i < heights.size(); ++i) {
        const std::string name = "Cell" + std::to_string(i);
        // The index becomes x and the given height becomes y.
        cells.push_back({{"name", name}, {"position", {static_cast<float>(i), heights[i], 0}}});
        refs.push_back({{"ref", name}, {"component", "Transform"}});
    }
    return {{"name", "Grid"},
            {"components", {{{"type", "GridElementsAnimation"}, {"fields", {{"_animationParams", params}, {"_elements", refs}}}}}},
            {"children", cells}};
}

// One layout with the start time expected for each cell; heights and starts must have the same
// length.
struct GridCase {
    const char* name;
    std::vector<float> heights;
    std::vector<float> starts;  // seconds
};

class GridStartTest : public UIAnimationTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridStartTest, RowsStartAnIntervalApartAndCellsOfARowAnotherApart) {
    const auto& c = GetParam();
    auto& grid = *Build(Grid(c.heights))->GetComponent<GridElementsAnimation>();
    auto run = grid.DoShow(0);
    // -1 marks a cell that has not started; one that never does keeps it and fails the comparison.
    std::vector<float> starts(c.heights.size(), -1);
    const float step = 0.01f;
    // 100 frames of 0.01 s make one second, enough for the last start at 0.40 s and the 0.3 s that
    // a cell takes.
    for (int frame = 1; frame <= 100; ++frame) {
        host.RunFrames(1, step);
        // A hidden cell has scale 0.5, so the first frame above that is taken as its start. It is
        // seen up to one frame late, hence the tolerance of just over 0.01 s below.
        for (size_t i = 0; i < starts.size(); ++i)
            if (starts[i] < 0 && grid.Elements()[i]->GetTransform()->LocalScale().x > 0.5f) starts[i] = frame * step;
    }
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    for (size_t i = 0; i < starts.size(); ++i) EXPECT_NEAR(starts[i], c.starts[i], 0.011f) << "cell " << i;
}

INSTANTIATE_TEST_SUITE_P(Grids, GridStartTest,
                         ::testing::Values(GridCase{"TwoRowsOfThree", {0, 0, 0, -1, -1, -1}, {0.13f, 0.20f, 0.27f, 0.26f, 0.33f, 0.40f}},
                                           GridCase{"AHigherCellJoinsTheRowBefore", {0, -1, 0.5f}, {0.13f, 0.26f, 0.33f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UIAnimationTest, AGridHidesAtItsHideSpeedAndTheNextShowPlaysAtNormalSpeed) {
    // One row: the last cell starts at 0.27 s and takes 0.3 s.
    auto& grid = *Build(Grid({0, 0, 0}, {{"_hideSpeed", 2}}))->GetComponent<GridElementsAnimation>();
    // Turns the frame count into seconds; a run that never ends gives a negative time and fails
    // the comparison.
    const auto duration = [&](Engine::Task<void> run) { return FramesUntil([&] { return run.IsCompleted(); }) * Step; };
    EXPECT_NEAR(duration(grid.DoShow(0)), 0.57f, 2 * Step);
    // Speed 2 halves the whole run, intervals included: 0.57 / 2 = 0.285 s.
    EXPECT_NEAR(duration(grid.DoHide(0)), 0.285f, 2 * Step);
    for (const auto& cell : grid.Elements()) EXPECT_FLOAT_EQ(cell->GetTransform()->LocalScale().x, 0.5f);
    // A hide speed that was still in force would make this second show last 0.285 s again.
    EXPECT_NEAR(duration(grid.DoShow(0)), 0.57f, 2 * Step);
    for (const auto& cell : grid.Elements()) EXPECT_FLOAT_EQ(cell->GetTransform()->LocalScale().x, 1);
}

// An instant state ends a run without letting it play out, and whoever awaits that run must still
// be released. This is tried in both directions, as a show cut off by Hide and as a hide cut off
// by Show.
TEST_F(UIAnimationTest, AGridRunOvertakenByAnInstantStateStillEnds) {
    auto& grid = *Build(Grid({0, 0}))->GetComponent<GridElementsAnimation>();
    auto show = grid.DoShow(0);
    // 10 frames are 0.156 s, just after the first cell starts at 0.13 s, so the show is really
    // under way.
    host.RunFrames(10, Step);
    grid.Hide();
    // The interrupted run need not end inside the Hide call; two frames are allowed for it.
    host.RunFrames(2, Step);
    EXPECT_TRUE(show.IsCompleted());
    auto hide = grid.DoHide(0);  // already at its start
    EXPECT_TRUE(hide.IsCompleted());
    // Brings the grid back to its shown state, since from the hidden one the next hide would again
    // be over at once.
    grid.Show();
    hide = grid.DoHide(0);
    host.RunFrames(5, Step);
    grid.Show();
    host.RunFrames(2, Step);
    EXPECT_TRUE(hide.IsCompleted());
}

// The BasicElementAnimation is given no fields, so the JSON does not tell it which child is its
// content or which group to fade.
TEST_F(UIAnimationTest, AGridCellWithNamedPartsFadesItsGroupAndScalesOnlyItsContent) {
    auto* root = Build(
        {{"name", "Grid"},
         {"components",
          {{{"type", "GridElementsAnimation"},
            {"fields", {{"_elements", {{{"ref", "Cell"}, {"component", "BasicElementAnimation"}}}}}}}}},
         {"children",
          {{{"name", "Cell"},
            {"components", {{{"type", "BasicElementAnimation"}}}},
            {"children",
             {{{"name", "Content"},
               {"components",
                {{{"type", "FadeGroup"},
                  {"fields",
                   {{"_graphicsObjects",
                     {{"_dictionary",
                       {{{"Key", 2}, {"Value", {{{"ref", "Cell/Content/Pic"}, {"component", "Image"}}}}}}}}}}}}}},
               {"children", {{{"name", "Pic"}, {"components", {{{"type", "Image"}}}}}}}}}}}}}});
    auto& grid = *root->GetComponent<GridElementsAnimation>();
    auto& cell = *root->GetTransform()->Find("Cell");
    auto& content = *root->GetTransform()->Find("Cell/Content");
    auto* picture = content.Find("Pic")->GetSceneObject()->GetComponent<Brannock::UI::Image>();
    grid.Hide();
    EXPECT_EQ(picture->Color().a, 0);
    EXPECT_FLOAT_EQ(content.LocalScale().x, 0.5f);
    grid.Show();
    EXPECT_EQ(picture->Color().a, 255);
    EXPECT_FLOAT_EQ(content.LocalScale().x, 1);
    // The cell's own scale stays at 1 in both states; the scaling goes to Content alone.
    EXPECT_FLOAT_EQ(cell.LocalScale().x, 1);
    grid.Hide();
    EXPECT_EQ(picture->Color().a, 0);
    EXPECT_FLOAT_EQ(cell.LocalScale().x, 1);
}

// The delay of 0.25 s is 16 frames. Two objects with equal settings, apart from _autoPlay, run in
// the same host, so the idle one serves as the control.
TEST_F(UIAnimationTest, AnAutoPlayedPulseRunsWhileItsObjectIsOnAndRestartsFromItsDelay) {
    const json fields = {{"_scale", 2}, {"_interval", 0.125f}, {"_animationParams", {{"_duration", 0.125f}, {"_delay", 0.25f}}}};
    json autoPlayed = fields;
    autoPlayed["_autoPlay"] = true;
    auto& pulse = Make<PulseAnimation>({{"type", "PulseAnimation"}, {"fields", autoPlayed}});
    auto& idle = Make<PulseAnimation>({{"type", "PulseAnimation"}, {"fields", fields}});
    // Steps the whole host, so the other object advances too even though only the given one is
    // sampled.
    auto largestOver = [&](int frames, PulseAnimation& animation) {
        float largest = 0;
        for (int i = 0; i < frames; ++i) {
            host.RunFrames(1, Step);
            largest = std::max(largest, ScaleX(animation));
        }
        return largest;
    };
    // Nothing during the start delay; then pulses, out and back, again and again.
    EXPECT_FLOAT_EQ(largestOver(15, pulse), 1);
    // The peak is 2, but the limit is 1.9 because a frame need not fall exactly on it.
    EXPECT_GT(largestOver(64, pulse), 1.9f);
    EXPECT_GT(largestOver(32, pulse), 1.9f);
    EXPECT_FLOAT_EQ(largestOver(111, idle), 1);  // not auto-played: nothing until Play

    // Switching the object off in the middle of its pulses has to put the scale back to 1 at once,
    // without a frame.
    pulse.GetSceneObject()->SetActive(false);
    EXPECT_FLOAT_EQ(ScaleX(pulse), 1);
    pulse.GetSceneObject()->SetActive(true);
    // The 15 quiet frames after switching on again show that the 16-frame delay is counted anew.
    EXPECT_FLOAT_EQ(largestOver(15, pulse), 1);
    EXPECT_GT(largestOver(32, pulse), 1.9f);

    // This run pulses and is over within 20 frames; the 40 frames after it stay at 1, whereas the
    // auto-played object keeps repeating.
    idle.Play(0.0f, 1);
    EXPECT_GT(largestOver(20, idle), 1.9f);
    EXPECT_FLOAT_EQ(largestOver(40, idle), 1);
}

// The toggler must exist and have started before the blur is shown, as it is what lists the
// feature, here switched off by default. The caller's 0.5 s are 32 frames, so the feature is off
// after 31 and on after 32.
TEST_F(UIAnimationTest, ABlurWaitsOnlyTheCallersDelayThenSwitchesItsFeatureOnAndFadesIn) {
    Build({{"name", "Toggler"},
           {"components",
            {{{"type", "RenderFeatureToggler"},
              {"fields", {{"_renderFeatures", {{{"Feature", "KawaseBlurPopup"}, {"DefaultValue", false}}}}}}}}}});
    auto* object = Build({{"name", "Blur"},
                          {"components",
                           {{{"type", "Image"}},
                            {{"type", "Blur"}, {"fields", {{"_image", {{"ref", ""}, {"component", "Image"}}}}}},
                            {{"type", "BlurAnimation"}, {"fields", {{"_feature", 2}, {"_showDuration", 0.25f}}}}}}});
    host.RunFrames(1, Step);  // the toggler starts
    auto& blur = *object->GetComponent<BlurAnimation>();
    auto& image = *object->GetComponent<Brannock::UI::Image>();
    blur.Hide();
    // A function rather than a value, because the state has to be read again at each check.
    const auto on = [] { return Engine::RenderFeatures::IsEnabled("KawaseBlurPopup"); };
    auto show = blur.DoShow(0.5f);
    host.RunFrames(31, Step);
    EXPECT_FALSE(on());
    host.RunFrames(1, Step);
    EXPECT_TRUE(on());
    // An alpha below 40 of 255 shows that the fade has only just begun when the feature comes on.
    EXPECT_LT(image.Color().a, 40);
    FramesUntil([&] { return show.IsCompleted(); });
    EXPECT_EQ(image.Color().a, 255);

    auto hide = blur.DoHide(0);
    // The feature stays on for the whole hide and goes off at its end, so the blur does not vanish
    // while the image is still fading out.
    EXPECT_TRUE(on());
    FramesUntil([&] { return hide.IsCompleted(); });
    EXPECT_FALSE(on());
    EXPECT_EQ(image.Color().a, 0);

    // A feature the toggler does not list switches nothing.
    object->GetComponent<Blur>()->Show(Blur::Feature::GrabScreenFeature);
    // An unlisted feature leads to a warning in the log, and the call returns normally.
    EXPECT_TRUE(host.HasLog(Engine::LogType::Warning, "Feature GrabScreenFeature not found!"));
    EXPECT_FALSE(Engine::RenderFeatures::IsEnabled("GrabScreenFeature"));
}

}  // namespace
