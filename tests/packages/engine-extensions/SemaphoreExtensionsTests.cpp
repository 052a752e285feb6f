/*
 * Checks a semaphore wait that yields a disposable handle, where disposing the handle gives the
 * slot back exactly once. Coroutines take the handle and hold it across an await, while the tests
 * complete their holds by hand and read the order of entry from a shared list of steps. Completing
 * a hold resumes the waiting code before SetResult returns, so the effects can be checked on the
 * next line without running frames. The last tests use the handle type alone, without a semaphore.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Async/AsyncSemaphore.h"
#include "Engine/Testing/TestHost.h"
#include "EngineExtensions/Semaphore/SemaphoreExtensions.h"

using Brannock::SemaphoreExtensions;
using Engine::AsyncSemaphore;
using Engine::Task;
using Engine::TaskCompletionSource;

namespace {

class SemaphoreExtensionsTest : public ::testing::Test {
protected:
    SemaphoreExtensionsTest() { host.BootEmpty(); }
    Engine::TestHost host;
    std::vector<std::string> steps;
};

// Holds a slot of the semaphore until `hold` completes; the scope's end gives it back.
Task<void> Modal(AsyncSemaphore& semaphore, std::string name, Task<void> hold, std::vector<std::string>& steps) {
    auto scope = co_await SemaphoreExtensions::WaitAsyncModal(semaphore);
    steps.push_back(name + " in");
    co_await hold;
    steps.push_back(name + " out");
}

TEST_F(SemaphoreExtensionsTest, WaitersRunFirstComeFirstServed) {
    AsyncSemaphore semaphore(1);
    std::vector<TaskCompletionSource<void>> holds(4);
    std::vector<Task<void>> flows;
    // Each flow runs at once up to its first unfinished wait. Flow 0 gets the only slot, and the
    // other three queue up in the order they were started.
    for (int i = 0; i < 4; ++i) flows.push_back(Modal(semaphore, std::to_string(i), holds[i].Task(), steps));
    EXPECT_EQ(steps, std::vector<std::string>{"0 in"});
    EXPECT_EQ(semaphore.WaitingCount(), 3u);
    // Released out of order: only the holder's release lets the next one in.
    holds[3].SetResult();
    holds[2].SetResult();
    EXPECT_EQ(steps, std::vector<std::string>{"0 in"});
    holds[0].SetResult();
    EXPECT_EQ(steps, (std::vector<std::string>{"0 in", "0 out", "1 in"}));
    // Flow 2 enters when flow 1 leaves, finds its hold already completed and leaves again, which
    // lets in flow 3 in the same way. The whole chain runs inside this one call.
    holds[1].SetResult();
    EXPECT_EQ(steps, (std::vector<std::string>{"0 in", "0 out", "1 in", "1 out", "2 in", "2 out", "3 in", "3 out"}));
    EXPECT_EQ(semaphore.CurrentCount(), 1);
    for (auto& f : flows) EXPECT_TRUE(f.IsCompletedSuccessfully());
}

Task<void> TakeAndDisposeTwice(AsyncSemaphore& semaphore, std::vector<std::string>& steps) {
    auto scope = co_await SemaphoreExtensions::WaitAsyncModal(semaphore);
    steps.push_back("held");
    scope.Dispose();
    // The scope's end disposes the handle once more after these two calls, and that must not
    // release a slot either.
    scope.Dispose();
    EXPECT_TRUE(scope.IsDisposed());
}

TEST_F(SemaphoreExtensionsTest, DisposingTwiceReleasesOnce) {
    AsyncSemaphore semaphore(2);
    auto flow = TakeAndDisposeTwice(semaphore, steps);
    ASSERT_TRUE(flow.IsCompletedSuccessfully());
    EXPECT_EQ(semaphore.CurrentCount(), 2);  // a second release would be 3, or throw at the maximum
    AsyncSemaphore capped(1, 1);
    EXPECT_TRUE(TakeAndDisposeTwice(capped, steps).IsCompletedSuccessfully());
    EXPECT_EQ(capped.CurrentCount(), 1);
}

TEST_F(SemaphoreExtensionsTest, SecondCallCompletesOnlyAfterTheFirstIsDisposed) {
    AsyncSemaphore semaphore(1);
    // The handle stays inside the finished task, so the slot remains taken although no code has
    // picked the handle up.
    auto first = SemaphoreExtensions::WaitAsyncModal(semaphore);
    ASSERT_TRUE(first.IsCompleted());
    auto second = SemaphoreExtensions::WaitAsyncModal(semaphore);
    host.RunFrames(2);
    EXPECT_FALSE(second.IsCompleted());
    // The handle moves out of the task to its holder; disposing it frees the slot.
    TaskCompletionSource<void> done;
    // Both tasks are passed as parameters, which the coroutine keeps in its own frame. The lambda
    // object is gone once the call returns, so captures would dangle after the first suspension.
    auto holder = [](Task<SemaphoreExtensions::DisposableSource> t, Task<void> until) -> Task<void> {
        auto handle = co_await t;
        co_await until;
        handle.Dispose();
    }(first, done.Task());
    EXPECT_FALSE(second.IsCompleted());
    done.SetResult();
    EXPECT_TRUE(second.IsCompleted());
    // The freed slot passes straight to the second waiter, whose task now holds the handle, so the
    // count stays at 0.
    EXPECT_EQ(semaphore.CurrentCount(), 0);
}

TEST_F(SemaphoreExtensionsTest, SourceDisposesAtTheEndOfItsScopeAndOnMoveAssignment) {
    int runs = 0;
    {
        SemaphoreExtensions::DisposableSource source([&] { ++runs; });
        SemaphoreExtensions::DisposableSource moved(std::move(source));
        EXPECT_TRUE(source.IsDisposed());  // NOLINT: the moved-from source holds nothing
        EXPECT_EQ(runs, 0);
        // Assignment first runs the action already held, giving 1, and then takes over the new
        // one. The emptied temporary runs nothing, so the new action adds its 10 only at the end
        // of the scope.
        moved = SemaphoreExtensions::DisposableSource([&] { runs += 10; });
        EXPECT_EQ(runs, 1);
    }
    EXPECT_EQ(runs, 11);
}

TEST_F(SemaphoreExtensionsTest, ActionErrorReachesTheFirstDisposeOrTheLogAtDestruction) {
    int runs = 0;
    {
        SemaphoreExtensions::DisposableSource source([&] {
            ++runs;
            throw std::runtime_error("release failed");
        });
        // The action counts as used even though it threw, so neither the second Dispose nor the
        // destructor runs it again, and the log stays empty.
        EXPECT_THROW(source.Dispose(), std::runtime_error);
        EXPECT_NO_THROW(source.Dispose());
    }
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(host.Log().empty());
    {
        // Without an explicit Dispose the action first runs in the destructor. The error does not
        // leave it and appears as one exception entry in the host's log.
        SemaphoreExtensions::DisposableSource source([] { throw std::runtime_error("release failed"); });
    }
    auto errors = host.LogOfType(Engine::LogType::Exception);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].message, "release failed");
}

}  // namespace
