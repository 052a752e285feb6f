// Unlock conditions: the trigger base's flag and event, and the session trigger's kind.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Scripts/Triggers/BaseFeatureTrigger.h"
#include "Scripts/Triggers/SessionTrigger.h"

namespace {

using Geartide::Triggers::BaseFeatureTrigger;
using Geartide::Triggers::SessionTrigger;
using Geartide::Triggers::SessionTriggerType;
using Geartide::Triggers::TriggerEventParams;

// Writes down when it detaches and what the flag was at that moment.
class WatchingTrigger : public BaseFeatureTrigger {
public:
    // The journal is held by reference and must outlive the trigger. Tests let their listener
    // write to the same list, which puts detaching and raising in one visible order.
    explicit WatchingTrigger(std::vector<std::string>& journal) : BaseFeatureTrigger({"Watch", "a", "b", "c"}), _journal(journal) {}
    // Reads the flag at the moment of the call, which tells whether detaching came before or after
    // the change.
    void Unsubscribe() override { _journal.push_back(std::string("unsubscribe unlocked=") + (IsFeatureUnlocked() ? "1" : "0")); }

private:
    std::vector<std::string>& _journal;
};

TEST(FeatureTrigger, BecomingTrueRaisesOnceAndOtherChangesRaiseNothing) {
    std::vector<std::string> journal;
    WatchingTrigger trigger(journal);
    trigger.FeatureUnlocked.Subscribe([&] { journal.push_back("unlocked"); });
    // The flag goes false to false, false to true, true to true and true to false. Only the second
    // step raises, and the flag still follows the last one back to false.
    trigger.SetIsFeatureUnlocked(false);
    trigger.SetIsFeatureUnlocked(true);
    trigger.SetIsFeatureUnlocked(true);
    trigger.SetIsFeatureUnlocked(false);
    EXPECT_FALSE(trigger.IsFeatureUnlocked());
    // There is no "unsubscribe" entry either: setting the flag does not detach the trigger, which
    // is left to Unlock and Dispose.
    EXPECT_EQ(journal, std::vector<std::string>{"unlocked"});
    EXPECT_EQ(trigger.TriggerParams().Param3, "c");
}

TEST(FeatureTrigger, UnlockDetachesBeforeItRaisesAndDisposeDropsTheListeners) {
    std::vector<std::string> journal;
    WatchingTrigger unlocked(journal);
    unlocked.FeatureUnlocked.Subscribe([&] { journal.push_back("unlocked"); });
    // Unlock detaches while the flag is still false, then sets it and raises. In the other order,
    // a listener would run while the trigger was still attached to its data.
    unlocked.Unlock();
    EXPECT_EQ(journal, (std::vector<std::string>{"unsubscribe unlocked=0", "unlocked"}));

    journal.clear();
    WatchingTrigger disposed(journal);
    disposed.FeatureUnlocked.Subscribe([&] { journal.push_back("unlocked"); });
    disposed.Dispose();
    // The flag does change here, but Dispose has dropped the listener, so the journal holds just
    // the entry from detaching.
    disposed.SetIsFeatureUnlocked(true);
    EXPECT_EQ(journal, std::vector<std::string>{"unsubscribe unlocked=0"});
}

TEST(SessionTrigger, TakesItsKindFromTheSecondParameterAndIsNeverMet) {
    struct Case {
        const char* param2;
        SessionTriggerType type;
    };
    for (const Case& c : {Case{"NextLaunch", SessionTriggerType::NextLaunch}, Case{"NextDay", SessionTriggerType::NextDay}}) {
        // The kind is read from Param2; Param1 stays empty. Building the trigger must leave it
        // locked, whichever kind it is.
        SessionTrigger trigger({"SessionTrigger", "", c.param2, ""});
        EXPECT_EQ(trigger.TriggerType(), c.type) << c.param2;
        EXPECT_FALSE(trigger.IsFeatureUnlocked());
    }
    // Names are matched exactly: an empty text, a different case and a number are all refused, so
    // an enum value cannot be given by its index.
    for (const char* bad : {"", "nextday", "2"})
        EXPECT_THROW(SessionTrigger({"SessionTrigger", "", bad, ""}), std::invalid_argument) << bad;
}

TEST(TriggerEventParams, ReadsItsFourTextsAndLeavesMissingOnesEmpty) {
    TriggerEventParams params;
    // Param3 is left out on purpose: a missing key gives an empty text and no error.
    params.FromJson(nlohmann::json{{"EventType", "PlayerLevel"}, {"Param1", ">="}, {"Param2", "5"}});
    EXPECT_EQ(params.EventType, "PlayerLevel");
    EXPECT_EQ(params.Param1, ">=");
    EXPECT_EQ(params.Param2, "5");
    EXPECT_EQ(params.Param3, "");
    // A root that is not an object is refused as an invalid argument, and not read as four missing
    // keys.
    EXPECT_THROW(params.FromJson(nlohmann::json::array()), std::invalid_argument);
}

}  // namespace
