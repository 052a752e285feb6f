/*
 * Plays sequences on a test host and checks when their items run and what values they leave. A
 * helper builds linear tweens that write fixture floats and log their start and end with the
 * scaled time. Tests then step the host by 0.25 s and compare the log, or the value after each
 * frame, with a timeline worked out by hand. Building comes before the first frame, since a
 * sequence that has started takes no more items.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Testing/TestHost.h"
#include "Engine/Time/Time.h"
#include "Engine/Tweening/Tweens.h"

namespace {

using namespace Engine;
using ::testing::ElementsAre;

// Sequences of linear tweens that log when each item starts and ends, stepped 0.25 s a frame.
class Sequences : public ::testing::Test {
protected:
    Sequences() { host.BootEmpty(); }

    // The getter and setter hold target by reference, so it must outlive the tween; the tests pass
    // fixture members.
    Tween Logged(const std::string& name, float& target, float end, float duration) {
        return Tweens::To([&target] { return target; }, [&target](float v) { target = v; }, end, duration)
            .SetEase(Ease::Linear)
            .OnStart([this, name] { Log(name + " start"); })
            .OnComplete([this, name] { Log(name + " end"); });
    }

    // Time is logged in hundredths of a second, rounded by the added 0.5, so 0.25 s reads "@25".
    void Log(const std::string& what) {
        log.push_back(what + " @" + std::to_string(static_cast<int>(Time::ScaledTime() * 100 + 0.5f)));
    }

    TestHost host;
    std::vector<std::string> log;
    float a = 0, b = 0, c = 0;
};

// Before the last call a runs 0 to 0.5, b 0 to 0.25, the inserted tween 0.25 to 0.5, c 0.5 to
// 0.75, and the callback sits at 1.0 after the interval. PrependInterval then moves all of them
// 0.25 later, which gives the logged times and the length of 1.25.
TEST_F(Sequences, AppendJoinInsertAndPrependPlaceTheirItems) {
    Sequence s = Tweens::NewSequence();
    s.Append(Logged("a", a, 1, 0.5f))
        .Join(Logged("b", b, 1, 0.25f))  // with a
        .Append(Logged("c", c, 1, 0.25f))  // after a
        .Insert(0.25f, Tweens::To([] { return 0.0f; }, [](float) {}, 1, 0.25f).OnStart([this] { Log("i start"); }))
        .AppendInterval(0.25f)
        .AppendCallback([this] { Log("callback"); })
        .PrependInterval(0.25f);
    s.OnComplete([this] { Log("sequence end"); });
    EXPECT_FLOAT_EQ(s.Duration(), 1.25f);

    host.RunFrames(6, 0.25f);
    EXPECT_THAT(log, ElementsAre("a start @25", "b start @25", "b end @50", "i start @50", "a end @75",
                                 "c start @75", "c end @100", "callback @125", "sequence end @125"));
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(c, 1.0f);
}

// "down" reads its start value when its turn comes, so it runs from 2 to 1 and passes 1.5,
// although a was 0 when it was built.
TEST_F(Sequences, ItemsStartFromTheValueTheItemsBeforeThemLeft) {
    Sequence s = Tweens::NewSequence();
    s.Append(Logged("up", a, 2, 0.5f)).Append(Logged("down", a, 1, 0.5f)).Prepend(Logged("first", b, 1, 0.25f));
    std::vector<float> trace;
    for (int i = 0; i < 5; ++i) {
        host.RunFrame(0.25f);
        trace.push_back(a);
    }
    EXPECT_THAT(trace, ElementsAre(0.0f, 1.0f, 2.0f, 1.5f, 1.0f));
}

TEST_F(Sequences, LoopsRestartOrRunBackAndBackwardsReturnsToTheStart) {
    struct Case {
        const char* what;
        LoopType type;
        std::vector<float> trace;
    };
    const Case cases[] = {
        {"restart", LoopType::Restart, {0.5f, 0.0f, 0.5f, 1.0f}},  // a boundary shows the next loop
        {"yoyo", LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        a = 0;
        int calls = 0;
        Sequence s = Tweens::NewSequence();
        s.Append(Logged("a", a, 1, 0.5f)).AppendCallback([&] { ++calls; }).SetLoops(2, k.type);
        std::vector<float> trace;
        for (int i = 0; i < 4; ++i) {
            host.RunFrame(0.25f);
            trace.push_back(a);
        }
        EXPECT_EQ(trace, k.trace);
        // The callback fires once in each loop, also in the yoyo loop that runs backwards.
        EXPECT_EQ(calls, 2);
        EXPECT_FALSE(s.IsActive());
    }

    a = 0;
    Sequence s = Tweens::NewSequence();
    // Without this the sequence would be killed on completion and could not be played backwards.
    s.Append(Logged("a", a, 1, 0.5f)).SetAutoKill(false);
    host.RunFrames(2, 0.25f);
    EXPECT_TRUE(s.IsComplete());
    Task<TweenEnd> back = s.PlayBackwards().AwaitRewind();
    host.RunFrame(0.25f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    host.RunFrame(0.25f);
    EXPECT_FLOAT_EQ(a, 0.0f);
    EXPECT_EQ(back.Result(), TweenEnd::Rewound);
}

// Items a loop has not reached yet keep the values the restart put back, in every loop alike.
TEST_F(Sequences, ARestartedLoopPlaysItsItemsOnOneValueAsTheFirstLoopDid) {
    Sequence s = Tweens::NewSequence();
    // One loop lasts 1.5 s, or six frames. The sixth frame falls on the boundary and shows the
    // restored 0, not the 1 that "down" ends on.
    s.AppendInterval(0.5f).Append(Logged("up", a, 2, 0.5f)).Append(Logged("down", a, 1, 0.5f)).SetLoops(-1);
    std::vector<float> trace;
    for (int i = 0; i < 12; ++i) {
        host.RunFrame(0.25f);
        trace.push_back(a);
    }
    EXPECT_THAT(trace, ElementsAre(0.0f, 0.0f, 1.0f, 2.0f, 1.5f, 0.0f, 0.0f, 0.0f, 1.0f, 2.0f, 1.5f, 0.0f));
    s.Kill();
}

TEST_F(Sequences, CompletingJumpsEveryItemToItsEndAndKillingEndsThemQuietly) {
    Sequence s = Tweens::NewSequence();
    Tween second = Logged("b", b, 1, 0.5f);
    s.Append(Logged("a", a, 1, 0.5f)).Append(second);
    // No frame has run yet: Complete brings items that never started to their ends too.
    s.Complete();
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_FALSE(s.IsActive());

    log.clear();
    Sequence killed = Tweens::NewSequence();
    Tween inner = Logged("c", c, 1, 0.5f);
    killed.Append(inner);
    host.RunFrame(0.25f);
    killed.Kill();
    host.RunFrame(0.25f);
    // Half of the 0.5 s had passed, and the kill leaves the value there.
    EXPECT_FLOAT_EQ(c, 0.5f);
    EXPECT_FALSE(inner.IsActive());
    EXPECT_EQ(inner.AwaitCompletion().Result(), TweenEnd::Killed);
}

// A tween that is already in a sequence, an empty handle and a tween that has started are refused
// as bad arguments; a sequence that has started refuses new items as a logic error.
TEST_F(Sequences, ATweenJoinsOneSequenceOnlyBeforeItStarts) {
    Tween t = Logged("a", a, 1, 1);
    Sequence s = Tweens::NewSequence();
    s.Append(t);
    EXPECT_THROW(Tweens::NewSequence().Append(t), std::invalid_argument);
    EXPECT_THROW(s.Append(Tween()), std::invalid_argument);
    host.RunFrame(0.25f);
    EXPECT_THROW(s.Append(Logged("b", b, 1, 1)), std::logic_error);
    Tween started = Logged("c", c, 1, 1);
    host.RunFrame(0.25f);
    EXPECT_THROW(Tweens::NewSequence().Append(started), std::invalid_argument);
}

}  // namespace
