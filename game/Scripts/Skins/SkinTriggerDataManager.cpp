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

SkinTriggerDataManager::~SkinTriggerDataManager() { DisposeTriggers(); }

void SkinTriggerDataManager::DisposeTriggers() {
    for (auto& [skinId, triggers] : _triggers)
        for (auto& trigger : triggers) trigger->Dispose();
    _triggers.clear();
}

Engine::Task<void> SkinTriggerDataManager::Init(Triggers::IFeatureFactory* factory) {
    _skinsConfig = co_await _configs->GetAsync<SkinsConfig>();
    DisposeTriggers();
    _featureFactory = factory;

    // The local calendar day's midnight as an instant: an entry made before it was made on an
    // earlier day.
    const int64_t today = Engine::Clock::ToUtc(Engine::Clock::Today()).ToUnixSeconds();

    for (const auto& [skinId, config] : _skinsConfig->SkinsTriggersConfigs()) {
        if (config.EventParams.empty()) continue;
        TriggerList& triggers = _triggers[skinId];
        for (const auto& params : config.EventParams) {
            if (auto trigger = _featureFactory->GetTrigger(params)) {
                triggers.push_back(std::move(trigger));
            } else {
                Engine::Debug::LogError("Trigger for " + params.EventType + " not found");
            }
        }

        const bool met = config.UnlockType == UnlockType::AllTriggers
                             ? AllNonSessionTriggersUnlocked(triggers)
                             : std::any_of(triggers.begin(), triggers.end(),
                                           [](const auto& t) { return t->IsFeatureUnlocked(); });
        if (met) {
            NextDaySkinsTriggersData* pending = FindNextDay(skinId);
            if (!pending) {
                OnSkinUnlocked(skinId);
                continue;
            }
            if (today - pending->StartTime >= 0) {
                auto& datas = Data().Datas;
                datas.erase(datas.begin() + (pending - datas.data()));
                Data().UnlockedSkins.Add(skinId);
                Save();
                continue;
            }
        }
        for (auto& trigger : triggers) {
            std::string id = skinId;
            trigger->FeatureUnlocked.Subscribe([this, id] { OnTriggerFired(id); });
        }
    }
}

bool SkinTriggerDataManager::AllNonSessionTriggersUnlocked(const TriggerList& triggers) const {
    return std::all_of(triggers.begin(), triggers.end(), [](const auto& t) {
        return dynamic_cast<const SessionTrigger*>(t.get()) != nullptr || t->IsFeatureUnlocked();
    });
}

NextDaySkinsTriggersData* SkinTriggerDataManager::FindNextDay(const std::string& skinId) {
    auto& datas = Data().Datas;
    auto it = std::find_if(datas.begin(), datas.end(), [&](const auto& d) { return d.Id == skinId; });
    return it == datas.end() ? nullptr : &*it;
}

void SkinTriggerDataManager::OnTriggerFired(const std::string& skinId) {
    const SkinsTriggersConfig& config = _skinsConfig->SkinsTriggersConfigs().Item(skinId);
    if (config.UnlockType == UnlockType::OneOf) {
        OnSkinUnlocked(skinId);
        return;
    }
    const TriggerList& triggers = _triggers.at(skinId);
    const bool allMet = AllNonSessionTriggersUnlocked(triggers);
    const SessionTrigger* session = nullptr;
    for (const auto& trigger : triggers) {
        if ((session = dynamic_cast<const SessionTrigger*>(trigger.get()))) break;
    }
    if (allMet && !session) {
        OnSkinUnlocked(skinId);
    } else if (allMet && session->TriggerType() == SessionTriggerType::NextDay) {
        Data().Datas.push_back({skinId, Engine::Clock::UnixSeconds()});
        Save();
    } else {
        Save();
    }
}

void SkinTriggerDataManager::OnSkinUnlocked(const std::string& skinId) {
    if (!Data().UnlockedSkins.Add(skinId)) return;
    Save();
    SkinUnlocked.Raise(skinId);
}

}  // namespace Geartide
