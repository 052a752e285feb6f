// The trigger kinds the factory makes from config entries, each over the data it watches.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "FeatureGateTestSupport.h"
#include "Scripts/Data/CoreDataManager.h"
#include "Scripts/Data/PlayerDataManager.h"
#include "Scripts/Shop/Data/ShopDataManager.h"
#include "Scripts/Triggers/InitialFeatureTrigger.h"
#include "Scripts/Triggers/MarkerCountTrigger.h"
#include "Scripts/Triggers/MarkerPurchasedTrigger.h"
#include "Scripts/Triggers/PlayerLevelTrigger.h"
#include "Scripts/Triggers/PurchaseWithCurrency.h"
#include "Scripts/Triggers/PurchasedTrigger.h"
#include "Scripts/Triggers/SessionTrigger.h"
#include "Scripts/Triggers/TutorialCompletedTrigger.h"
#include "Scripts/Triggers/VisitorsServedTrigger.h"
#include "Scripts/Tutorials/Data/TutorialDataManager.h"

namespace {

using namespace FeatureGateTests;
using Geartide::Triggers::BaseFeatureTrigger;
using Geartide::Triggers::TriggerEventParams;
using Geartide::Triggers::TriggersService;

// Runs the factory against live data managers with no config entries of its own, so what a test
// sees comes from the triggers it makes after the start. Tests change data through the managers
// and then read the triggers' flags and the shared raise count.
class TriggerKinds : public GateStarts {
protected:
    void SetUp() override {
        GateStarts::SetUp();
        UseConfig(Table({}));
        Start({10, 12, 0});
    }

    // A trigger from the factory, with its raises counted.
    std::unique_ptr<BaseFeatureTrigger> Make(TriggerEventParams params) {
        // The listener is attached after the constructor has returned, so a trigger that is
        // already met when built adds nothing to raised; a later change to unlocked does. An
        // unknown event type gives null, which is passed on without a subscription. The listener
        // captures the fixture, so a trigger must not outlive the test.
        auto trigger = factory.GetTrigger(params);
        if (trigger) trigger->FeatureUnlocked.Subscribe([this] { ++raised; });
        return trigger;
    }

    TriggersService::FeatureFactory factory;
    // One total for all the triggers a test gets from Make, so an expected value has to be added
    // up over them.
    int raised = 0;
};

TEST_F(TriggerKinds, TheFactoryMakesTheKindEachEventTypeNames) {
    // The parameters are listed as event type, Param1, Param2, Param3. The lambdas capture
    // nothing, which is what lets them convert to a plain function pointer, and the cast tells the
    // concrete class behind the base pointer.
    struct Case {
        TriggerEventParams params;
        bool (*isKind)(const BaseFeatureTrigger*);
    };
    using namespace Geartide::Triggers;
    // The meaning of a position depends on the kind: the comparing kinds take an operator first
    // and a number second, MarkerPurchased takes an id and a level, and SessionTrigger leaves the
    // first empty and reads the second.
    const Case cases[] = {
        {{"Initial", "", "", ""}, [](const BaseFeatureTrigger* t) { return dynamic_cast<const InitialFeatureTrigger*>(t) != nullptr; }},
        {{"PlayerLevel", ">=", "2", ""}, [](const BaseFeatureTrigger* t) { return dynamic_cast<const PlayerLevelTrigger*>(t) != nullptr; }},
        {{"MarkersCount", ">", "0", ""}, [](const BaseFeatureTrigger* t) { return dynamic_cast<const MarkerCountTrigger*>(t) != nullptr; }},
        {{"VisitorsServed", ">=", "5", ""}, [](const BaseFeatureTrigger* t) { return dynamic_cast<const VisitorsServedTrigger*>(t) != nullptr; }},
        {{"MarkerPurchased", "box_1", "1", ""}, [](const BaseFeatureTrigger* t) { return dynamic_cast<const MarkerPurchasedTrigger*>(t) != nullptr; }},
        {{"TutorialCompleted", "Part1", "", ""}, [](const BaseFeatureTrigger* t) { return dynamic_cast<const TutorialCompletedTrigger*>(t) != nullptr; }},
        {{"Purchased", "Premium", "", ""}, [](const BaseFeatureTrigger* t) { return dynamic_cast<const PurchasedTrigger*>(t) != nullptr; }},
        {{"SessionTrigger", "", "NextDay", ""}, [](const BaseFeatureTrigger* t) { return dynamic_cast<const SessionTrigger*>(t) != nullptr; }},
        {{"PurchaseWithCurrency", "", "", ""}, [](const BaseFeatureTrigger* t) { return dynamic_cast<const PurchaseWithCurrency*>(t) != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.params.EventType);
        auto trigger = factory.GetTrigger(c.params);
        ASSERT_NE(trigger, nullptr);
        EXPECT_TRUE(c.isKind(trigger.get()));
    }
    // A type that matches no kind gives null and does not throw, unlike a known type with bad
    // parameters.
    EXPECT_EQ(factory.GetTrigger({"playerlevel", ">=", "2", ""}), nullptr) << "names are exact";
    EXPECT_EQ(factory.GetTrigger({"Unknown", "", "", ""}), nullptr);
}

TEST_F(TriggerKinds, BadParametersFailTheConstruction) {
    // Written out as try and catch because the message is checked too: it has to quote the
    // operator as it was given. The explicit failure covers the case where nothing is thrown.
    try {
        factory.GetTrigger({"PlayerLevel", "=>", "2", ""});
        ADD_FAILURE() << "no throw";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Invalid comparison operator: =>");
    }
    // Each row breaks one rule: "five" and the empty text are no numbers, "1.5" is not whole,
    // 99999999999 is above the 32-bit maximum of 2147483647, and "part1" differs from the valid
    // "Part1" by case alone.
    for (const TriggerEventParams& bad : {TriggerEventParams{"MarkersCount", ">", "five", ""},
                                          TriggerEventParams{"VisitorsServed", ">", "", ""},
                                          TriggerEventParams{"MarkerPurchased", "box_1", "1.5", ""},
                                          TriggerEventParams{"PlayerLevel", ">=", "99999999999", ""},
                                          TriggerEventParams{"TutorialCompleted", "part1", "", ""}})
        EXPECT_THROW(factory.GetTrigger(bad), std::invalid_argument) << bad.EventType << " " << bad.Param2;
}

TEST_F(TriggerKinds, PlayerLevelIsJudgedAtOnceAndRaisesOnceWhenTheLevelReachesIt) {
    // Set before the first trigger is built, so that 3 >= 3 already holds in its constructor.
    data->Player()->SetLevel(3);
    // Spaces around the operator are ignored; without that this text would be refused as an
    // invalid operator.
    auto met = Make({"PlayerLevel", "  >=  ", "3", ""});
    EXPECT_TRUE(met->IsFeatureUnlocked());
    auto later = Make({"PlayerLevel", ">=", "5", ""});
    EXPECT_FALSE(later->IsFeatureUnlocked());
    // Level 4 is still short of 5, level 5 unlocks, and level 6 also satisfies the comparison but
    // must not raise again. The trigger called met was unlocked before it was subscribed to, so
    // the total stays 1.
    data->Player()->SetLevel(4);
    EXPECT_FALSE(later->IsFeatureUnlocked());
    data->Player()->SetLevel(5);
    data->Player()->SetLevel(6);
    EXPECT_TRUE(later->IsFeatureUnlocked());
    EXPECT_EQ(raised, 1) << "none at construction, one when met";
}

TEST_F(TriggerKinds, StationRecordsCountAndAPurchaseMatchesItsLevelExactly) {
    auto* core = data->Core();
    // Three records at level 1 and one at level 2 make a count of 4: records are counted, whatever
    // their level.
    for (const char* id : {"box_1", "box_2", "box_3"}) core->OnBoxUpgraded(id, 1, 0);
    core->OnBoxUpgraded("box_4", 2, 0);
    auto four = Make({"MarkersCount", "==", "4", ""});
    EXPECT_TRUE(four->IsFeatureUnlocked());
    auto five = Make({"MarkersCount", ">=", "5", ""});
    // box_4 already stands at level 2, so level 1 is behind it and level 3 ahead. A trigger for a
    // passed level stays locked, because the match is equality and not "at least".
    auto levelOne = Make({"MarkerPurchased", "box_4", "1", ""});
    auto levelThree = Make({"MarkerPurchased", "box_4", "3", ""});
    auto other = Make({"MarkerPurchased", "box_9", "1", ""});
    EXPECT_FALSE(levelOne->IsFeatureUnlocked()) << "past the level already";
    // Raises box_4 from 2 to 3. That meets levelThree but adds no record, so the count stays at 4
    // and five remains locked.
    core->OnBoxUpgraded("box_4", 3, 0);
    EXPECT_FALSE(levelOne->IsFeatureUnlocked());
    EXPECT_TRUE(levelThree->IsFeatureUnlocked());
    EXPECT_FALSE(five->IsFeatureUnlocked());
    // The first record of box_9 does two things at once: the count goes from 4 to 5, and box_9
    // reaches exactly level 1.
    core->OnBoxUpgraded("box_9", 1, 0);
    EXPECT_TRUE(five->IsFeatureUnlocked());
    EXPECT_TRUE(other->IsFeatureUnlocked()) << "a record that did not exist yet";

    // Built when five are bought, "== 4" is false and stays so.
    auto exactlyFour = Make({"MarkersCount", "==", "4", ""});
    // The count goes from 5 to 6, moving further from 4.
    core->OnBoxUpgraded("box_5", 1, 0);
    EXPECT_FALSE(exactlyFour->IsFeatureUnlocked());
    // The three raises are levelThree, five and other. The trigger four was met at construction,
    // before its listener was attached, so it adds none.
    EXPECT_EQ(raised, 3);
}

TEST_F(TriggerKinds, VisitorsTutorialsAndThePremiumPackUnlockFromTheirEvents) {
    // All six are built before any event, so whatever unlocks later does so through its
    // subscription and not through a check at construction.
    auto visitors = Make({"VisitorsServed", ">=", "3", ""});
    auto tutorial = Make({"TutorialCompleted", "Skills", "", ""});
    auto premium = Make({"Purchased", "Premium", "", ""});
    auto noAds = Make({"Purchased", "NoAds", "", ""});
    auto never = Make({"PurchaseWithCurrency", "", "", ""});
    auto initial = Make({"Initial", "", "", ""});
    EXPECT_TRUE(initial->IsFeatureUnlocked());
    // The trigger compares the running total and not the amount of one call: 2 is too few, and 2 +
    // 1 = 3 meets it.
    data->Core()->AdjustVisitors(2);
    EXPECT_FALSE(visitors->IsFeatureUnlocked());
    data->Core()->AdjustVisitors(1);
    EXPECT_TRUE(visitors->IsFeatureUnlocked());
    // Completing another tutorial also reaches the trigger's source, but the trigger has to stay
    // locked until its own id is completed.
    data->Tutorial()->CompleteTutorialStep(Geartide::Tutorials::TutorialId::Part1);
    EXPECT_FALSE(tutorial->IsFeatureUnlocked());
    data->Tutorial()->CompleteTutorialStep(Geartide::Tutorials::TutorialId::Skills);
    EXPECT_TRUE(tutorial->IsFeatureUnlocked());
    data->Shop()->OnPremiumPurchased();
    EXPECT_TRUE(premium->IsFeatureUnlocked());
    EXPECT_FALSE(noAds->IsFeatureUnlocked()) << "only the premium pack is watched";
    EXPECT_FALSE(never->IsFeatureUnlocked());
    // Visitors, tutorial and premium raised once each; initial was unlocked before Make
    // subscribed.
    EXPECT_EQ(raised, 3);

    // The premium trigger detached when it unlocked: a second purchase reaches a disposed one safely.
    premium.reset();
    data->Shop()->OnPremiumPurchased();
    // A trigger built after the purchase reads the recorded state and is unlocked from the start,
    // so the total of 3 does not move.
    auto bought = Make({"Purchased", "Premium", "", ""});
    EXPECT_TRUE(bought->IsFeatureUnlocked());
    EXPECT_EQ(raised, 3);
}

}  // namespace
