#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "CommonTools/Async/Tasks.h"
#include "Engine/Testing/TestHost.h"

using namespace Vantor::Common::Async;
using Engine::CancellationToken;
using Engine::CancellationTokenSource;
using Engine::Task;
using Engine::TaskCompletionSource;
using Engine::TimeSpan;

namespace {

class TasksTest : public ::testing::Test {
protected:
    TasksTest() { host.BootEmpty(); }

    // A waiter that counts its calls and answers `result`.
    std::function<bool()> Counting(bool& result) {
        return [this, &result] {
            ++calls;
            return result;
        };
    }

    Engine::TestHost host;
    int calls = 0;
};

TEST_F(TasksTest, CancelledTokenAnswersCancelledEvenWithZeroTimeout) {
    CancellationTokenSource source;
    source.Cancel();
    bool waitOn = true;
    auto task = Tasks::WaitWhileOrTimeout(Counting(waitOn), TimeSpan::Zero(), source.Token());
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result(), (WaitOutcome{false, true}));
    EXPECT_EQ(calls, 0);
}

TEST_F(TasksTest, ZeroTimeoutWithLiveTokenAnswersAtOnceWithoutCallingTheWaiter) {
    CancellationTokenSource source;
    bool waitOn = true;
    auto task = Tasks::WaitWhileOrTimeout(Counting(waitOn), TimeSpan::Zero(), source.Token());
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result(), (WaitOutcome{true, false}));
    EXPECT_EQ(calls, 0);
}

TEST_F(TasksTest, WaiterThatIsFalseAtOnceAnswersInTheSameTurn) {
    bool waitOn = false;
    auto task = Tasks::WaitWhileOrTimeout(Counting(waitOn), TimeSpan::FromSeconds(5), {});
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result(), (WaitOutcome{false, false}));
    EXPECT_EQ(calls, 1);
}

TEST_F(TasksTest, TokenCancelledWhileWaitingAnswersAtTheNextCheck) {
    CancellationTokenSource source;
    bool waitOn = true;
    auto task = Tasks::WaitWhileOrTimeout(Counting(waitOn), TimeSpan::FromSeconds(60), source.Token());
    host.RunFrames(1);
    source.Cancel();
    EXPECT_FALSE(task.IsCompleted());
    host.RunFrames(1);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result(), (WaitOutcome{false, true}));
    EXPECT_EQ(calls, 2);
}

TEST_F(TasksTest, TimeoutWinsOverCancellationAndConditionWhenTheyCoincide) {
    CancellationTokenSource source;
    bool waitOn = true;
    auto task = Tasks::WaitWhileOrTimeout(Counting(waitOn), TimeSpan::FromSeconds(1), source.Token());
    host.AdvanceClock(TimeSpan::FromSeconds(1));
    source.Cancel();
    waitOn = false;
    host.RunFrames(1);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result(), (WaitOutcome{true, true}));
    EXPECT_EQ(calls, 1);
}

TEST_F(TasksTest, TimeoutIsMeasuredOnTheWallClockWithThirtySecondsByDefault) {
    bool waitOn = true;
    auto task = Tasks::WaitWhileOrTimeout(Counting(waitOn), CancellationToken::None());
    host.RunFrames(29, 1.0f);
    EXPECT_FALSE(task.IsCompleted());
    host.RunFrames(1, 1.0f);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), (WaitOutcome{true, false}));
}

TEST_F(TasksTest, WaitUntilOrTimeoutWaitsForTheConditionToHold) {
    bool ready = false;
    auto task = Tasks::WaitUntilOrTimeout(Counting(ready), TimeSpan::FromSeconds(10), {});
    host.RunFrames(2);
    EXPECT_FALSE(task.IsCompleted());
    ready = true;
    host.RunFrames(1);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), (WaitOutcome{false, false}));
}

TEST_F(TasksTest, WaitWhileAndWaitUntilHaveNoTimeLimit) {
    bool busy = true;
    auto whileTask = Tasks::WaitWhile([&] { return busy; });
    auto untilTask = Tasks::WaitUntil([&] { return !busy; });
    host.RunFrames(10, 10.0f);
    EXPECT_FALSE(whileTask.IsCompleted());
    EXPECT_FALSE(untilTask.IsCompleted());
    busy = false;
    host.RunFrames(1);
    EXPECT_TRUE(whileTask.IsCompletedSuccessfully());
    EXPECT_TRUE(untilTask.IsCompletedSuccessfully());
    EXPECT_TRUE(Tasks::WaitWhile([] { return false; }).IsCompletedSuccessfully());
}

TEST_F(TasksTest, WaitOrThrowFailsWithTheTimeoutMessage) {
    auto task = Tasks::WaitOrThrow([] { return true; }, TimeSpan::FromSeconds(5));
    host.RunFrames(4, 1.0f);
    EXPECT_FALSE(task.IsCompleted());
    host.RunFrames(1, 1.0f);
    ASSERT_TRUE(task.IsFaulted());
    try {
        task.Result();
        FAIL() << "no error";
    } catch (const Engine::TimeoutException& e) {
        EXPECT_STREQ(e.what(), "[WaitOrThrow]: Timeout threshold [00:00:05] reached");
    }
    EXPECT_TRUE(Tasks::WaitOrThrow([] { return false; }, TimeSpan::FromSeconds(5)).IsCompletedSuccessfully());
}

TEST_F(TasksTest, SpanTextUsesTheInvariantForm) {
    struct Case {
        TimeSpan span;
        const char* text;
    };
    Case cases[] = {
        {TimeSpan::FromSeconds(5), "00:00:05"},
        {TimeSpan::FromSeconds(1.5), "00:00:01.5000000"},
        {TimeSpan::Zero(), "00:00:00"},
        {TimeSpan(1), "00:00:00.0000001"},
        {TimeSpan(1, 2, 3, 4), "1.02:03:04"},
        {TimeSpan::FromSeconds(-5), "-00:00:05"},
        {TimeSpan::MinValue(), "-10675199.02:48:05.4775808"},
    };
    for (const auto& c : cases) EXPECT_EQ(Tasks::SpanText(c.span), c.text);
    EXPECT_EQ(Tasks::TimeoutMessage("WaitOrThrow", TimeSpan::FromSeconds(1.5)),
              "[WaitOrThrow]: Timeout threshold [00:00:01.5000000] reached");
}

TEST_F(TasksTest, WaitOrTimeout) {
    auto finishedZero = Tasks::WaitOrTimeout(Task<int>::FromResult(4), TimeSpan::Zero());
    ASSERT_TRUE(finishedZero.IsCompleted());
    EXPECT_TRUE(finishedZero.Result().IsTimeout);
    EXPECT_EQ(finishedZero.Result().Result, 0);

    auto finished = Tasks::WaitOrTimeout(Task<int>::FromResult(4), TimeSpan::FromSeconds(1));
    ASSERT_TRUE(finished.IsCompleted());
    EXPECT_FALSE(finished.Result().IsTimeout);
    EXPECT_EQ(finished.Result().Result, 4);

    TaskCompletionSource<int> late;
    auto pending = Tasks::WaitOrTimeout(late.Task(), TimeSpan::FromSeconds(1));
    host.RunFrames(1);
    late.SetResult(8);
    EXPECT_FALSE(pending.IsCompleted());  // noticed at the next check
    host.RunFrames(1);
    ASSERT_TRUE(pending.IsCompleted());
    EXPECT_EQ(pending.Result().Result, 8);

    TaskCompletionSource<std::string> never;
    auto timedOut = Tasks::WaitOrTimeout(never.Task(), TimeSpan::FromSeconds(1));
    host.RunFrames(2, 0.6f);
    ASSERT_TRUE(timedOut.IsCompleted());
    EXPECT_TRUE(timedOut.Result().IsTimeout);
    EXPECT_EQ(timedOut.Result().Result, "");

    TaskCompletionSource<int> failing;
    failing.TrySetException(std::runtime_error("boom"));
    auto failed = Tasks::WaitOrTimeout(failing.Task(), TimeSpan::FromSeconds(1));
    ASSERT_TRUE(failed.IsFaulted());
    EXPECT_THROW(failed.Result(), std::runtime_error);
}

TEST_F(TasksTest, PrimaryOrSecondary) {
    auto primaryDone = Tasks::PrimaryOrSecondary(Task<int>::FromResult(1), Task<int>::FromResult(2),
                                                 TimeSpan::FromSeconds(1));
    ASSERT_TRUE(primaryDone.IsCompleted());
    EXPECT_EQ(primaryDone.Result(), 1);

    TaskCompletionSource<int> slow;
    TaskCompletionSource<int> fallback;
    auto late = Tasks::PrimaryOrSecondary(slow.Task(), fallback.Task(), TimeSpan::FromSeconds(1));
    host.RunFrames(2, 0.6f);
    EXPECT_FALSE(late.IsCompleted());  // the secondary is awaited once the time-out has passed
    fallback.SetResult(2);
    ASSERT_TRUE(late.IsCompleted());
    EXPECT_EQ(late.Result(), 2);
    EXPECT_FALSE(slow.IsCompleted());  // untouched, goes on unobserved

    TaskCompletionSource<int> broken;
    broken.TrySetException(std::runtime_error("primary broke"));
    auto failed = Tasks::PrimaryOrSecondary(broken.Task(), Task<int>::FromResult(2), TimeSpan::FromSeconds(1));
    EXPECT_TRUE(failed.IsFaulted());

    TaskCompletionSource<int> brokenSecondary;
    brokenSecondary.TrySetException(std::runtime_error("secondary broke"));
    auto secondaryFailed = Tasks::PrimaryOrSecondary(TaskCompletionSource<int>().Task(), brokenSecondary.Task(),
                                                     TimeSpan::Zero());
    EXPECT_TRUE(secondaryFailed.IsFaulted());
}

TEST_F(TasksTest, CatchLogsFailuresAndSwallowsCancellation) {
    TaskCompletionSource<void> failing;
    auto caught = Tasks::Catch(failing.Task());
    failing.TrySetException(std::runtime_error("boom"));
    EXPECT_TRUE(caught.IsCompletedSuccessfully());
    ASSERT_EQ(host.LogOfType(Engine::LogType::Exception).size(), 1u);
    EXPECT_EQ(host.LogOfType(Engine::LogType::Exception)[0].message, "boom");

    host.ClearLog();
    TaskCompletionSource<void> cancelled;
    cancelled.TrySetCanceled();
    EXPECT_TRUE(Tasks::Catch(cancelled.Task()).IsCompletedSuccessfully());
    EXPECT_TRUE(host.Log().empty());
}

TEST_F(TasksTest, TypedCatchPassesTheValueOrGivesTheDefault) {
    EXPECT_EQ(Tasks::Catch(Task<int>::FromResult(5)).Result(), 5);
    auto failed = Tasks::Catch(Task<int>::FromException(std::make_exception_ptr(std::runtime_error("bad"))));
    ASSERT_TRUE(failed.IsCompletedSuccessfully());
    EXPECT_EQ(failed.Result(), 0);
    EXPECT_EQ(host.LogOfType(Engine::LogType::Exception).size(), 1u);
    EXPECT_EQ(Tasks::Catch(Task<std::string>::FromCanceled()).Result(), "");
    EXPECT_EQ(host.LogOfType(Engine::LogType::Exception).size(), 1u);
}

TEST_F(TasksTest, CatchAsyncTurnsTheOutcomeIntoAResult) {
    struct Case {
        const char* name;
        Task<int> task;
        bool success;
        std::string message;
        int result;
    };
    std::vector<Case> cases;
    cases.push_back({"success", Task<int>::FromResult(3), true, "", 3});
    cases.push_back({"error", Task<int>::FromException(std::make_exception_ptr(std::runtime_error("boom"))), false,
                     "boom", 0});
    cases.push_back({"cancelled", Task<int>::FromCanceled(), false, "OperationCanceledException", 0});
    cases.push_back({"thrown cancellation",
                     []() -> Task<int> {
                         CancellationTokenSource s;
                         s.Cancel();
                         s.Token().ThrowIfCancellationRequested();
                         co_return 1;
                     }(),
                     false, "OperationCanceledException", 0});
    for (auto& c : cases) {
        auto task = Tasks::CatchAsync(c.task);
        ASSERT_TRUE(task.IsCompletedSuccessfully()) << c.name;
        const auto& r = *task.Result();
        EXPECT_EQ(r.IsSuccess(), c.success) << c.name;
        EXPECT_EQ(r.Message(), c.message) << c.name;
        EXPECT_EQ(r.Result(), c.result) << c.name;
    }
    EXPECT_TRUE(host.Log().empty());

    TaskCompletionSource<int> later;
    auto pending = Tasks::CatchAsync(later.Task());
    EXPECT_FALSE(pending.IsCompleted());
    later.SetResult(11);
    ASSERT_TRUE(pending.IsCompleted());
    EXPECT_EQ(pending.Result()->Result(), 11);
}

}  // namespace
