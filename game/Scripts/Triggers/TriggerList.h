#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Triggers/BaseFeatureTrigger.h"
#include "Scripts/Triggers/IFeatureFactory.h"
#include "Scripts/Triggers/TriggerEventParams.h"
#include "Scripts/Triggers/UnlockType.h"

namespace Geartide::Triggers {

class SessionTrigger;

// The triggers of one entry (a feature, a rating prompt, a view, a skin), in the config's order.
using TriggerList = std::vector<std::unique_ptr<BaseFeatureTrigger>>;

// What one of an entry's triggers becoming true during play leads to.
enum class FiredOutcome {
    Unlock,        // at once
    WaitNextDay,   // every condition is met; the unlock waits for a later local day
    Wait,          // not yet, or until the next launch
};

// How the triggers of an entry combine, the same for every kind of entry.
struct TriggerLists {
    TriggerLists() = delete;

    // One trigger per entry; an event type the factory does not know is logged as an error and
    // left out.
    static TriggerList Build(IFeatureFactory& factory, const std::vector<TriggerEventParams>& params);
    static void Dispose(TriggerList& triggers);
    // Calls fired with the entry's key whenever one of its triggers becomes true.
    static void Watch(TriggerList& triggers, const std::string& key, const std::function<void(const std::string&)>& fired);

    static bool AnyUnlocked(const TriggerList& triggers);
    static bool AllUnlocked(const TriggerList& triggers);
    // Every trigger but the session triggers is met.
    static bool AllNonSessionUnlocked(const TriggerList& triggers);
    static const SessionTrigger* FirstSession(const TriggerList& triggers);

    // Judged from the saved state at a start: every non-session trigger with AllTriggers, at
    // least one with None and OneOf.
    static bool IsMetAtStart(UnlockType unlockType, const TriggerList& triggers);
    // A trigger became true during play: OneOf unlocks at once; None and AllTriggers once every
    // non-session trigger is met and the list has no session trigger, or wait a day with a
    // NextDay one.
    static FiredOutcome OnFired(UnlockType unlockType, const TriggerList& triggers);
};

// The next-day waits: a wait stamped (Unix seconds) before today's local midnight is over. Both
// sides are instants, so the local day is decided in the player's zone whatever its offset.
struct NextDayWait {
    NextDayWait() = delete;

    // Today's local midnight as Unix seconds.
    static int64_t ResetTime();
    // The moment a wait starts: now, as Unix seconds.
    static int64_t Now();
    static bool IsOver(int64_t startTime, int64_t resetTime) { return resetTime - startTime >= 0; }
};

}  // namespace Geartide::Triggers
