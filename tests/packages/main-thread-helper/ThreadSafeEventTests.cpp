#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "MainThreadHelper/ThreadSafeEvent.h"

namespace Brannock {
namespace {

using ::testing::ElementsAre;

TEST(ThreadSafeEvent, HandlersAddedOrRemovedOnAnotherThreadTakeEffect) {
    ThreadSafeEvent<int> event;
    std::vector<std::string> calls;
    Engine::Subscription fromWorker;
    std::thread([&] { fromWorker = event.Subscribe([&](int v) { calls.push_back("worker " + std::to_string(v)); }); })
        .join();
    event.Raise(1);
    std::thread([&] { fromWorker.Unsubscribe(); }).join();
    event.Raise(2);
    EXPECT_THAT(calls, ElementsAre("worker 1"));
    EXPECT_EQ(event.HandlerCount(), 0u);
}

// Workers subscribe, raise and unsubscribe while the main thread raises: every raise walks a whole
// list, and the handler that stays subscribed runs once per raise on any thread.
TEST(ThreadSafeEvent, SubscribeRaiseAndUnsubscribeFromSeveralThreadsAtOnce) {
    ThreadSafeEvent<> event;
    std::atomic<int> steady{0};
    std::atomic<int> raises{0};
    Engine::ScopedSubscription keep = event.Subscribe([&] { ++steady; });
    std::atomic<bool> stop{false};
    std::vector<std::thread> workers;
    for (int w = 0; w < 3; ++w) {
        workers.emplace_back([&] {
            while (!stop) {
                Engine::ScopedSubscription churn = event.Subscribe([] {});
                event.Raise();
                ++raises;
            }
        });
    }
    for (int i = 0; i < 20000; ++i) {
        event.Raise();
        ++raises;
    }
    stop = true;
    for (auto& t : workers) t.join();
    EXPECT_EQ(steady, raises);
    EXPECT_EQ(event.HandlerCount(), 1u);
}

}  // namespace
}  // namespace Brannock
