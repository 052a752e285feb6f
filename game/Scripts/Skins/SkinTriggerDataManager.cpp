/*
 * Turns the configured unlock conditions into live triggers and records the grants they lead to.
 * Init builds a trigger list per skin and either grants, finishes a pending next-day wait, or
 * watches the list. A watched trigger reports to OnTriggerFired, whose outcome is a grant, a new
 * pending entry or more waiting.
 */
#include "Scripts/Skins/SkinTriggerDataManager.h"

#include <algorithm>

#include "Engine/Core/Debug.h"
#include "Engine/Time/Clock.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Skins/SkinsConfig.h"
#include "Scripts/Triggers/SessionTrigger.h"

namespace Geartide {

using Triggers::BaseFeatureTrigger;
using Triggers::SessionTrigger;
using Triggers::SessionTriggerType;
using Triggers::UnlockType;

SkinTriggerDataManager::SkinTriggerDataManager(ConfigsService* configs) : _configs(configs) {}

// The watch callbacks capture this, so the triggers are disposed before the manager goes away.
SkinTriggerDataManager::~SkinTriggerDataManager() { DisposeTriggers(); }

void SkinTriggerDataManager::DisposeTriggers() {
    for (auto& [skinId, triggers] : _triggers) Triggers::TriggerLists::Dispose(triggers);
    _triggers.clear();
}

Engine::Task<void> SkinTriggerDataManager::Init(Triggers::IFeatureFactory* factory) {
    _skinsConfig = co_await _configs->GetAsync<SkinsConfig>();
    // Clears the lists of an earlier Init, so that running it again does not leave old triggers
    // behind.
    DisposeTriggers();
    _featureFactory = factory;

    // Taken once, so the whole loop judges pending skins against the same value.
    const int64_t today = Triggers::NextDayWait::ResetTime();

    for (const auto& [skinId, config] : _skinsConfig->SkinsTriggersConfigs()) {
        if (config.EventParams.empty()) continue;
        TriggerList& triggers = _triggers[skinId] = Triggers::TriggerLists::Build(*_featureFactory, config.EventParams);
        if (Triggers::TriggerLists::IsMetAtStart(config.UnlockType, triggers)) {
            NextDaySkinsTriggersData* pending = FindNextDay(skinId);
            if (!pending) {
                // Met with no pending entry: granted right away. For a skin granted in an earlier
                // session this does nothing, and it is not watched again.
                OnSkinUnlocked(skinId);
                continue;
            }
            if (Triggers::NextDayWait::IsOver(pending->StartTime, today)) {
                auto& datas = Data().Datas;
                // Subtracting data() turns the element pointer into an index. The erase
                // invalidates pending, so it must not be used afterwards.
                datas.erase(datas.begin() + (pending - datas.data()));
                // Added directly rather than through OnSkinUnlocked, so this grant raises no
                // event; IsSkinUnlocked reports it.
                Data().UnlockedSkins.Add(skinId);
                Save();
                continue;
            }
        }
        // Reached when the conditions are not met yet, or are met while the pending day is not
        // over.
        Triggers::TriggerLists::Watch(triggers, skinId, [this](const std::string& id) { OnTriggerFired(id); });
    }
}

NextDaySkinsTriggersData* SkinTriggerDataManager::FindNextDay(const std::string& skinId) {
    auto& datas = Data().Datas;
    auto it = std::find_if(datas.begin(), datas.end(), [&](const auto& d) { return d.Id == skinId; });
    return it == datas.end() ? nullptr : &*it;
}

void SkinTriggerDataManager::OnTriggerFired(const std::string& skinId) {
    const SkinsTriggersConfig& config = _skinsConfig->SkinsTriggersConfigs().Item(skinId);
    switch (Triggers::TriggerLists::OnFired(config.UnlockType, _triggers.at(skinId))) {
        // Returns past the Save below because OnSkinUnlocked does its own saving.
        case Triggers::FiredOutcome::Unlock: OnSkinUnlocked(skinId); return;
        case Triggers::FiredOutcome::WaitNextDay: Data().Datas.push_back({skinId, Triggers::NextDayWait::Now()}); break;
        case Triggers::FiredOutcome::Wait: break;
    }
    Save();
}

void SkinTriggerDataManager::OnSkinUnlocked(const std::string& skinId) {
    // A skin already granted stops here, so neither the save nor the event is repeated.
    if (!Data().UnlockedSkins.Add(skinId)) return;
    Save();
    SkinUnlocked.Raise(skinId);
}

}  // namespace Geartide
