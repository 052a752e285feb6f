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

// Workers keep subscribing and unsubscribing while the main thread raises: every raise sees a
// whole list, and the steady handler runs once per raise.
TEST(ThreadSafeEvent, RaisingWhileOtherThreadsSubscribeAndUnsubscribe) {
    ThreadSafeEvent<> event;
    std::atomic<int> steady{0};
    std::atomic<int> churned{0};
    Engine::ScopedSubscription keep = event.Subscribe([&] { ++steady; });
    std::atomic<bool> stop{false};
    std::vector<std::thread> workers;
    for (int w = 0; w < 3; ++w) {
        workers.emplace_back([&] {
            while (!stop) {
                Engine::ScopedSubscription s = event.Subscribe([&] { ++churned; });
                std::this_thread::yield();
            }
        });
    }
    constexpr int kRaises = 20000;
    for (int i = 0; i < kRaises; ++i) event.Raise();
    stop = true;
    for (auto& t : workers) t.join();
    EXPECT_EQ(steady, kRaises);
    EXPECT_EQ(event.HandlerCount(), 1u);
}

}  // namespace
}  // namespace Brannock
