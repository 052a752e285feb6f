/*
 * Covers the life of a single tween: start, delay, loops, pause, reversal, completion and kill,
 * with its callbacks and awaits. The fixture boots a host and offers a linear tween on one float;
 * tests step the host frame by frame and compare the float with values worked out by hand. Tweens
 * advance when the host runs a frame, except manual and grouped ones, which wait for their owner.
 * Handles merely refer to tweens, so a dropped handle leaves its tween running and a kept one can
 * still be asked after the end. The last test handles hosts itself to show that tween state ends
 * with its host.
 */
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Async/Task.h"
#include "Engine/Async/Tasks.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Testing/TestHost.h"
#include "Engine/Time/Time.h"
#include "Engine/Tweening/TransformTweens.h"
#include "Engine/Tweening/TweenGroup.h"
#include "Engine/Tweening/Tweens.h"

namespace {

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::FloatEq;
using ::testing::Pointwise;
using ::testing::UnorderedElementsAre;

class Tweening : public ::testing::Test {
protected:
    Tweening() { host.BootEmpty(); }

    TestHost host;

    // A linear tween of value from its current value to end.
    Tween Linear(float end, float duration) {
        // The ease is set explicitly because the default one would make the expected values
        // uneven.
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration).SetEase(Ease::Linear);
    }

    // The value after each of `frames` frames of `delta` seconds.
    std::vector<float> Trace(int frames, float delta = 0.25f) {
        // Runs the host as it samples, so two calls in a row continue one timeline.
        std::vector<float> out;
        for (int i = 0; i < frames; ++i) {
            host.RunFrame(delta);
            out.push_back(value);
        }
        return out;
    }

    float value = 0;
};

TEST_F(Tweening, AValueTweenStartsOnTheNextFrameFromTheValueItFindsThen) {
    Tween t = Linear(1, 1);
    value = 0.5f;  // changed before the tween starts: the tween starts from here
    // From 0.5 to 1 in one second is 0.125 a frame: 0.625, 0.75, 0.875. Had the start been read at
    // creation, the first value would be 0.25.
    EXPECT_THAT(Trace(3), Pointwise(FloatEq(), {0.625f, 0.75f, 0.875f}));
    EXPECT_TRUE(t.IsActive());
    EXPECT_THAT(Trace(2), Pointwise(FloatEq(), {1.0f, 1.0f}));
    EXPECT_FALSE(t.IsActive());  // killed once complete
}

// The frame's time has passed by the time its callbacks and resumed tasks run: a tween started
// there counts from then, and ends with a delay of its length started beside it.
TEST_F(Tweening, ATweenStartedDuringAFrameMovesFromTheNextFrameAndEndsWithADelayOfItsLength) {
    struct Case {
        const char* from;
        bool fromTask;
    };
    for (const Case& c : {Case{"a resumed task", true}, Case{"a frame callback", false}}) {
        SCOPED_TRACE(c.from);
        value = 0;
        std::vector<std::string> ends;
        // A coroutine lambda reads its captures from the closure object, so start and later must
        // live until the coroutines finish; both last for the whole iteration.
        auto start = [&]() -> Task<void> {
            Linear(1, 0.5f).OnComplete([&] { ends.push_back("tween at " + std::to_string(value)); });
            co_await Tasks::Delay(500);
            ends.push_back("delay");
        };
        auto later = [&]() -> Task<void> {
            // Waiting one frame makes start run from a task resumed inside a frame instead of from
            // the test body.
            co_await Tasks::NextFrame();
            co_await start();
        };
        std::optional<Host::RunnerId> runner;
        std::optional<Task<void>> run;
        if (c.fromTask) {
            run = later();
        } else {
            runner = host.AddRunner(FramePhase::Update, [&] {
                // The runner is called each frame; the check on run lets it start the work just
                // once.
                if (!run) run = start();
            });
        }
        // The first frame creates the tween without moving it, and the second brings it halfway.
        EXPECT_THAT(Trace(2), Pointwise(FloatEq(), {0.0f, 0.5f}));
        EXPECT_TRUE(ends.empty());
        host.RunFrame(0.25f);
        EXPECT_THAT(ends, UnorderedElementsAre("tween at 1.000000", "delay")) << "in the same frame";
        // The runner refers to locals of this iteration, so it must go before they do.
        if (runner) host.RemoveRunner(*runner);
        run->Forget();
    }
}

TEST_F(Tweening, TheDefaultEaseIsOutQuadUntilChangedAndUnsetFollowsIt) {
    EXPECT_EQ(Tweens::DefaultEase(), Ease::OutQuad);
    Tween first = Tweens::To([this] { return value; }, [this](float v) { value = v; }, 1, 1);
    host.RunFrames(2, 0.25f);
    EXPECT_FLOAT_EQ(value, 0.75f);
    // Otherwise this tween would go on writing the same float as the next one.
    first.Kill();

    Tweens::SetDefaultEase(Ease::Linear);
    value = 0;
    // Unset undoes InQuad and falls back to the default, now linear: halfway gives 0.5, where
    // InQuad would give 0.25.
    Tweens::To([this] { return value; }, [this](float v) { value = v; }, 1, 1).SetEase(Ease::InQuad).SetEase(Ease::Unset);
    host.RunFrames(2, 0.25f);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(Tweening, DelayHoldsTheStartAndTheStartValueIsReadAfterIt) {
    std::vector<std::string> calls;
    // The callback runs after the start value is read but before the first write, so it sees 0.5
    // and not 0.625.
    Linear(1, 1).SetDelay(0.5f).OnStart([&] { calls.push_back("start at " + std::to_string(value)); });
    host.RunFrame(0.25f);
    value = 0.5f;
    EXPECT_TRUE(calls.empty());
    host.RunFrames(2, 0.25f);  // 0.25 s past the delay
    EXPECT_THAT(calls, ElementsAre("start at 0.500000"));
    // A quarter of the way from 0.5 to 1: 0.5 + 0.5 * 0.25.
    EXPECT_FLOAT_EQ(value, 0.625f);
}

TEST_F(Tweening, LoopsOfEachKind) {
    struct Case {
        const char* what;
        LoopType type;
        int loops;
        std::vector<float> trace;  // frames of 0.25 s over a 0.5 s tween from 0 to 1
        bool activeAfter;
    };
    // A loop takes two frames. On the boundary Restart already shows the next loop's 0, though its
    // last loop stays at 1. Incremental adds each loop's end to the next, so after 2.5 loops it
    // stands at 2.5 with its third loop still running.
    const Case cases[] = {
        {"restart", LoopType::Restart, 2, {0.5f, 0.0f, 0.5f, 1.0f, 1.0f}, false},
        {"yoyo", LoopType::Yoyo, 2, {0.5f, 1.0f, 0.5f, 0.0f, 0.0f}, false},
        {"incremental", LoopType::Incremental, 3, {0.5f, 1.0f, 1.5f, 2.0f, 2.5f}, true},
        {"endless yoyo", LoopType::Yoyo, -1, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        value = 0;
        int steps = 0;
        Tween t = Linear(1, 0.5f).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; });
        EXPECT_THAT(Trace(5), Pointwise(FloatEq(), c.trace));
        EXPECT_EQ(t.IsActive(), c.activeAfter);
        EXPECT_EQ(steps, 2);  // the loops ended within the five frames
        // Two cases are still running here, and their callback refers to steps, which ends with
        // this iteration.
        t.Kill();
    }
}

TEST_F(Tweening, TimeScaleSpeedsOneTweenAndBackwardsRunsItToItsStart) {
    Tween fast = Linear(1, 1).SetTimeScale(2);
    host.RunFrame(0.25f);
    EXPECT_FLOAT_EQ(value, 0.5f);

    fast.Kill();
    value = 0;
    bool rewound = false;
    Tween t = Linear(1, 1).SetAutoKill(false).OnRewind([&] { rewound = true; });
    // One frame more than the tween needs. The surplus is not stored: the first frame backwards
    // gives 0.75, not 1.
    host.RunFrames(5, 0.25f);
    EXPECT_TRUE(t.IsComplete());
    EXPECT_TRUE(t.IsActive());  // kept: auto-kill is off
    t.PlayBackwards();
    EXPECT_THAT(Trace(4), Pointwise(FloatEq(), {0.75f, 0.5f, 0.25f, 0.0f}));
    EXPECT_TRUE(rewound);
    EXPECT_FALSE(t.IsPlaying());
}

// Rewind writes the start value at once, without a frame, and leaves the tween paused. Restart
// waits out the 0.5 s delay again, which accounts for the two zeros before the value climbs.
TEST_F(Tweening, RewindShowsTheStartAndRestartPlaysAgainWithTheDelay) {
    Tween t = Linear(1, 1).SetDelay(0.5f).SetAutoKill(false);
    host.RunFrames(6, 0.25f);
    EXPECT_FLOAT_EQ(value, 1.0f);
    t.Rewind();
    EXPECT_FLOAT_EQ(value, 0.0f);
    host.RunFrame(0.25f);
    EXPECT_FLOAT_EQ(value, 0.0f);  // paused
    t.Restart();
    EXPECT_THAT(Trace(6), Pointwise(FloatEq(), {0.0f, 0.0f, 0.25f, 0.5f, 0.75f, 1.0f}));
}

TEST_F(Tweening, PauseHoldsAndPlayGoesOn) {
    Tween t = Linear(1, 1);
    host.RunFrame(0.25f);
    t.Pause();
    // A whole second passes while paused, and none of it counts afterwards.
    host.RunFrames(4, 0.25f);
    EXPECT_FLOAT_EQ(value, 0.25f);
    t.Play();
    host.RunFrame(0.25f);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(Tweening, KillWithOrWithoutCompleting) {
    struct Case {
        bool complete;
        float value;
        std::vector<std::string> calls;
    };
    // A plain kill keeps the value where it was and calls only the kill callback. Completing first
    // jumps to the end and reports step, complete and kill in that order.
    const Case cases[] = {
        {false, 0.25f, {"kill"}},
        {true, 1.0f, {"step", "complete", "kill"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.complete);
        value = 0;
        std::vector<std::string> calls;
        Tween t = Linear(1, 1)
                      .OnStepComplete([&] { calls.push_back("step"); })
                      .OnComplete([&] { calls.push_back("complete"); })
                      .OnKill([&] { calls.push_back("kill"); });
        host.RunFrame(0.25f);
        t.Kill(c.complete);
        // One more frame shows that a killed tween no longer writes.
        host.RunFrame(0.25f);
        EXPECT_FLOAT_EQ(value, c.value);
        EXPECT_EQ(calls, c.calls);
        EXPECT_FALSE(t.IsActive());
    }
}

// No frame runs here, so kills must also reach tweens that have not started. The calls return how
// many tweens they ended. The id matches both with and without a target, and without the complete
// flag other keeps its 0.
TEST_F(Tweening, KillByTargetOrIdTouchesOnlyThoseTweens) {
    SceneObject* a = SceneObject::Create("a");
    SceneObject* b = SceneObject::Create("b");
    float other = 0;
    Tween onA = Linear(1, 1).SetTarget(a);
    Tween onB = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1, 1).SetTarget(b).SetId("b-move");
    Tween byId = Tweens::To([] { return 0.0f; }, [](float) {}, 1, 1).SetId("b-move");

    EXPECT_EQ(Tweens::Kill(*a, /*complete=*/true), 1);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_FALSE(onA.IsActive());
    EXPECT_TRUE(onB.IsActive());

    EXPECT_EQ(Tweens::KillById("b-move"), 2);
    EXPECT_FALSE(onB.IsActive());
    EXPECT_FALSE(byId.IsActive());
    EXPECT_FLOAT_EQ(other, 0.0f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(Tweening, ADestroyedTargetKillsItsTweenBeforeItWritesAgain) {
    SceneObject* obj = SceneObject::Create("moved");
    Transform* transform = obj->GetTransform();
    bool killed = false;
    // The test sets no target: Move itself ties the tween to the object, or the kill would not
    // happen.
    Tween t = TransformTweens::Move(*transform, {10, 0, 0}, 1).OnKill([&] { killed = true; });
    host.RunFrame(0.25f);
    // Destruction is deferred to the end of the next frame; a write after that would go through a
    // dead transform pointer.
    Object::Destroy(obj);
    host.RunFrame(0.25f);  // destroyed at this frame's end
    host.RunFrame(0.25f);
    EXPECT_TRUE(killed);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(Tweening, UnscaledTweensGoOnAtTimeScaleZeroAndScaledOnesStop) {
    float unscaled = 0;
    Linear(1, 1);
    Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1, 1)
        .SetEase(Ease::Linear)
        .SetUpdate(TweenUpdateMode::Unscaled);
    // Scaled time stands still from here, while unscaled time still moves 0.25 s a frame.
    Time::SetTimeScale(0);
    host.RunFrames(2, 0.25f);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
}

TEST_F(Tweening, ManualTweensMoveOnlyWhenTheirOwnerStepsThem) {
    Tween t = Linear(1, 1).SetUpdate(TweenUpdateMode::Manual);
    host.RunFrames(3, 0.25f);
    EXPECT_FLOAT_EQ(value, 0.0f);
    t.ManualUpdate(0.5f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    // Stepping by hand is refused for a tween that the host updates.
    EXPECT_THROW(Linear(1, 1).ManualUpdate(0.1f), std::logic_error);

    float grouped = 0;
    TweenGroup group;
    group.Add(t);
    // Set to no manual mode here; joining the group is what takes it off the host's clock.
    group.Add(Tweens::To([&] { return grouped; }, [&](float v) { grouped = v; }, 1, 2).SetEase(Ease::Linear));
    host.RunFrame(1);  // the group's tweens ignore the host's clock
    EXPECT_FLOAT_EQ(grouped, 0.0f);
    // t was already half done, so 0.5 s finishes it, while the two-second tween gets to 0.5 / 2 =
    // 0.25.
    group.Update(0.5f);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_FLOAT_EQ(grouped, 0.25f);
    EXPECT_EQ(group.Count(), 1u);  // the finished one left
}

TEST_F(Tweening, AnAwaitEndsOnCompletionOrOnKill) {
    // The handle is taken by value, so the coroutine has its own copy; out is a reference and must
    // outlive the wait.
    auto await = [](Tween t, std::vector<TweenEnd>& out) -> Task<void> { out.push_back(co_await t.AwaitCompletion()); };
    std::vector<TweenEnd> ends;
    Tween completes = Linear(1, 1);
    Tween killed = Linear(1, 1);
    await(completes, ends).Forget();
    await(killed, ends).Forget();
    host.RunFrames(2, 0.25f);
    killed.Kill();
    // The kill resumes the waiting task directly, with no frame in between.
    EXPECT_THAT(ends, ElementsAre(TweenEnd::Killed));
    host.RunFrames(2, 0.25f);
    EXPECT_THAT(ends, ElementsAre(TweenEnd::Killed, TweenEnd::Completed));
    // Awaiting a tween that has already ended answers at once.
    EXPECT_EQ(completes.AwaitCompletion().Result(), TweenEnd::Completed);
    EXPECT_EQ(killed.AwaitCompletion().Result(), TweenEnd::Killed);
}

TEST_F(Tweening, AnAwaitOfTheReturnToTheStartEndsWhenPlayedBack) {
    Tween t = Linear(1, 1).SetAutoKill(false);
    host.RunFrames(4, 0.25f);
    // The wait begins while the tween is still at its end; four frames played forward take four to
    // undo, so it is pending after three.
    Task<TweenEnd> back = t.PlayBackwards().AwaitRewind();
    host.RunFrames(3, 0.25f);
    EXPECT_FALSE(back.IsCompleted());
    host.RunFrame(0.25f);
    EXPECT_EQ(back.Result(), TweenEnd::Rewound);
}

// While tweens are being stepped, a callback kills one and adds another. The new one first moves
// in the following frame: 0.25 s of 0.5 s gives 0.5, where moving in its own frame too would give
// 1.
TEST_F(Tweening, ACallbackThatKillsOrMakesTweensDuringTheStepIsSafe) {
    float second = 0;
    Tween other = Linear(5, 1);
    Tween t = Tweens::To([] { return 0.0f; }, [](float) {}, 1, 0.25f).OnComplete([&] {
        other.Kill();
        Tweens::To([&] { return second; }, [&](float v) { second = v; }, 1, 0.5f).SetEase(Ease::Linear);
    });
    host.RunFrame(0.25f);
    EXPECT_FALSE(other.IsActive());
    host.RunFrame(0.25f);
    EXPECT_FLOAT_EQ(second, 0.5f);
}

// The exception does not leave RunFrame: it ends up in the log, and the tween is removed instead
// of failing again each frame.
TEST_F(Tweening, AFailingSetterIsLoggedAndDropsItsTween) {
    Tween t = Tweens::To([] { return 0.0f; }, [](float) { throw std::runtime_error("setter broke"); }, 1, 1);
    host.RunFrame(0.25f);
    EXPECT_TRUE(host.HasLog(LogType::Exception, "setter broke"));
    EXPECT_FALSE(t.IsActive());
}

TEST(TweensOfAHost, EndWithItAndTheNextHostStartsAfresh) {
    // Declared outside the block so that the handle outlives the host and can be asked after it is
    // gone.
    Tween kept;
    {
        TestHost host;
        host.BootEmpty();
        Tweens::SetDefaultEase(Ease::Linear);
        kept = Tweens::To([] { return 0.0f; }, [](float) {}, 1, 1);
    }
    EXPECT_FALSE(kept.IsActive());
    TestHost next;
    next.BootEmpty();
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    // The linear default set under the first host must not leak into this one.
    EXPECT_EQ(Tweens::DefaultEase(), Ease::OutQuad);
}

}  // namespace
