/*
 * Drives the task helpers one at a time against a booted test host: a test starts a helper,
 * settles the source behind it or cancels a token, and reads the state of the task it got back.
 * Time moves as the tests run frames, so a helper that waits for a delay or for the main thread
 * stays pending until then. Failures that reach no awaiting caller are looked up in the host's
 * log, which starts anew with the fixture for each test.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "Engine/Async/Tasks.h"
#include "Engine/Host/Host.h"
#include "Engine/Testing/TestHost.h"
#include "UIFlow/Utils/TasksUtils.h"

namespace UIFlowTests {
namespace {

using Brannock::UIFlow::TasksUtils;

class TasksUtilsTest : public ::testing::Test {
protected:
    void SetUp() override { host.BootEmpty(); }
    Engine::TestHost host;
};

TEST_F(TasksUtilsTest, ForgetLogsAFailureButNotACancellation) {
    Engine::TaskCompletionSource<int> failing;
    Engine::TaskCompletionSource<void> cancelled;
    // Both tasks are forgotten while still pending, so the log entry has to come from their later
    // completion and not from the call.
    TasksUtils::Forget(failing.Task());
    TasksUtils::Forget(cancelled.Task());

    failing.TrySetException(std::runtime_error("lost value"));
    cancelled.TrySetCanceled();

    EXPECT_EQ(host.LogOfType(Engine::LogType::Exception).size(), 1u);
    EXPECT_TRUE(host.HasLog(Engine::LogType::Exception, "lost value"));
}

TEST_F(TasksUtilsTest, SkipCancelExceptionEndsNormallyOnCancellationOnly) {
    EXPECT_TRUE(TasksUtils::SkipCancelException(Engine::Task<void>::FromCanceled()).IsCompletedSuccessfully());
    auto failed = TasksUtils::SkipCancelException(
        Engine::Task<void>::FromException(std::make_exception_ptr(std::runtime_error("real"))));
    EXPECT_TRUE(failed.IsFaulted());
}

TEST_F(TasksUtilsTest, WaitUntilEndsWhenThePredicateHoldsOrAtACancelledCheck) {
    bool ready = false;
    auto waiting = TasksUtils::WaitUntil([&] { return ready; });
    host.RunFrames(3);
    EXPECT_FALSE(waiting.IsCompleted());
    ready = true;
    host.RunFrames(3);
    EXPECT_TRUE(waiting.IsCompletedSuccessfully());

    // Between checks, a pause of the given length on the wall clock (which moves with the frames).
    int checks = 0;
    auto spaced = TasksUtils::WaitUntil(
        [&] {
            ++checks;
            return false;
        },
        {}, 100);
    // Ten frames of 0.05 s make 0.5 s. The first check runs inside the call and each 100 ms pause
    // takes two frames, so checks fall at 0, 0.1, 0.2, 0.3, 0.4 and 0.5 s, which is six.
    host.RunFrames(10, 0.05f);
    EXPECT_EQ(checks, 6);
    EXPECT_FALSE(spaced.IsCompleted());

    Engine::CancellationTokenSource already;
    already.Cancel();
    // A token cancelled beforehand ends the wait normally although the predicate never holds, and
    // no frame is needed for it.
    EXPECT_TRUE(TasksUtils::WaitUntil([] { return false; }, already.Token()).IsCompletedSuccessfully());

    Engine::CancellationTokenSource later;
    auto paused = TasksUtils::WaitUntil([] { return false; }, later.Token(), 1000);
    host.RunFrames(1);
    // This cancel lands inside the 1000 ms pause, not at a check, and there the wait ends as
    // cancelled instead of normally.
    later.Cancel();
    host.RunFrames(1);
    EXPECT_TRUE(paused.IsCanceled());
}

TEST_F(TasksUtilsTest, WithFastCancellationSafeAnswersTheCancelValueAtOnceAndStillLogsALateFailure) {
    Engine::TaskCompletionSource<int> slow;
    Engine::CancellationTokenSource cancel;
    auto raced = TasksUtils::WithFastCancellationSafe(slow.Task(), cancel.Token(), -1);
    EXPECT_FALSE(raced.IsCompleted());

    // No frame runs between the cancel and the assertions: the raced task completes within
    // Cancel() while slow is still pending.
    cancel.Cancel();
    ASSERT_TRUE(raced.IsCompletedSuccessfully());
    EXPECT_EQ(raced.Result(), -1);

    // The raced task has already answered -1, so this exception can no longer reach its caller and
    // has to show up in the log.
    slow.TrySetException(std::runtime_error("late failure"));
    EXPECT_TRUE(host.HasLog(Engine::LogType::Exception, "late failure"));
}

TEST_F(TasksUtilsTest, WithFastCancellationSafePassesTheTasksOwnOutcome) {
    Engine::TaskCompletionSource<int> source;
    Engine::CancellationTokenSource cancel;
    auto raced = TasksUtils::WithFastCancellationSafe(source.Task(), cancel.Token(), -1);
    source.TrySetResult(42);
    EXPECT_EQ(raced.Result(), 42);

    Engine::TaskCompletionSource<void> failing;
    auto failed = TasksUtils::WithFastCancellationSafe(failing.Task(), cancel.Token());
    failing.TrySetException(std::runtime_error("own failure"));
    EXPECT_TRUE(failed.IsFaulted());
}

TEST_F(TasksUtilsTest, FromCallbackCompletesWithTheCallbackOrNothingWhenCancelled) {
    std::function<void(std::string)> deliver;
    auto valued = TasksUtils::FromCallback<std::string>([&](std::function<void(std::string)> cb) { deliver = cb; });
    EXPECT_FALSE(valued.IsCompleted());
    // Callable only because FromCallback ran the starter before it returned; an empty
    // std::function would throw here.
    deliver("done");
    EXPECT_EQ(valued.Result(), "done");

    Engine::CancellationTokenSource cancel;
    // The callback is dropped unused, which leaves the token as the one thing that can end this
    // task.
    auto never = TasksUtils::FromCallback([](std::function<void()>) {}, cancel.Token());
    cancel.Cancel();
    EXPECT_TRUE(never.IsCompletedSuccessfully());
}

TEST_F(TasksUtilsTest, RunInMainThreadContinuesOnTheMainThread) {
    std::thread::id ranOn;
    Engine::Task<int> result;
    std::thread worker([&] {
        // The address is a parameter and not a capture: the closure is a temporary that is gone
        // when the coroutine resumes, while parameters live on in the coroutine's frame.
        result = [](std::thread::id* where) -> Engine::Task<int> {
            int value = co_await TasksUtils::RunInMainThread(Engine::Task<int>::FromResult(7));
            *where = std::this_thread::get_id();
            co_return value;
        }(&ranOn);
    });
    // The join makes the worker's write to result visible here. The coroutine is still suspended,
    // as the main thread has run no frame since.
    worker.join();
    EXPECT_FALSE(result.IsCompleted());

    host.RunFrames(1);

    ASSERT_TRUE(result.IsCompletedSuccessfully());
    EXPECT_EQ(result.Result(), 7);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    // Already there: no detour through the queue.
    EXPECT_TRUE(TasksUtils::RunInMainThread(Engine::Task<void>()).IsCompletedSuccessfully());
}

TEST_F(TasksUtilsTest, CancelAfterCancelsAPendingSourceOnceTheDelayHasPassed) {
    Engine::TaskCompletionSource<int> pending;
    TasksUtils::CancelAfter(&pending, Engine::TimeSpan::FromMilliseconds(250));
    // 0.2 s stays short of the 250 ms delay; the next 0.3 s brings the clock to 0.5 s, past it.
    host.RunSeconds(0.2f);
    EXPECT_FALSE(pending.IsCompleted());
    host.RunSeconds(0.3f);
    EXPECT_TRUE(pending.Task().IsCanceled());
}

TEST_F(TasksUtilsTest, CancelAfterLeavesAnEndedSourceAlone) {
    Engine::TaskCompletionSource<int> done;
    TasksUtils::CancelAfter(&done, Engine::TimeSpan::FromMilliseconds(100));
    done.TrySetResult(3);
    host.RunSeconds(0.5f);
    EXPECT_EQ(done.Task().Result(), 3);

    // A null source is accepted. The type argument is written out because nullptr gives nothing to
    // deduce it from.
    TasksUtils::CancelAfter<int>(nullptr, Engine::TimeSpan::FromMilliseconds(100));
    host.RunSeconds(0.2f);
    EXPECT_TRUE(host.Log().empty());
}

}  // namespace
}  // namespace UIFlowTests
