/*
 * Exercises the awaiters, the barrier, the operation wrapper and the token linking inside a booted
 * test host. A test changes a condition and then steps frames with host.RunFrames: polled awaiters
 * notice the change on such a step, while awaiters over a task resume inside the call that
 * completes it. The coroutine helpers append to a vector owned by the fixture, so the order of
 * suspension and resumption can be compared afterwards. An awaited error ends up in the host's log
 * and the awaiting code carries on with a default value, so the failure tests look at both places.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "CommonTools/Async/Awaiters/AsyncAwaiter.h"
#include "CommonTools/Async/Barriers/AsyncBarrier.h"
#include "CommonTools/Async/Wrappers/AsyncOperationTask.h"
#include "CommonTools/Extensions.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Testing/TestHost.h"

using namespace Vantor::Common;
using namespace Vantor::Common::Async;
using Engine::Task;
using Engine::TaskCompletionSource;

namespace {

// The constructor body runs after the members exist, so the host is booted before a test body
// creates its first task or awaiter.
class AwaiterTest : public ::testing::Test {
protected:
    AwaiterTest() { host.BootEmpty(); }
    Engine::TestHost host;
    std::vector<std::string> steps;
};

// The awaiter is taken by value and lives in the coroutine frame across the suspension. The vector
// is only a reference and must outlive the task, as the fixture's vector does.
template <class A>
Task<void> AwaitVoid(A awaiter, std::vector<std::string>& steps) {
    steps.push_back("waiting");
    co_await awaiter;
    steps.push_back("resumed");
}

// Turns the awaited value into the result of an ordinary task, so a test can read through Result()
// what a coroutine would get from co_await.
Task<int> AwaitInt(Awaiters::AsyncAwaiter<int> awaiter) { co_return co_await awaiter; }

TEST_F(AwaiterTest, AwaiterOverAFailingTaskLogsOnceAndCompletesNormally) {
    TaskCompletionSource<void> source;
    // The coroutine runs at once up to its co_await, which is why "waiting" is there before the
    // source is finished.
    auto flow = AwaitVoid(Awaiters::AsyncAwaiter<>(source.Task()), steps);
    EXPECT_EQ(steps, std::vector<std::string>{"waiting"});
    // No frame is stepped after this: the coroutine is resumed within this call, and the error is
    // not rethrown into it.
    source.TrySetException(std::runtime_error("load failed"));
    EXPECT_TRUE(flow.IsCompletedSuccessfully());
    EXPECT_EQ(steps, (std::vector<std::string>{"waiting", "resumed"}));
    auto errors = host.LogOfType(Engine::LogType::Exception);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].message, "load failed");
}

TEST_F(AwaiterTest, TypedAwaiterGivesTheValueOrTheDefault) {
    auto ok = AwaitInt(Awaiters::AsyncAwaiter<int>(Task<int>::FromResult(6)));
    EXPECT_EQ(ok.Result(), 6);
    // The error does not reach the coroutine either: it completes normally with the default of
    // int, which is 0.
    auto failed = AwaitInt(
        Awaiters::AsyncAwaiter<int>(Task<int>::FromException(std::make_exception_ptr(std::runtime_error("x")))));
    ASSERT_TRUE(failed.IsCompletedSuccessfully());
    EXPECT_EQ(failed.Result(), 0);
}

TEST_F(AwaiterTest, AwaiterOverAWaiterCompletesOnceItReturnsFalse) {
    bool busy = true;
    // The function means "still waiting" while it returns true, so the awaiter ends on the first
    // false.
    Awaiters::AsyncAwaiter<> awaiter(std::function<bool()>([&] { return busy; }));
    EXPECT_FALSE(awaiter.IsCompleted());
    int continued = 0;
    awaiter.OnCompleted([&] { ++continued; });
    host.RunFrames(3);
    EXPECT_EQ(continued, 0);
    // Changing the flag does nothing by itself. The next frame has to ask the function again, and
    // that step also runs the stored continuation.
    busy = false;
    host.RunFrames(1);
    EXPECT_TRUE(awaiter.IsCompleted());
    EXPECT_EQ(continued, 1);
    awaiter.OnCompleted([&] { ++continued; });  // already finished: runs at once
    EXPECT_EQ(continued, 2);
}

TEST_F(AwaiterTest, GetResultBeforeTheEndIsAnErrorNotABlock) {
    TaskCompletionSource<int> source;
    Awaiters::AsyncAwaiter<int> typed(source.Task());
    // Waiting here could never end, because the same thread completes the source further down. An
    // early call therefore throws.
    EXPECT_THROW(typed.GetResult(), std::logic_error);
    // This function returns true for good, so the awaiter cannot finish during the test.
    Awaiters::AsyncAwaiter<> untyped(std::function<bool()>([] { return true; }));
    EXPECT_THROW(untyped.GetResult(), std::logic_error);
    source.SetResult(2);
    EXPECT_EQ(typed.GetResult(), 2);
}

TEST_F(AwaiterTest, BarrierOpenCompletesWithoutAYield) {
    Barriers::AsyncBarrier barrier;
    // A new barrier is open, so the coroutine runs to its end inside this call and needs no frame.
    auto flow = AwaitVoid(barrier.GetAwaiter(), steps);
    EXPECT_TRUE(flow.IsCompletedSuccessfully());
    EXPECT_EQ(steps.back(), "resumed");
}

// Awaits the barrier itself rather than an awaiter taken from it. Both parameters are references,
// so the caller keeps them alive while the task is suspended.
Task<void> AwaitBarrier(const Barriers::AsyncBarrier& barrier, std::vector<std::string>& steps) {
    co_await barrier;
    steps.push_back("passed");
}

TEST_F(AwaiterTest, LockedBarrierCompletesOnTheFirstCheckAfterUnlock) {
    Barriers::AsyncBarrier barrier;
    barrier.Lock();
    barrier.Lock();
    EXPECT_TRUE(barrier.IsLocked());
    auto flow = AwaitBarrier(barrier, steps);
    host.RunFrames(3);
    EXPECT_FALSE(flow.IsCompleted());
    barrier.Unlock();  // once is enough however often it was locked
    EXPECT_FALSE(barrier.IsLocked());
    // Unlocking does not resume the waiting coroutine on the spot; that takes the check in the
    // next frame.
    EXPECT_FALSE(flow.IsCompleted());
    host.RunFrames(1);
    EXPECT_TRUE(flow.IsCompletedSuccessfully());
    EXPECT_EQ(steps, std::vector<std::string>{"passed"});
}

// An engine operation as the wrapper expects it: raises `completed` when done.
struct FakeLoad {
    Engine::Event<FakeLoad&> completed;
    std::string asset;
    // The asset is stored before the event is raised, so a handler that reads it from the
    // operation finds the new value.
    void Finish(std::string a) {
        asset = std::move(a);
        completed.Raise(*this);
    }
};

class FakeLoadTask : public Wrappers::AsyncOperationTask<FakeLoad, std::string> {
public:
    using AsyncOperationTask::AsyncOperationTask;

protected:
    // Turns the finished operation into the awaited value. Throwing is how a failure is reported:
    // "Sprites/Coin" comes back as it is, while an empty asset gives a log entry and an empty
    // string to the awaiting code.
    std::string GetResult(FakeLoad& operation) const override {
        if (operation.asset.empty()) throw std::runtime_error("nothing loaded");
        return operation.asset;
    }
};

Task<std::string> AwaitLoad(const FakeLoadTask& task) { co_return co_await task; }

TEST_F(AwaiterTest, OperationTaskCompletesAfterTheOperationReportsCompletion) {
    auto load = std::make_shared<FakeLoad>();
    auto wrapper = std::make_shared<FakeLoadTask>(load);
    // Two coroutines wait on the same wrapper, and both must get the result of the one operation.
    auto first = AwaitLoad(*wrapper);
    auto second = AwaitLoad(*wrapper);
    host.RunFrames(2);
    EXPECT_FALSE(first.IsCompleted());
    load->Finish("Sprites/Coin");
    EXPECT_FALSE(first.IsCompleted());  // seen at the next check
    host.RunFrames(1);
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_EQ(first.Result(), "Sprites/Coin");
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_EQ(second.Result(), "Sprites/Coin");
}

TEST_F(AwaiterTest, OperationTaskErrorIsLoggedAndGivesTheDefault) {
    auto load = std::make_shared<FakeLoad>();
    auto wrapper = std::make_shared<FakeLoadTask>(load);
    auto awaiter = wrapper->GetAwaiter();
    // Asking too early throws to the caller and is not logged: the single log entry counted at the
    // end is the one from the failed load.
    EXPECT_THROW(awaiter.GetResult(), std::logic_error);
    load->Finish("");
    host.RunFrames(1);
    ASSERT_TRUE(awaiter.IsCompleted());
    EXPECT_EQ(awaiter.GetResult(), "");
    auto errors = host.LogOfType(Engine::LogType::Exception);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].message, "nothing loaded");
}

TEST_F(AwaiterTest, LinkToCancelsWhenEitherTokenIs) {
    // Round 0 cancels the first source and round 1 the target. Both are made anew each round,
    // since a source cancelled earlier would leave the linked token cancelled from the start.
    for (int which = 0; which < 2; ++which) {
        Engine::CancellationTokenSource first;
        Engine::CancellationTokenSource target;
        auto linked = Extensions::LinkTo(first.Token(), target.Token());
        EXPECT_FALSE(linked.IsCancellationRequested());
        (which == 0 ? first : target).Cancel();
        EXPECT_TRUE(linked.IsCancellationRequested()) << which;
    }
}

// Has no behaviour of its own; the test needs only a component whose owner can be destroyed.
class Probe : public Engine::Component {
    ENGINE_COMPONENT(Probe)
};

TEST_F(AwaiterTest, LinkToComponentCancelsWhenItsObjectIsDestroyed) {
    Engine::CancellationTokenSource target;
    Engine::SceneObject* owner = Engine::SceneObject::Create("Owner");
    auto* probe = owner->AddComponent<Probe>();
    // The target source is never cancelled here, so a cancellation can come only from the
    // destroyed object.
    auto linked = Extensions::LinkTo(*probe, target.Token());
    EXPECT_FALSE(linked.IsCancellationRequested());
    Engine::Object::Destroy(owner);
    host.RunFrames(1);
    EXPECT_TRUE(linked.IsCancellationRequested());
}

}  // namespace
