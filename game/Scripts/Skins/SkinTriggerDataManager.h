#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Scripts/Data/Codec/Members.h"
#include "Scripts/Data/DataManagers/BaseDataManager.h"
#include "Scripts/Extensions/SerializableHashSet.h"
#include "Scripts/Triggers/BaseFeatureTrigger.h"
#include "Scripts/Triggers/IFeatureFactory.h"
#include "Scripts/Triggers/TriggerList.h"

namespace Geartide {

class ConfigsService;
class SkinsConfig;

// A skin whose conditions are met and whose grant waits for a later local calendar day.
struct NextDaySkinsTriggersData {
    std::string Id;
    int64_t StartTime = 0;  // Unix seconds when the conditions were met

    static constexpr auto SaveMembers() {
        using namespace Data::Codec;
        return Members<NextDaySkinsTriggersData>(Member(1, &NextDaySkinsTriggersData::Id),
                                                 Member(2, &NextDaySkinsTriggersData::StartTime));
    }
};

// The skins granted by their unlock conditions and those whose grant waits for the next day.
struct SkinUnlockData {
    SerializableHashSet<std::string> UnlockedSkins;
    std::vector<NextDaySkinsTriggersData> Datas;

    static constexpr auto SaveMembers() {
        using namespace Data::Codec;
        return Members<SkinUnlockData>(Member(1, &SkinUnlockData::UnlockedSkins), Member(2, &SkinUnlockData::Datas));
    }
};

// Grants skins when their unlock conditions are met, at once or at a later start (the next launch
// or the next local calendar day). Owned by the triggers service, which starts Init with its
// feature factory and passes SkinUnlocked on.
class SkinTriggerDataManager : public Data::DataManagers::BaseDataManager<SkinTriggerDataManager, SkinUnlockData> {
public:
    using UnlockData = SkinUnlockData;
    using NextDaySkinsTriggersData = Geartide::NextDaySkinsTriggersData;

    // The configs service must outlive the manager.
    explicit SkinTriggerDataManager(ConfigsService* configs);
    ~SkinTriggerDataManager() override;

    // Raised with a skin id when a skin is granted during play or by its first met start.
    Engine::Event<const std::string&> SkinUnlocked;

    // Builds every skin's triggers from the skins config, grants what is due and watches the rest.
    // The factory must outlive the manager.
    Engine::Task<void> Init(Triggers::IFeatureFactory* factory);

    bool IsSkinUnlocked(const std::string& skinId) { return Data().UnlockedSkins.Contains(skinId); }

private:
    using TriggerList = Triggers::TriggerList;

    NextDaySkinsTriggersData* FindNextDay(const std::string& skinId);
    void OnTriggerFired(const std::string& skinId);
    void OnSkinUnlocked(const std::string& skinId);
    void DisposeTriggers();

    ConfigsService* _configs;
    std::shared_ptr<SkinsConfig> _skinsConfig;
    Triggers::IFeatureFactory* _featureFactory = nullptr;
    std::unordered_map<std::string, TriggerList> _triggers;
};

}  // namespace Geartide
