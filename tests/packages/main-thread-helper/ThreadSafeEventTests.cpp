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

TEST(ThreadSafeEvent, ARaiseGoesOverTheHandlersAsTheyStoodAndSkipsOnesRemovedMeanwhile) {
    ThreadSafeEvent<> event;
    std::vector<std::string> calls;
    Engine::Subscription second;
    Engine::Subscription first = event.Subscribe([&] {
        calls.push_back("first");
        second.Unsubscribe();
        event.Subscribe([&] { calls.push_back("added during the raise"); });
    });
    second = event.Subscribe([&] { calls.push_back("second"); });
    event.Raise();
    EXPECT_THAT(calls, ElementsAre("first"));
    first.Unsubscribe();
    event.Raise();
    EXPECT_THAT(calls, ElementsAre("first", "added during the raise"));
}

}  // namespace
}  // namespace Brannock
