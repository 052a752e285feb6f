// The badge counters: the skills badge over the wallet's tokens and the next level's price, the
// daily-challenges badge, sums of counters, and how each follows its feature's unlock.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/Notifications/DailyChallengesNotification.h"
#include "Scripts/Notifications/NotificationsService.h"
#include "Scripts/Notifications/NotificationsSet.h"
#include "Scripts/Notifications/SkillNotification.h"
#include "game/Scripts/Notifications/NotificationsTestSupport.h"

namespace NotificationsTests {
namespace {

using Geartide::Notifications::BaseItemNotification;
using Geartide::Notifications::DailyChallengesNotification;
using Geartide::Notifications::NotificationsSet;
using Geartide::Notifications::SkillNotification;

// A counter whose amount the test sets; Init subscribes nothing.
class Manual final : public BaseItemNotification {
public:
    // The amount is stored first because Recalculate reads it from there. Passing it through
    // SetAmount lets an unchanged amount go by without an event.
    void Set(int32_t amount) {
        next = amount;
        Recalculate();
    }

protected:
    void Subscribe() override {}
    void Recalculate() override { SetAmount(next); }

private:
    int32_t next = 0;
};

class SkillBadge : public NotificationsTest {
protected:
    // A counter whose config has loaded.
    std::unique_ptr<SkillNotification> Started() {
        // Uses the prices as they are at the first call. Once the configs service has started,
        // later calls return at once, so a test that wants other prices has to set them before its
        // first counter.
        ServeAbilities();
        auto counter = std::make_unique<SkillNotification>();
        EXPECT_TRUE(counter->Setup().IsCompleted());
        counter->Setup().Result();
        return counter;
    }
};

// The levels cost 10 and 11: the next level's price is the entry at the number bought.
TEST_F(SkillBadge, IsOneExactlyWhileTheTokensPayForTheNextLevel) {
    prices = {10, 11};
    features.Unlock("Skills");
    struct Case {
        int tokens;
        int bought;
        int badge;
    };
    // With one level bought the price is the entry at position 1, which is 11: 10 tokens give 0
    // and 11 give 1. With two bought there is no entry left, so even 500 tokens give 0.
    for (const Case c : {Case{10, 0, 1}, Case{9, 0, 0}, Case{10, 1, 0}, Case{11, 1, 1}, Case{500, 2, 0}}) {
        SCOPED_TRACE(testing::Message() << c.tokens << " tokens, " << c.bought << " levels bought");
        SetTokens(c.tokens);
        data.Abilities()->SetData({c.bought});
        // Each case makes a new counter after the tokens and levels are set, so this checks the
        // amount a counter starts with and not its reaction to events.
        EXPECT_EQ(Started()->Amount(), c.badge);
    }
}

TEST_F(SkillBadge, FollowsEveryBalanceChangeAndEachBoughtLevel) {
    features.Unlock("Skills");
    auto counter = Started();
    int changes = 0;
    Engine::ScopedSubscription s = counter->ValueChanged.Subscribe([&] { ++changes; });
    EXPECT_EQ(counter->Amount(), 0);
    SetTokens(10);
    EXPECT_EQ(counter->Amount(), 1) << "10 tokens pay for the first level";
    EXPECT_EQ(changes, 1);
    SetTokens(15);
    EXPECT_EQ(changes, 1) << "the same amount raises nothing";
    // One level is bought now, so the price moves from 10 to 20 and the 15 tokens no longer cover
    // it.
    data.Abilities()->OnAbilityBought();
    EXPECT_EQ(counter->Amount(), 0) << "the second level costs 20";
    SetTokens(20);
    EXPECT_EQ(counter->Amount(), 1);
    data.Abilities()->OnAbilityBought();
    EXPECT_EQ(counter->Amount(), 0) << "every level bought";
    SetTokens(1000);
    EXPECT_EQ(counter->Amount(), 0);
    // The four changes are to 1 at 10 tokens, to 0 at the first purchase, to 1 at 20 tokens and to
    // 0 at the second purchase. The steps to 15 and to 1000 tokens leave the amount as it was.
    EXPECT_EQ(changes, 4);
}

TEST_F(SkillBadge, StaysZeroUntilTheFeatureIsReadyAndRecomputesAtItsUnlock) {
    SetTokens(50);
    auto counter = Started();
    EXPECT_EQ(counter->Amount(), 0) << "the feature is not ready";
    // The tokens already cover the first price, so the unlock of a different feature must not be
    // taken for this one's.
    features.Unlock("Other");
    EXPECT_EQ(counter->Amount(), 0);
    features.Unlock("Skills");
    EXPECT_EQ(counter->Amount(), 1) << "at once at the unlock";
}

TEST_F(SkillBadge, AFeatureWithAPreviewCountsOnceItIsReceived) {
    SetTokens(50);
    auto counter = Started();
    // The second argument gives the feature a preview, so the unlock alone doesn't make it ready.
    features.Unlock("Skills", true);
    EXPECT_EQ(counter->Amount(), 0) << "unlocked, waiting to be shown";
    features.Receive("Skills");
    EXPECT_EQ(counter->Amount(), 1);
}

TEST_F(SkillBadge, WaitsForItsConfigAndStaysZeroWhenItCannotBeLoaded) {
    features.Unlock("Skills");
    SetTokens(50);
    configs.Start();  // without a reference for the skills config
    auto counter = std::make_unique<SkillNotification>();
    // The failure is kept in the returned task and not thrown at the caller, so the test goes on
    // with a counter that never got its prices.
    EXPECT_TRUE(counter->Setup().IsFaulted());
    EXPECT_TRUE(host.HasLog(Engine::LogType::Exception, "")) << "the failure reaches the log";
    // The feature is unlocked and 60 tokens would cover a first price of 10, so a counter with its
    // config would show 1 here.
    SetTokens(60);
    EXPECT_EQ(counter->Amount(), 0) << "it never subscribed";
}

class ChallengesBadge : public NotificationsTest {};

TEST_F(ChallengesBadge, CountsAClaimableRewardOnlyWhileTheFeatureIsReady) {
    // Setting the flag raises nothing by itself. Below, each flip is followed by a different one
    // of the three events, so each event has to bring about the recount on its own.
    challenges.claimable = true;
    DailyChallengesNotification counter;
    EXPECT_EQ(counter.Amount(), 0) << "a claimable reward of a feature not ready";
    features.Unlock("DailyChallenge");
    EXPECT_EQ(counter.Amount(), 1);
    challenges.claimable = false;
    challenges.rewardClaimed.Raise();
    EXPECT_EQ(counter.Amount(), 0);
    challenges.claimable = true;
    challenges.taskCompleted.Raise();
    EXPECT_EQ(counter.Amount(), 1);
    challenges.claimable = false;
    challenges.refresh.Raise();
    EXPECT_EQ(counter.Amount(), 0);
}

TEST_F(NotificationsTest, ASetCountsTheSumOfItsChildrenAndFollowsThem) {
    // The set is given pointers to these counters, so they are declared before it and destroyed
    // after it.
    Manual a, b, c;
    a.Set(1);
    c.Set(1);
    NotificationsSet set({&a, &b, &c});
    // Init takes in the amounts the children already have: 1 + 0 + 1 = 2. Later changes reach the
    // set through its children: b at 3 makes 5, and a at 0 makes 4.
    set.Init();
    EXPECT_EQ(set.Amount(), 2);
    int changes = 0;
    Engine::ScopedSubscription s = set.ValueChanged.Subscribe([&] { ++changes; });
    b.Set(3);
    EXPECT_EQ(set.Amount(), 5);
    c.Set(1);
    EXPECT_EQ(changes, 1) << "a child that did not change";
    a.Set(0);
    EXPECT_EQ(set.Amount(), 4);
    EXPECT_EQ(changes, 2);
    // A null child is refused when the set is made, before Init could reach it.
    EXPECT_THROW(NotificationsSet({&a, nullptr}), std::invalid_argument);
}

TEST_F(NotificationsTest, TheServiceMakesBothCountersWhenItStarts) {
    features.Unlock("Skills");
    SetTokens(10);
    // The skills config has to be available before the service starts, because the skills counter
    // loads it during its setup.
    ServeAbilities();
    Geartide::Notifications::NotificationsService service;
    EXPECT_EQ(service.Skills(), nullptr);
    Brannock::Progresses progresses;
    auto start = service.OnRegistered(progresses);
    ASSERT_TRUE(start.IsCompleted());
    ASSERT_NE(service.DailyChallenges(), nullptr);
    ASSERT_NE(service.Skills(), nullptr);
    // 10 tokens meet the first price of 10 exactly.
    EXPECT_EQ(service.Skills()->Amount(), 1);
    EXPECT_EQ(service.DailyChallenges()->Amount(), 0);
}

}  // namespace
}  // namespace NotificationsTests
