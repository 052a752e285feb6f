/*
 * Runs the same event tests under three policies: main thread, locked, and one that still calls
 * handlers removed during a raise. The tests subscribe lambdas that record their calls, then
 * change or destroy the event from inside a raise or around it. Where the policies differ, the
 * expected value is chosen by callsRemovedHandlers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"

namespace {

using Engine::BasicEvent;
using Engine::ScopedSubscription;
using Engine::Subscription;
using Ints = std::vector<int>;

// A raise that still calls handlers removed while it runs.
struct CallsRemoved : Engine::EventPolicy::MainThread {
    static constexpr bool callsRemovedHandlers = true;
};

// What every event shares, whatever its policy.
template <class Policy>
class EventCore : public ::testing::Test {};
using Policies = ::testing::Types<Engine::EventPolicy::MainThread, Engine::EventPolicy::Locked, CallsRemoved>;
TYPED_TEST_SUITE(EventCore, Policies);

TYPED_TEST(EventCore, HandlersRunInSubscriptionOrderWithTheArguments) {
    BasicEvent<TypeParam, int, const std::string&> e;
    std::vector<std::string> seen;
    e.Subscribe([&](int n, const std::string& s) { seen.push_back("a" + std::to_string(n) + s); });
    e.Subscribe([&](int n, const std::string& s) { seen.push_back("b" + std::to_string(n) + s); });
    e.Raise(1, "x");
    EXPECT_EQ(seen, (std::vector<std::string>{"a1x", "b1x"}));
}

TYPED_TEST(EventCore, ARaiseWalksTheHandlersAsTheyStoodWhenItBegan) {
    BasicEvent<TypeParam> e;
    Ints seen;
    // Both are declared before the handlers that capture them by reference, since those handlers
    // unsubscribe through them once the raise runs.
    Subscription second;
    Subscription self;
    self = e.Subscribe([&] {
        seen.push_back(1);
        self.Unsubscribe();                       // removing oneself
        e.Subscribe([&] { seen.push_back(9); });  // added during a raise: next raise only
    });
    e.Subscribe([&] {
        seen.push_back(2);
        second.Unsubscribe();  // removes a later handler of this raise's snapshot
    });
    second = e.Subscribe([&] { seen.push_back(3); });
    e.Raise();
    EXPECT_EQ(seen, TypeParam::callsRemovedHandlers ? (Ints{1, 2, 3}) : (Ints{1, 2}));
    seen.clear();
    e.Raise();
    // The first raise left handler 2 and the added 9. Handler 2 unsubscribes `second` again here,
    // which does nothing.
    EXPECT_EQ(seen, (Ints{2, 9}));
    EXPECT_EQ(e.HandlerCount(), 2u);
}

TYPED_TEST(EventCore, ClearDuringARaiseEndsEverySubscription) {
    BasicEvent<TypeParam> e;
    Ints seen;
    Subscription first = e.Subscribe([&] {
        seen.push_back(1);
        e.Clear();
    });
    Subscription second = e.Subscribe([&] { seen.push_back(2); });
    e.Raise();
    EXPECT_EQ(seen, TypeParam::callsRemovedHandlers ? (Ints{1, 2}) : (Ints{1}));
    EXPECT_TRUE(e.Empty());
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
    e.Raise();
    // Clear left no handlers, so the second raise adds nothing to either count.
    EXPECT_EQ(seen.size(), TypeParam::callsRemovedHandlers ? 2u : 1u);
}

TYPED_TEST(EventCore, UnsubscribeIsIdempotentAndScopedSubscriptionsEndWithTheirScope) {
    BasicEvent<TypeParam> e;
    int calls = 0;
    auto s = e.Subscribe([&] { ++calls; });
    // A copy stands for the same subscription, so ending it through `s` leaves nothing for `copy`
    // to end.
    auto copy = s;
    s.Unsubscribe();
    s.Unsubscribe();
    copy.Unsubscribe();
    e.Raise();
    EXPECT_EQ(calls, 0);
    {
        ScopedSubscription scoped = e.Subscribe([&] { ++calls; });
        ScopedSubscription moved = std::move(scoped);
        // Reads the moved-from object on purpose: the move must leave it empty, or its end of
        // scope would end the subscription too.
        EXPECT_FALSE(scoped.IsActive());
        EXPECT_TRUE(moved.IsActive());
        e.Raise();
    }
    e.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(e.Empty());
}

TYPED_TEST(EventCore, AHandlerMayDestroyTheEventsOwner) {
    auto owner = std::make_unique<BasicEvent<TypeParam>>();
    int after = 0;
    // The event is destroyed while its own Raise is still running, so Raise may not touch the
    // event's members after calling a handler. Unlike Clear, this does not count as removing the
    // handlers: the next one runs under all three policies.
    owner->Subscribe([&] { owner.reset(); });
    owner->Subscribe([&] { ++after; });  // snapshot taken: still called
    owner->Raise();
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(after, 1);
}

TYPED_TEST(EventCore, SubscriptionOutlivingItsEventIsHarmless) {
    // Outlives the event in the block below, so IsActive and Unsubscribe must cope with an event
    // that is gone.
    Subscription s;
    {
        BasicEvent<TypeParam> e;
        s = e.Subscribe([] {});
        EXPECT_TRUE(s.IsActive());
    }
    EXPECT_FALSE(s.IsActive());
    s.Unsubscribe();
}

}  // namespace
