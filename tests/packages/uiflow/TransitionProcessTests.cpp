/*
 * Checks a transition lock whose three hooks write to a list, so that the order of hooks and
 * holders can be compared as text. A waiter runs the init hook, queues for the slot, runs the
 * start hook once it has it and receives a handle; disposing the handle runs the release hook and
 * lets the next waiter on. Failing hooks, a repeated dispose and a handle older than its lock are
 * sent down the same path. A last test covers a disposable source that runs its action once.
 */
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Async/Tasks.h"
#include "Engine/Testing/TestHost.h"
#include "UIFlow/Transition/AsyncDisposableSource.h"
#include "UIFlow/Transition/TransitionProcess.h"

namespace UIFlowTests {
namespace {

using Brannock::UIFlow::AsyncDisposableSource;
using Brannock::UIFlow::TransitionProcess;

class TransitionProcessTest : public ::testing::Test {
protected:
    void SetUp() override { host.BootEmpty(); }

    // The hook compares its entry with failing when it is called, so a test can switch a failure
    // on or off after the lock is built. It is a plain lambda and not a coroutine, so the
    // exception leaves the call itself and not a returned task.
    TransitionProcess::Hook Writes(const std::string& entry) {
        return [this, entry]() -> Engine::Task<void> {
            events.push_back(entry);
            if (entry == failing) throw std::runtime_error(entry + " failed");
            return {};
        };
    }

    // Takes the lock as "name", writes when it holds it, and keeps the handle for the test.
    Engine::Task<void> Take(TransitionProcess& lock, std::string name) {
        // Suspends here while another holder has the slot; name is taken by value because it is
        // read after the wait.
        auto handle = co_await lock.WaitForFree();
        events.push_back(name + " holds");
        handles.push_back(std::make_shared<TransitionProcess::Handle>(std::move(handle)));
    }

    Engine::TestHost host;
    std::vector<std::string> events;
    std::string failing;
    std::vector<std::shared_ptr<TransitionProcess::Handle>> handles;
    // Declared last, so the members its hooks write to exist before it and are destroyed after it.
    // Its single slot makes any second taker wait.
    TransitionProcess lock{Writes("init"), Writes("start"), Writes("release"), 1};
};

TEST_F(TransitionProcessTest, AQueuedTransitionStartsOnlyAfterTheFirstOneReleased) {
    Take(lock, "first").Forget();
    Take(lock, "second").Forget();
    // The second init appears before any release: the slot guards the start hook, not the init
    // hook.
    EXPECT_EQ(events, (std::vector<std::string>{"init", "start", "first holds", "init"}));

    handles[0]->Dispose();
    host.RunFrames(1);

    EXPECT_EQ(events, (std::vector<std::string>{"init", "start", "first holds", "init", "release", "start",
                                                "second holds"}));
}

TEST_F(TransitionProcessTest, DisposingAHandleTwiceFreesTheSlotOnce) {
    Take(lock, "first").Forget();
    Take(lock, "second").Forget();
    Take(lock, "third").Forget();

    handles[0]->Dispose();
    // A second release would let the third taker in, giving three handles and no one waiting
    // instead of two and one.
    handles[0]->Dispose();
    host.RunFrames(2);

    EXPECT_EQ(handles.size(), 2u);
    EXPECT_EQ(std::count(events.begin(), events.end(), "release"), 1);
    EXPECT_EQ(lock.CurrentCount(), 0);
    EXPECT_EQ(lock.WaitingCount(), 1u);
}

TEST_F(TransitionProcessTest, AFailingStartHookGivesTheSlotBack) {
    failing = "start";
    // The slot was already taken when the start hook threw, and the caller got no handle to free
    // it with, so the lock has to restore the count to 1 itself.
    auto failed = lock.WaitForFree();
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_EQ(lock.CurrentCount(), 1);

    failing.clear();
    Take(lock, "next").Forget();
    EXPECT_EQ(events.back(), "next holds");
}

TEST_F(TransitionProcessTest, AFailingInitHookTakesNoSlot) {
    failing = "init";
    auto failed = lock.WaitForFree();
    EXPECT_TRUE(failed.IsFaulted());
    // Neither start nor release follows, because the init hook runs before a slot is taken.
    EXPECT_EQ(events, std::vector<std::string>{"init"});
    EXPECT_EQ(lock.CurrentCount(), 1);
}

TEST_F(TransitionProcessTest, AFailingReleaseHookIsLoggedAndTheSlotIsFreeAnyway) {
    failing = "release";
    Take(lock, "first").Forget();
    handles[0]->Dispose();
    EXPECT_EQ(lock.CurrentCount(), 1);
    EXPECT_TRUE(host.HasLog(Engine::LogType::Exception, "release failed"));
}

// The host frees abandoned transitions after their managers are gone.
TEST_F(TransitionProcessTest, AHandleThatOutlivesItsLockDoesNothing) {
    auto kept = std::make_shared<TransitionProcess::Handle>();
    {
        TransitionProcess shortLived(Writes("init"), Writes("start"), Writes("release"), 1);
        [](TransitionProcess& l, std::shared_ptr<TransitionProcess::Handle> out) -> Engine::Task<void> {
            *out = co_await l.WaitForFree();
        }(shortLived, kept)
                                                           .Forget();
        ASSERT_FALSE(kept->IsDisposed());
    }
    // Drops the entries of the take, so anything found below comes from the late Dispose().
    events.clear();

    kept->Dispose();

    EXPECT_TRUE(events.empty());
}

TEST(AsyncDisposableSourceTest, DisposeAsyncAwaitsTheActionAndRunsItOnce) {
    Engine::TestHost host;
    host.BootEmpty();
    int runs = 0;
    AsyncDisposableSource source([&runs]() -> Engine::Task<void> {
        ++runs;
        co_await Engine::Tasks::NextFrame();
    });

    auto first = source.DisposeAsync();
    // Called while the action still waits for its next frame: the second task is complete at once
    // and does not wait for the first.
    auto second = source.DisposeAsync();
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_TRUE(second.IsCompleted());
    host.RunFrames(2);
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace UIFlowTests
