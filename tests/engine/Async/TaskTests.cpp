/*
 * Checks the Task coroutines and what is built on them: completion sources, frame and time waits,
 * cancellation, WhenAll and WhenAny, Forget and AsyncSemaphore. Tasks start at once and run to
 * their first unfinished await; completing what they wait for resumes them inside the completing
 * call, in the order they began to wait. Waits for frames or time are kept by the host's scheduler
 * and checked as frames run. Most tests record steps in a list and compare its order. The last
 * tests create the host themselves, to see what becomes of suspended tasks when it goes away.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Async/AsyncSemaphore.h"
#include "Engine/Async/TaskScheduler.h"
#include "Engine/Async/Tasks.h"
#include "Engine/Core/Application.h"
#include "Engine/Testing/TestHost.h"
#include "Engine/Time/Clock.h"
#include "Engine/Time/Time.h"

using namespace Engine;

namespace {

class TaskTest : public ::testing::Test {
protected:
    TaskTest() { host.BootEmpty(); }
    TestHost host;
    std::vector<std::string> log;
};

Task<int> Immediate(std::vector<std::string>& log, int v) {
    log.push_back("body");
    co_return v;
}

// Task and name are taken by value, so the coroutine frame keeps both while it waits. The log is a
// reference and must outlive the coroutine.
Task<void> AwaitSource(std::vector<std::string>& log, Task<int> t, std::string name) {
    log.push_back(name + " waits");
    int v = co_await t;
    log.push_back(name + " got " + std::to_string(v));
}

TEST_F(TaskTest, StartsEagerlyAndCompletesSynchronouslyWithoutSuspension) {
    auto t = Immediate(log, 7);
    // The body ran inside the call, before the task was looked at.
    ASSERT_EQ(log, std::vector<std::string>{"body"});
    EXPECT_TRUE(t.IsCompletedSuccessfully());
    EXPECT_EQ(t.Result(), 7);
}

TEST_F(TaskTest, CompletingASourceResumesAwaitersInlineInAwaitingOrder) {
    TaskCompletionSource<int> source;
    auto a = AwaitSource(log, source.Task(), "a");
    auto b = AwaitSource(log, source.Task(), "b");
    auto c = AwaitSource(log, source.Task(), "c");
    // Each call has run up to its co_await and returned, which gives the three "waits" entries.
    EXPECT_EQ(log.size(), 3u);
    log.push_back("set");
    source.SetResult(5);
    log.push_back("after set");
    EXPECT_EQ(log, (std::vector<std::string>{"a waits", "b waits", "c waits", "set", "a got 5", "b got 5",
                                             "c got 5", "after set"}));
    EXPECT_TRUE(a.IsCompleted() && b.IsCompleted() && c.IsCompleted());
    // On a source that is already complete, TrySetResult answers false while SetResult throws.
    EXPECT_FALSE(source.TrySetResult(6));
    EXPECT_THROW(source.SetResult(6), std::logic_error);
}

Task<int> ValueAfter(Task<void> gate, int v) {
    co_await gate;
    co_return v;
}

TEST_F(TaskTest, AnAwaiterThatThrowsIsLoggedAndTheLaterAwaitersStillResume) {
    // A source set directly, and a coroutine that ends: both resume their awaiters from Finish.
    struct Case {
        const char* name;
        // Returns the task under test and stores in complete the call that will finish it.
        std::function<Task<int>(std::function<void()>& complete)> make;
    };
    const Case cases[] = {
        {"source",
         [](std::function<void()>& complete) {
             TaskCompletionSource<int> source;
             // The lambda keeps its own copy of the source, as the local one ends with this
             // function. Both refer to the same task.
             complete = [source]() mutable { source.SetResult(5); };
             return source.Task();
         }},
        {"coroutine end",
         [](std::function<void()>& complete) {
             TaskCompletionSource<void> gate;
             complete = [gate]() mutable { gate.SetResult(); };
             return ValueAfter(gate.Task(), 5);
         }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        host.ClearLog();
        std::function<void()> complete;
        auto task = c.make(complete);
        auto a = AwaitSource(log, task, "a");
        // Registered between a and b: a shows that earlier awaiters ran, b that the failure did
        // not cut off the later ones.
        task.Then([] { throw std::runtime_error("awaiter broke"); });
        auto b = AwaitSource(log, task, "b");
        // The code that completes a task must not receive the exception of something that waits
        // for it.
        EXPECT_NO_THROW(complete());
        EXPECT_EQ(log, (std::vector<std::string>{"a waits", "b waits", "a got 5", "b got 5"}));
        EXPECT_TRUE(host.HasLog(LogType::Exception, "awaiter broke"));
    }
}

TEST_F(TaskTest, AThrowingResumptionInTheTaskPassLeavesTheOtherWaitsOfThePass) {
    auto first = Tasks::NextFrame();
    auto broken = Tasks::NextFrame();
    broken.Then([] { throw std::runtime_error("resumption broke"); });
    auto third = Tasks::NextFrame();
    auto later = Tasks::DelayFrame(3);
    EXPECT_NO_THROW(host.RunFrames(1));
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_TRUE(third.IsCompletedSuccessfully());
    EXPECT_TRUE(host.HasLog(LogType::Exception, "resumption broke"));
    // Three waits ended in this pass, the one with the throwing callback included. Only the
    // DelayFrame(3) remains, and it needs 3 - 1 = 2 more frames.
    EXPECT_EQ(host.Tasks().PendingCount(), 1u);
    host.RunFrames(2);
    EXPECT_TRUE(later.IsCompletedSuccessfully());
}

// Result never waits: both a pending task and a default-constructed one, which has nothing behind
// it, give a logic_error.
TEST_F(TaskTest, ResultOfPendingTaskIsAnErrorNotABlock) {
    TaskCompletionSource<int> source;
    EXPECT_THROW((void)source.Task().Result(), std::logic_error);
    EXPECT_THROW(Task<int>().Result(), std::logic_error);
}

// Records its own destruction. HoldsLocal initialises it in place, so no temporary adds a second
// entry.
struct Tracker {
    std::vector<std::string>* log;
    std::string name;
    ~Tracker() { log->push_back(name + " destroyed"); }
};

Task<void> HoldsLocal(std::vector<std::string>& log, Task<void> gate) {
    Tracker t{&log, "local"};
    co_await gate;
    log.push_back("body done");
}

// The frame's locals are destroyed before the task's awaiters go on, so an awaiter may count on
// the cleanup of the awaited coroutine being done.
TEST_F(TaskTest, LocalsAreGoneBeforeAwaitersResume) {
    TaskCompletionSource<void> gate;
    auto inner = HoldsLocal(log, gate.Task());
    inner.Then([this] { log.push_back("awaiter resumed"); });
    gate.SetResult();
    EXPECT_EQ(log, (std::vector<std::string>{"body done", "local destroyed", "awaiter resumed"}));
}

// Waiting for a frame first makes the failure arrive when the callers are already suspended, not
// during the first call.
Task<int> ThrowsAfterAFrame(std::string message) {
    co_await Tasks::NextFrame();
    throw std::runtime_error(message);
}

Task<int> Middle(std::string message) {
    // A failure is thrown again at this co_await, so the line below is skipped and Middle fails
    // with the same exception.
    int v = co_await ThrowsAfterAFrame(message);
    co_return v + 1;
}

Task<std::string> Outer(std::string message) {
    try {
        co_await Middle(message);
    } catch (const std::runtime_error& e) {
        co_return std::string("caught ") + e.what();
    }
    co_return "no failure";
}

TEST_F(TaskTest, FailuresTravelThroughSeveralAwaits) {
    auto t = Outer("bad wheel");
    EXPECT_FALSE(t.IsCompleted());
    // One frame ends the innermost wait, and the exception passes through Middle to the catch in
    // Outer within that same frame.
    host.RunFrames(1);
    ASSERT_TRUE(t.IsCompleted());
    EXPECT_EQ(t.Result(), "caught bad wheel");

    auto m = Middle("flat tyre");
    host.RunFrames(1);
    EXPECT_TRUE(m.IsFaulted());
    // With no catch in the chain, Result throws the exception with its original type.
    EXPECT_THROW((void)m.Result(), std::runtime_error);
}

TEST_F(TaskTest, FrameWaitsResumeInTheRightFrame) {
    struct Case {
        const char* name;
        std::function<Task<void>()> wait;
        int framesUntilDone;  // frames run after the call, 1 = the first frame
    };
    // At 0.05 s a frame, 100 ms take 100 / 50 = 2 frames and 0.25 s take 0.25 / 0.05 = 5.
    const Case cases[] = {
        {"yield", [] { return Tasks::Yield(); }, 1},
        {"next frame", [] { return Tasks::NextFrame(); }, 1},
        {"delay frame 3", [] { return Tasks::DelayFrame(3); }, 3},
        {"delay 100 ms at 50 ms frames", [] { return Tasks::Delay(100); }, 2},
        {"delay 0.25 s", [] { return Tasks::DelaySeconds(0.25f); }, 5},
        {"end of frame", [] { return Tasks::WaitForEndOfFrame(); }, 1},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto t = c.wait();
        int frames = 0;
        // The limit of 100 turns a wait that never ends into a failed comparison instead of an
        // endless loop.
        while (!t.IsCompleted() && frames < 100) {
            host.RunFrame(0.05f);
            ++frames;
        }
        EXPECT_EQ(frames, c.framesUntilDone);
        EXPECT_TRUE(t.IsCompletedSuccessfully());
    }
}

Task<void> NextFrameFromInsideTheTaskPhase(std::vector<int>& frames) {
    co_await Tasks::NextFrame();
    frames.push_back(Time::FrameCount());
    co_await Tasks::NextFrame();
    frames.push_back(Time::FrameCount());
    co_await Tasks::Yield();
    frames.push_back(Time::FrameCount());
}

// From the second wait on, each is added while the scheduler is going through its list. Were it
// checked in the same pass, two entries would carry the same frame number; instead they are start
// + 1, + 2 and + 3.
TEST_F(TaskTest, AWaitAddedWhileWaitsAreCheckedWaitsForTheNextPass) {
    std::vector<int> frames;
    int start = Time::FrameCount();
    auto t = NextFrameFromInsideTheTaskPhase(frames);
    host.RunFrames(4);
    ASSERT_TRUE(t.IsCompleted());
    EXPECT_EQ(frames, (std::vector<int>{start + 1, start + 2, start + 3}));
}

TEST_F(TaskTest, DelaysCountTheirOwnClock) {
    // A stopped time scale and a paused application stop scaled time only.
    Time::SetTimeScale(0);
    Application::SetPause(true);
    auto scaled = Tasks::Delay(100, DelayType::DeltaTime);
    auto unscaled = Tasks::Delay(100, DelayType::UnscaledDeltaTime);
    auto realtime = Tasks::Delay(100, DelayType::Realtime);
    auto utc = Tasks::Delay(TimeSpan::FromSeconds(60), DelayType::UtcClock);
    // Ten frames of 0.05 s make 0.5 s, enough for the 100 ms waits whose clock still runs, but far
    // from 60 s on the UTC clock.
    host.RunFrames(10, 0.05f);
    Application::SetPause(false);
    EXPECT_FALSE(scaled.IsCompleted());
    EXPECT_TRUE(unscaled.IsCompleted());
    EXPECT_TRUE(realtime.IsCompleted());
    EXPECT_FALSE(utc.IsCompleted());

    // A jump of the wall clock (time in the background) is not realtime since start-up.
    auto realtimeOverJump = Tasks::Delay(TimeSpan::FromSeconds(10), DelayType::Realtime);
    // The jump of 60 s completes the UTC wait, while the 10 s realtime wait does not count it.
    host.AdvanceClock(TimeSpan::FromSeconds(60));
    // Moving the clock does not end a wait by itself; the pass of the next frame finds it due.
    host.RunFrames(1);
    EXPECT_TRUE(utc.IsCompleted());
    EXPECT_FALSE(realtimeOverJump.IsCompleted());

    Time::SetTimeScale(1);
    // The scaled wait has gained nothing so far, so these two frames supply its whole 100 ms.
    host.RunFrames(2, 0.05f);
    EXPECT_TRUE(scaled.IsCompleted());
}

// Turns the cancellation, which co_await throws as an exception, into a result the test can
// compare.
Task<std::string> DelayThenReport(CancellationToken token) {
    try {
        co_await Tasks::Delay(10'000, DelayType::DeltaTime, token);
    } catch (const OperationCanceledException&) {
        co_return "cancelled";
    }
    co_return "elapsed";
}

TEST_F(TaskTest, CancellationEndsAWaitAtOnce) {
    CancellationTokenSource cts;
    auto t = DelayThenReport(cts.Token());
    host.RunFrames(5);
    EXPECT_FALSE(t.IsCompleted());
    cts.Cancel();
    ASSERT_TRUE(t.IsCompleted());  // inline, no frame needed
    EXPECT_EQ(t.Result(), "cancelled");
    // Cancelling also removes the wait from the scheduler, so nothing is left for a later frame to
    // resume.
    EXPECT_EQ(host.Tasks().PendingCount(), 0u);

    // An already cancelled token never suspends.
    auto again = DelayThenReport(cts.Token());
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_EQ(again.Result(), "cancelled");
    EXPECT_TRUE(Tasks::NextFrame(cts.Token()).IsCanceled());
}

TEST_F(TaskTest, LinkedSourcesFollowTheirParentsUntilDisposed) {
    CancellationTokenSource a, b;
    auto linked = CancellationTokenSource::CreateLinkedTokenSource({a.Token(), b.Token()});
    EXPECT_FALSE(linked.IsCancellationRequested());
    // One cancelled parent is enough, even though the other one is not.
    b.Cancel();
    EXPECT_TRUE(linked.IsCancellationRequested());

    CancellationTokenSource c;
    auto detached = CancellationTokenSource::CreateLinkedTokenSource({c.Token()});
    // Cuts the link to the parent, so the later cancellation of c no longer arrives.
    detached.Dispose();
    c.Cancel();
    EXPECT_FALSE(detached.IsCancellationRequested());

    CancellationTokenSource cancelled;
    cancelled.Cancel();
    // A parent that was cancelled before the link was made counts as well.
    EXPECT_TRUE(CancellationTokenSource::CreateLinkedTokenSource({cancelled.Token()}).IsCancellationRequested());
}

TEST_F(TaskTest, RegistrationsRunInOrderAndCanBeRemoved) {
    CancellationTokenSource cts;
    std::vector<int> order;
    cts.Token().Register([&] { order.push_back(1); });
    auto reg = cts.Token().Register([&] { order.push_back(2); });
    cts.Token().Register([&] { order.push_back(3); });
    reg.Dispose();
    cts.Cancel();
    // A second Cancel runs nothing again; otherwise the list would be 1, 3, 1, 3.
    cts.Cancel();
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
    cts.Token().Register([&] { order.push_back(4); });  // already cancelled: runs now
    EXPECT_EQ(order.back(), 4);
}

TEST_F(TaskTest, CancelAfterUsesTheUtcClock) {
    CancellationTokenSource cts;
    cts.CancelAfter(2.0);
    // Ten frames do not bring the timer to its end. The clock is then moved by the full 2 s, and
    // one more frame notices it.
    host.RunFrames(10);
    EXPECT_FALSE(cts.IsCancellationRequested());
    host.AdvanceClock(TimeSpan::FromSeconds(2));
    host.RunFrames(1);
    EXPECT_TRUE(cts.IsCancellationRequested());
}

TEST_F(TaskTest, WhenAllWaitsForEveryTaskAndFailsAtTheFirstFailure) {
    TaskCompletionSource<void> a, b, c;
    auto all = Tasks::WhenAll(std::vector<Task<void>>{a.Task(), b.Task(), c.Task()});
    a.SetResult();
    c.SetResult();
    // Two of three are done; the order in which they finish plays no part.
    EXPECT_FALSE(all.IsCompleted());
    b.SetResult();
    EXPECT_TRUE(all.IsCompletedSuccessfully());

    TaskCompletionSource<void> x, y;
    auto failing = Tasks::WhenAll(std::vector<Task<void>>{x.Task(), y.Task()});
    // x is still pending, so the failure ends the combined task without waiting for the rest.
    y.TrySetException(std::runtime_error("engine stalled"));
    EXPECT_TRUE(failing.IsFaulted());
    EXPECT_FALSE(x.IsCompleted());  // the other goes on
    // Finishes a task whose WhenAll has already ended, which must cause no error.
    x.SetResult();

    EXPECT_TRUE(Tasks::WhenAll(std::vector<Task<void>>{}).IsCompletedSuccessfully());
}

TEST_F(TaskTest, WhenAllWithValuesKeepsTheirOrderAndMixedTypesWork) {
    TaskCompletionSource<int> a, b;
    auto all = Tasks::WhenAll(std::vector<Task<int>>{a.Task(), b.Task()});
    // b finishes first, yet the results follow the order of the vector and not of completion.
    b.SetResult(2);
    a.SetResult(1);
    ASSERT_TRUE(all.IsCompleted());
    EXPECT_EQ(all.Result(), (std::vector<int>{1, 2}));

    TaskCompletionSource<std::string> s;
    // Tasks of different types are passed as separate arguments; the result then carries no values
    // and only tells that all are done.
    auto mixed = Tasks::WhenAll(Tasks::NextFrame(), s.Task());
    host.RunFrames(1);
    EXPECT_FALSE(mixed.IsCompleted());
    s.SetResult("done");
    EXPECT_TRUE(mixed.IsCompletedSuccessfully());
}

TEST_F(TaskTest, WhenAnyAnswersTheFirstToFinish) {
    TaskCompletionSource<void> a, b;
    auto any = Tasks::WhenAny(std::vector<Task<void>>{a.Task(), b.Task()});
    b.SetResult();
    a.SetResult();
    // The answer is the index in the vector: b is at 1, and a finishing later does not change it.
    EXPECT_EQ(any.Result(), 1);

    TaskCompletionSource<int> x, y;
    auto anyValue = Tasks::WhenAny(std::vector<Task<int>>{x.Task(), y.Task()});
    x.SetResult(10);
    // With values the answer is a pair of index and value: x is at 0 and gave 10.
    EXPECT_EQ(anyValue.Result(), (std::pair<int, int>(0, 10)));
}

Task<void> FailLater() {
    co_await Tasks::NextFrame();
    throw std::runtime_error("forgotten failure");
}

Task<void> CancelledLater(CancellationToken token) { co_await Tasks::Delay(1000, DelayType::DeltaTime, token); }

TEST_F(TaskTest, ForgetLogsFailuresButNotCancellation) {
    FailLater().Forget();
    CancellationTokenSource cts;
    CancelledLater(cts.Token()).Forget();
    cts.Cancel();
    host.RunFrames(1);
    EXPECT_TRUE(host.HasLog(LogType::Exception, "forgotten failure"));
    // Exactly one entry, the failure; the cancelled task added none.
    EXPECT_EQ(host.LogOfType(LogType::Exception).size(), 1u);

    std::vector<std::string> seen;
    Tasks::SetUnobservedExceptionHandler([&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            seen.push_back(ex.what());
        }
    });
    FailLater().Forget();
    host.RunFrames(1);
    // The handler captures a local by reference and is not tied to this test, so it must be
    // removed before seen goes out of scope.
    Tasks::SetUnobservedExceptionHandler(nullptr);
    EXPECT_EQ(seen, std::vector<std::string>{"forgotten failure"});
}

// Enters the semaphore, stays until release completes, then gives the place back. The semaphore
// and the log are references and must outlive the task.
Task<void> HoldSemaphore(AsyncSemaphore& sem, std::vector<std::string>& log, std::string name,
                         Task<void> release) {
    co_await sem.WaitAsync();
    log.push_back(name + " in");
    co_await release;
    log.push_back(name + " out");
    sem.Release();
}

TEST_F(TaskTest, SemaphoreServesWaitersFirstComeFirstServed) {
    AsyncSemaphore sem(1, 1);
    TaskCompletionSource<void> r1, r2, r3;
    auto a = HoldSemaphore(sem, log, "a", r1.Task());
    auto b = HoldSemaphore(sem, log, "b", r2.Task());
    auto c = HoldSemaphore(sem, log, "c", r3.Task());
    EXPECT_EQ(log, std::vector<std::string>{"a in"});
    // Opened in reverse order while b and c still queue, so neither entry is logged yet. When r1
    // completes, a releases and b gets in, finds its own gate already open and releases in turn,
    // then c does the same, all inside the last SetResult.
    r3.SetResult();
    r2.SetResult();
    r1.SetResult();
    EXPECT_EQ(log, (std::vector<std::string>{"a in", "a out", "b in", "b out", "c in", "c out"}));
    EXPECT_EQ(sem.CurrentCount(), 1);
    // The count is back at its maximum of 1, so one more release is an error.
    EXPECT_THROW(sem.Release(), std::logic_error);
}

TEST_F(TaskTest, CancelledSemaphoreWaiterLeavesTheQueue) {
    AsyncSemaphore sem(0);
    CancellationTokenSource cts;
    auto first = sem.WaitAsync(cts.Token());
    auto second = sem.WaitAsync();
    cts.Cancel();
    EXPECT_TRUE(first.IsCanceled());
    // The cancelled waiter has left the queue, so this single release reaches the second. It is
    // handed straight over, which is why the count stays 0.
    sem.Release();
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_EQ(sem.CurrentCount(), 0);
}

}  // namespace

// Outside the fixture: the host is destroyed inside the test.
struct Counted {
    // Belongs to the test and must outlive the coroutine frames that count in it. A suspended
    // frame holds one instance, so the number shows how many are not yet freed.
    int* alive;
    explicit Counted(int* a) : alive(a) { ++*alive; }
    ~Counted() { --*alive; }
};

// The gate is never completed, so teardown is the only thing that can end this task.
Task<void> WaitsForever(int* alive, Task<void> never) {
    Counted c(alive);
    co_await never;
}

Task<void> WaitsFrames(int* alive) {
    Counted c(alive);
    co_await Tasks::DelayFrame(1000);
}

// One task waits on a source that never completes, the other on the scheduler with far more frames
// than are run. Neither may survive the host.
TEST(TaskTeardown, AbandonedTasksAreFreedWhenTheHostStops) {
    int alive = 0;
    // Frames are counted across the process, so the end is compared with this starting value and
    // not with zero.
    std::size_t before = detail::FrameRegistry::LiveCount();
    bool exitCancelled = false;
    {
        TestHost host;
        host.BootEmpty();
        TaskCompletionSource<void> never;
        auto a = WaitsForever(&alive, never.Task());
        auto b = WaitsFrames(&alive);
        Tasks::ApplicationExitToken().Register([&] { exitCancelled = true; });
        host.RunFrames(3);
        // One instance for each of the two suspended frames.
        EXPECT_EQ(alive, 2);
        EXPECT_GT(detail::FrameRegistry::LiveCount(), before);
    }
    EXPECT_EQ(alive, 0);
    EXPECT_TRUE(exitCancelled);
    EXPECT_EQ(detail::FrameRegistry::LiveCount(), before);
}

// The flag is set only if the coroutine really goes on after the wait, so a task that was merely
// freed leaves it false.
Task<void> MarksWhenResumed(Task<void> gate, bool* resumed) {
    co_await gate;
    *resumed = true;
}

TEST(TaskTeardown, ASourceCompletedAfterTheHostStopsResumesOnlyTheCurrentRunsAwaiters) {
    // Outlives both hosts, like a static.
    auto source = std::make_unique<TaskCompletionSource<void>>();
    bool firstRun = false;
    bool firstRunThen = false;
    {
        TestHost host;
        host.BootEmpty();
        MarksWhenResumed(source->Task(), &firstRun).Forget();
        // A plain callback is bound to the run of its host just like a coroutine, so it must not
        // be called later either.
        source->Task().Then([&] { firstRunThen = true; });
    }
    bool secondRun = false;
    {
        TestHost host;
        host.BootEmpty();
        MarksWhenResumed(source->Task(), &secondRun).Forget();
        source->SetResult();  // the first run's frame is gone: resuming it would touch freed memory
        // Completing the source still has to reach the awaiter that belongs to the living host.
        EXPECT_TRUE(secondRun);
    }
    EXPECT_FALSE(firstRun);
    EXPECT_FALSE(firstRunThen);

    // The same without a second host: when the source completes, its one awaiter is gone and no
    // host is running.
    auto late = std::make_unique<TaskCompletionSource<void>>();
    {
        TestHost host;
        host.BootEmpty();
        MarksWhenResumed(late->Task(), &firstRun).Forget();
    }
    EXPECT_NO_THROW(late->SetResult());
    EXPECT_FALSE(firstRun);
}
