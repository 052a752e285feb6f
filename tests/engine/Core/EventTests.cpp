#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Engine/Core/Event.h"

using Engine::Event;
using Engine::ScopedSubscription;
using Engine::Subscription;

TEST(Event, HandlersRunInSubscriptionOrderWithTheArguments) {
    Event<int, const std::string&> e;
    std::vector<std::string> seen;
    e.Subscribe([&](int n, const std::string& s) { seen.push_back("a" + std::to_string(n) + s); });
    e.Subscribe([&](int n, const std::string& s) { seen.push_back("b" + std::to_string(n) + s); });
    e.Raise(1, "x");
    EXPECT_EQ(seen, (std::vector<std::string>{"a1x", "b1x"}));
}

TEST(Event, ARaiseWalksTheHandlersAsTheyStoodWhenItBegan) {
    Event<> e;
    std::vector<int> seen;
    Subscription second;
    Subscription self;
    self = e.Subscribe([&] {
        seen.push_back(1);
        self.Unsubscribe();            // removing oneself
        e.Subscribe([&] { seen.push_back(9); });  // added during a raise: next raise only
    });
    e.Subscribe([&] {
        seen.push_back(2);
        second.Unsubscribe();  // removes a later handler: it must not run any more
    });
    second = e.Subscribe([&] { seen.push_back(3); });
    e.Raise();
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    seen.clear();
    e.Raise();
    EXPECT_EQ(seen, (std::vector<int>{2, 9}));
}

TEST(Event, UnsubscribeIsIdempotentAndScopedSubscriptionsEndWithTheirScope) {
    Event<> e;
    int calls = 0;
    auto s = e.Subscribe([&] { ++calls; });
    s.Unsubscribe();
    s.Unsubscribe();
    e.Raise();
    EXPECT_EQ(calls, 0);
    {
        ScopedSubscription scoped = e.Subscribe([&] { ++calls; });
        e.Raise();
    }
    e.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(e.Empty());
}

TEST(Event, AHandlerMayDestroyTheEventsOwner) {
    auto owner = std::make_unique<Event<>>();
    int after = 0;
    owner->Subscribe([&] { owner.reset(); });
    owner->Subscribe([&] { ++after; });  // snapshot taken: still called
    owner->Raise();
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(after, 1);
}

TEST(Event, SubscriptionOutlivingItsEventIsHarmless) {
    Subscription s;
    {
        Event<> e;
        s = e.Subscribe([] {});
    }
    EXPECT_FALSE(s.IsActive());
    s.Unsubscribe();
}
