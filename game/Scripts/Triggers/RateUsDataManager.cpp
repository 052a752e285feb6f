/*
 * Keeps the saved record of which rating entries have fired and answers from it whether a prompt
 * may be shown. Init builds and judges the triggers of each entry not yet fired, then watches
 * those still open; a trigger that fires comes back through OnTriggerFired, which records the id
 * or a next-day wait. The confirmation flag that callers read lives in PlayerPrefs, apart from the
 * saved data.
 */
#include "Scripts/Triggers/RateUsDataManager.h"

#include <algorithm>

#include "Engine/Storage/PlayerPrefs.h"
#include "Scripts/Triggers/TriggersConfig.h"

namespace Geartide::Triggers {

namespace {

bool Has(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

RateUsDataManager::~RateUsDataManager() { DisposeTriggers(); }

void RateUsDataManager::DisposeTriggers() {
    for (auto& [id, triggers] : _triggers) TriggerLists::Dispose(triggers);
    _triggers.clear();
}

void RateUsDataManager::Init(IFeatureFactory& factory, const TriggersConfig& triggersConfig) {
    // Clears what an earlier Init built, so an id that is skipped this time leaves no old trigger
    // behind.
    DisposeTriggers();
    _triggersConfig = &triggersConfig;
    // The player confirms again in every run.
    SetIsRateUsConfirmed(false);
    // Taken once, so that every entry is judged against the same midnight.
    const int64_t resetTime = NextDayWait::ResetTime();

    for (const auto& [id, config] : triggersConfig.RateUsTriggers()) {
        // A fired id is final: its triggers are not built again in later runs.
        if (Has(Data().FiredIds, id)) continue;
        const TriggerParams& params = config.TriggerParams();
        TriggerList& triggers = _triggers[id] = TriggerLists::Build(factory, params.EventParams());
        if (TriggerLists::IsMetAtStart(params.UnlockType(), triggers)) {
            auto& waits = Data().NextDayTriggers;
            auto wait = std::find_if(waits.begin(), waits.end(), [&](const auto& w) { return w.Id == id; });
            if (wait == waits.end()) {
                RecordMetAtStart(id);
                continue;
            }
            if (NextDayWait::IsOver(wait->StartTime, resetTime)) {
                waits.erase(wait);
                RecordMetAtStart(id);
                continue;
            }
        }
        TriggerLists::Watch(triggers, id, [this](const std::string& name) { OnTriggerFired(name); });
    }
}

void RateUsDataManager::RecordMetAtStart(const std::string& id) {
    Data().FiredIds.push_back(id);
    Data().DisabledTriggers.push_back(id);
    Save();
}

void RateUsDataManager::OnTriggerFired(const std::string& id) {
    const auto& table = _triggersConfig->RateUsTriggers();
    // An id that has left the config is ignored; for the others the lookup below succeeds, since
    // only lists kept in _triggers are watched.
    if (!table.ContainsKey(id)) return;
    switch (TriggerLists::OnFired(table.Item(id).TriggerParams().UnlockType(), _triggers.at(id))) {
        case FiredOutcome::Unlock: RunTrigger(id, true); return;
        case FiredOutcome::WaitNextDay: Data().NextDayTriggers.push_back({id, NextDayWait::Now()}); break;
        case FiredOutcome::Wait: break;
    }
    // Reached by both wait outcomes; RunTrigger does its own saving.
    Save();
}

bool RateUsDataManager::IsShowAvailable() {
    // An id met at a start enters both lists, one fired in play only FiredIds, so the sizes differ
    // once something fired in play: 3 against 2 gives true, 2 against 2 false.
    return !Data().FiredIds.empty() && Data().FiredIds.size() != Data().DisabledTriggers.size();
}

void RateUsDataManager::OnRateUsConfirmed() {
    SetIsRateUsConfirmed(true);
    Data().IsRateUsConfirmed = true;
    Save();
}

bool RateUsDataManager::IsRateUsConfirmed() const { return Engine::PlayerPrefs::GetInt(ConfirmationKey, 0) == 1; }

void RateUsDataManager::SetIsRateUsConfirmed(bool value) { Engine::PlayerPrefs::SetInt(ConfirmationKey, value ? 1 : 0); }

void RateUsDataManager::RunTrigger(const std::string& id, bool /*shouldLog*/) {
    // With OneOf, each trigger of an entry can lead here. A repeated id would upset the size
    // comparison in IsShowAvailable.
    if (Has(Data().FiredIds, id) || Has(Data().DisabledTriggers, id)) return;
    Data().FiredIds.push_back(id);
    Save();
}

}  // namespace Geartide::Triggers
