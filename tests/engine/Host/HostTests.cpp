/*
 * Drives a TestHost frame by frame and checks what the engine's static classes (Time, Clock,
 * Physics, Tasks) report afterwards. A typical test registers callbacks that append to a local
 * vector, boots the host, runs frames of a chosen length and compares the recorded order. A host
 * must be booted before it runs frames, and two hosts cannot exist at once, so each test relies on
 * its host being destroyed when its scope ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Async/Tasks.h"
#include "Engine/Host/Host.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Testing/TestHost.h"
#include "Engine/Time/Clock.h"
#include "Engine/Time/Time.h"

using namespace Engine;

TEST(Host, PhasesRunInFrameOrderAndFixedStepsCatchUpWithScaledTime) {
    TestHost host;
    std::vector<std::string> order;
    // The runners are registered in a scrambled order, so the expected sequence can only come from
    // the phases and not from the order of registration.
    host.AddRunner(FramePhase::EndOfFrame, [&] { order.push_back("end"); });
    host.AddRunner(FramePhase::LateUpdate, [&] { order.push_back("late"); });
    host.AddRunner(FramePhase::Tasks, [&] { order.push_back("tasks"); });
    host.AddRunner(FramePhase::Update, [&] { order.push_back("update"); });
    host.AddRunner(FramePhase::PhysicsStep, [&] { order.push_back("physics"); });
    host.AddRunner(FramePhase::FixedUpdate, [&] { order.push_back("fixed"); });
    host.BootEmpty();

    host.RunFrame(0.05f);  // 0.05 s at 0.02 s steps: two fixed steps, 0.01 s carried
    EXPECT_EQ(order, (std::vector<std::string>{"fixed", "physics", "fixed", "physics", "update", "tasks", "late",
                                               "end"}));
    order.clear();
    host.RunFrame(0.01f);  // the carried 0.01 s completes a step
    EXPECT_EQ(order.front(), "fixed");
    // Two steps from the first frame and one from the second; a higher count would mean that time
    // was carried over twice.
    EXPECT_EQ(Physics::StepCount(), 3);

    // With a scale of 0 the frame adds 0.05 * 0 = 0 s to the fixed-step time, so "fixed" and
    // "physics" drop out while the once-per-frame phases still run.
    Time::SetTimeScale(0);
    order.clear();
    host.RunFrame(0.05f);
    EXPECT_EQ(order, (std::vector<std::string>{"update", "tasks", "late", "end"}));
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.05f);
}

TEST(Host, NothingOfAHostsFrameClockOutlivesIt) {
    {
        // The inner block destroys the host before the checks, which read the static Time with no
        // host alive.
        TestHost host;
        host.BootEmpty();
        // The scale and the frame count are both moved off their defaults, so the checks after the
        // block can tell a reset from a value that was never touched.
        Time::SetTimeScale(0.5f);
        host.RunFrames(3);
        ASSERT_GT(Time::FrameCount(), 0);
    }
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::ScaledTime(), 0.0f);
}

TEST(Host, RunnersAreOrderedAndRemovable) {
    TestHost host;
    host.BootEmpty();
    std::vector<int> seen;
    // Lower order values run first and equal ones keep their order of registration: -1 gives 1,
    // then the two runners at 5 give 2 and 3.
    host.AddRunner(FramePhase::Tasks, [&] { seen.push_back(2); }, 5);
    auto id = host.AddRunner(FramePhase::Tasks, [&] { seen.push_back(1); }, -1);
    host.AddRunner(FramePhase::Tasks, [&] { seen.push_back(3); }, 5);
    host.RunFrame(0.01f);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    host.RemoveRunner(id);
    seen.clear();
    host.RunFrame(0.01f);
    EXPECT_EQ(seen, (std::vector<int>{2, 3}));
}

TEST(Host, ARunnerAddedByARunnerOfItsPhaseRunsFromTheNextFrameWhateverItsOrder) {
    TestHost host;
    host.BootEmpty();
    std::vector<std::string> seen;
    host.AddRunner(FramePhase::Tasks, [&] { seen.push_back("a"); }, 0);
    host.AddRunner(FramePhase::Tasks, [&] {
        seen.push_back("b");
        // The size is 2 only in the first frame, after "a" and "b". In the second frame "early"
        // comes first and makes it 3 here, so the runner is added just once.
        if (seen.size() == 2) host.AddRunner(FramePhase::Tasks, [&] { seen.push_back("early"); }, -1);
    }, 5);
    // This runner comes after the one that adds to the phase, so it shows that an insertion in
    // front of the running position neither skips nor repeats a runner.
    host.AddRunner(FramePhase::Tasks, [&] { seen.push_back("c"); }, 10);
    host.RunFrame(0.01f);
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c"}));
    seen.clear();
    host.RunFrame(0.01f);
    EXPECT_EQ(seen, (std::vector<std::string>{"early", "a", "b", "c"}));
}

TEST(Host, AFailingRunnerIsLoggedAndTheFrameGoesOn) {
    TestHost host;
    host.BootEmpty();
    bool later = false;
    // Registered ahead of the second runner with the same order, so later becomes true only if the
    // exception is caught around this one runner and not around the whole phase.
    host.AddRunner(FramePhase::Update, [] { throw std::runtime_error("runner broke"); });
    host.AddRunner(FramePhase::Update, [&] { later = true; });
    host.RunFrame(0.01f);
    EXPECT_TRUE(later);
    EXPECT_TRUE(host.HasLog(LogType::Exception, "runner broke"));
}

TEST(Host, PostedActionsRunOnTheMainThreadAndActionsPostedByThemWaitAFrame) {
    TestHost host;
    host.BootEmpty();
    std::vector<int> seen;
    std::thread worker([&] {
        host.Post([&] {
            EXPECT_TRUE(host.IsMainThread());
            seen.push_back(1);
            // Posted while the posted actions are being run; it must not join that same pass, or
            // an action that posts itself again would keep the frame from ending.
            host.Post([&] { seen.push_back(2); });
        });
    });
    // Joining before the frame makes sure the action is queued by then, so the test does not
    // depend on thread timing.
    worker.join();
    host.RunFrame(0.01f);
    EXPECT_EQ(seen, std::vector<int>{1});
    host.RunFrame(0.01f);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

TEST(Host, StartupHooksRunAroundTheFirstSceneInOrder) {
    TestHost host;
    std::vector<std::string> seen;
    host.AddStartupHook(StartupPhase::AfterFirstScene, [&] { seen.push_back("after"); });
    host.AddStartupHook(StartupPhase::BeforeFirstScene, [&] { seen.push_back("before 2"); }, 2);
    host.AddStartupHook(StartupPhase::BeforeFirstScene, [&] { seen.push_back("before 1"); }, 1);
    // A frame before boot is refused, and it runs no startup hook: the list below holds each entry
    // once.
    EXPECT_THROW(host.RunFrame(0.01f), std::logic_error);
    host.BootEmpty();
    EXPECT_EQ(seen, (std::vector<std::string>{"before 1", "before 2", "after"}));
    EXPECT_THROW(host.Boot("Again"), std::logic_error);
}

TEST(Host, OnlyOneHostAtATimeAndTheClockFollowsTestFrames) {
    TestHost host;
    // The constructor itself throws, and the refused second host leaves the first one usable for
    // the rest of the test.
    EXPECT_THROW(TestHost second, std::logic_error);
    host.BootEmpty();
    host.SetClock(DateTime(2026, 3, 1, 8, 0, 0, 0, DateTimeKind::Utc));
    // 60 frames of 0.5 s move the clock by 30 s, from 08:00:00 to 08:00:30.
    host.RunFrames(60, 0.5f);
    EXPECT_EQ(Clock::UtcNow(), DateTime(2026, 3, 1, 8, 0, 30, 0, DateTimeKind::Utc));
    // A minute of 1/60 s frames is a minute of the clock, not a millisecond more per frame.
    host.RunFrames(3600, 1.0f / 60.0f);
    // Rounding each 16.667 ms frame up to 17 ms would add about 1200 ms over 3600 frames; the
    // limit of 1 ms leaves room only for float error.
    EXPECT_LT(std::abs((Clock::UtcNow() - DateTime(2026, 3, 1, 8, 1, 30, 0, DateTimeKind::Utc)).TotalMilliseconds()), 1.0);
    int frames = 0;
    // The condition turns true at its fourth call, within the limit of 10. The second call can end
    // only by running out of frames, which gives false.
    EXPECT_TRUE(host.RunUntil([&] { return ++frames > 3; }, 10));
    EXPECT_FALSE(host.RunUntil([] { return false; }, 5));
}

TEST(Host, FramesCountOnPastTheThirtyTwoBitRangeAndFrameWaitsStillEnd) {
    TestHost host;
    host.BootEmpty();
    // The first frame lands exactly on INT32_MAX and the next two pass it, so a wait that kept its
    // target frame in 32 bits would overflow here.
    const int64_t start = INT32_MAX - 1;
    host.SetFrameCount(start);
    auto next = Tasks::NextFrame();
    auto delayed = Tasks::DelayFrame(3);
    host.RunFrame(0.01f);
    EXPECT_EQ(Time::FrameCount(), start + 1);
    EXPECT_TRUE(next.IsCompleted());
    EXPECT_FALSE(delayed.IsCompleted());
    host.RunFrames(2);
    EXPECT_EQ(Time::FrameCount(), int64_t{INT32_MAX} + 2);
    EXPECT_TRUE(delayed.IsCompleted());
}
