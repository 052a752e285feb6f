/*
 * Builds an entry's triggers and decides what their combined state means. An owner calls Build,
 * judges the list at the start, and passes the rest to Watch; when a trigger then fires, OnFired
 * tells whether to unlock, wait a day or keep waiting. Session triggers are never met themselves,
 * so the shared rules step over them and use them only to delay an unlock.
 */
#include "Scripts/Triggers/TriggerList.h"

#include <algorithm>

#include "Engine/Core/Debug.h"
#include "Engine/Time/Clock.h"
#include "Scripts/Triggers/SessionTrigger.h"

namespace Geartide::Triggers {

namespace {

bool IsSession(const std::unique_ptr<BaseFeatureTrigger>& trigger) {
    return dynamic_cast<const SessionTrigger*>(trigger.get()) != nullptr;
}

}  // namespace

TriggerList TriggerLists::Build(IFeatureFactory& factory, const std::vector<TriggerEventParams>& params) {
    TriggerList triggers;
    for (const auto& entry : params) {
        if (auto trigger = factory.GetTrigger(entry)) {
            // A trigger left out no longer counts: under AllTriggers the remaining ones decide
            // alone.
            triggers.push_back(std::move(trigger));
        } else {
            Engine::Debug::LogError("Trigger for " + entry.EventType + " not found");
        }
    }
    return triggers;
}

void TriggerLists::Dispose(TriggerList& triggers) {
    for (auto& trigger : triggers) trigger->Dispose();
    triggers.clear();
}

void TriggerLists::Watch(TriggerList& triggers, const std::string& key,
                         const std::function<void(const std::string&)>& fired) {
    // The lambda copies fired and key, because it runs long after the caller's arguments are gone.
    for (auto& trigger : triggers) trigger->FeatureUnlocked.Subscribe([fired, key] { fired(key); });
}

bool TriggerLists::AnyUnlocked(const TriggerList& triggers) {
    return std::any_of(triggers.begin(), triggers.end(), [](const auto& t) { return t->IsFeatureUnlocked(); });
}

bool TriggerLists::AllUnlocked(const TriggerList& triggers) {
    // True for an empty list, whereas AnyUnlocked is false for one.
    return std::all_of(triggers.begin(), triggers.end(), [](const auto& t) { return t->IsFeatureUnlocked(); });
}

bool TriggerLists::AllNonSessionUnlocked(const TriggerList& triggers) {
    return std::all_of(triggers.begin(), triggers.end(),
                       [](const auto& t) { return IsSession(t) || t->IsFeatureUnlocked(); });
}

const SessionTrigger* TriggerLists::FirstSession(const TriggerList& triggers) {
    for (const auto& trigger : triggers)
        if (const auto* session = dynamic_cast<const SessionTrigger*>(trigger.get())) return session;
    return nullptr;
}

bool TriggerLists::IsMetAtStart(UnlockType unlockType, const TriggerList& triggers) {
    // Session triggers are passed over here, which is how a NextLaunch wait ends: the other
    // conditions are found met at the next start.
    return unlockType == UnlockType::AllTriggers ? AllNonSessionUnlocked(triggers) : AnyUnlocked(triggers);
}

FiredOutcome TriggerLists::OnFired(UnlockType unlockType, const TriggerList& triggers) {
    // One condition is enough and a session trigger in the list delays nothing.
    if (unlockType == UnlockType::OneOf) return FiredOutcome::Unlock;
    const bool allMet = AllNonSessionUnlocked(triggers);
    const SessionTrigger* session = FirstSession(triggers);
    if (allMet && !session) return FiredOutcome::Unlock;
    // The session pointer is not null here, as the line above returned otherwise. Only the first
    // session trigger in config order counts; NextLaunch falls through to Wait.
    if (allMet && session->TriggerType() == SessionTriggerType::NextDay) return FiredOutcome::WaitNextDay;
    return FiredOutcome::Wait;
}

// At UTC+2 this is 22:00 UTC of the day before. A wait begun at 23:50 local time is over ten
// minutes later, not after 24 hours.
int64_t NextDayWait::ResetTime() { return Engine::Clock::ToUtc(Engine::Clock::Today()).ToUnixSeconds(); }

int64_t NextDayWait::Now() { return Engine::Clock::UnixSeconds(); }

}  // namespace Geartide::Triggers
