#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Scripts/Data/Codec/Members.h"
#include "Scripts/Data/DataManagers/BaseDataManager.h"
#include "Scripts/Extensions/SerializableHashSet.h"
#include "Scripts/Triggers/IFeatureFactory.h"
#include "Scripts/Triggers/TriggerList.h"

namespace Geartide::Triggers {

class TriggersConfig;
class ViewTriggerConfig;

// A feature whose conditions are met and whose unlock waits for a later local day.
struct NextDaySessionTriggersData {
    std::string FeatureName;
    int64_t StartTime = 0;  // Unix seconds when its last condition was met

    static constexpr auto SaveMembers() {
        using namespace Data::Codec;
        return Members<NextDaySessionTriggersData>(Member(1, &NextDaySessionTriggersData::FeatureName),
                                                   Member(2, &NextDaySessionTriggersData::StartTime));
    }
};

struct FeaturesUnlockData {
    std::vector<NextDaySessionTriggersData> Datas;
    SerializableHashSet<std::string> UnlockedFeatures;
    // Unlocked features the player has not been shown yet.
    SerializableHashSet<std::string> UnreceivedFeatures;

    static constexpr auto SaveMembers() {
        using namespace Data::Codec;
        return Members<FeaturesUnlockData>(Member(1, &FeaturesUnlockData::Datas),
                                           Member(2, &FeaturesUnlockData::UnlockedFeatures),
                                           Member(3, &FeaturesUnlockData::UnreceivedFeatures));
    }
};

// Which features are unlocked and which of them the player has not been shown yet, kept across
// launches; runs each locked feature's triggers until it unlocks, at once, at the next launch or
// on a later local day as configured. An unlock also waits until the feature's remote views are on
// the device.
class FeaturesUnlockDataManager
    : public Data::DataManagers::BaseDataManager<FeaturesUnlockDataManager, FeaturesUnlockData> {
public:
    FeaturesUnlockDataManager() = default;
    ~FeaturesUnlockDataManager() override;

    Engine::Event<const std::string&> FeatureUnlocked;
    Engine::Event<const std::string&> FeatureReceived;

    // Unlocks what is due and watches the rest. The factory and the config must outlive the
    // manager.
    Engine::Task<void> Init(IFeatureFactory& featureFactory, const TriggersConfig& triggersConfig);

    bool IsFeatureAvailable(const std::string& featureName) const;
    bool IsFeatureUnlocked(const std::string& featureName) { return Data().UnlockedFeatures.Contains(featureName); }
    bool IsFeatureReceived(const std::string& featureName) { return !Data().UnreceivedFeatures.Contains(featureName); }
    bool IsFeatureReady(const std::string& featureName);

    // Starts an unlock as if the conditions were met; it is recorded once the feature's remote
    // content is there, maybe later. Nothing for an unlocked feature or one the config lacks.
    void OnFeatureUnlocked(const std::string& featureName);
    // Records the unlock now; unreceived unless received. Nothing for a name the config lacks.
    void UnlockFeature(const std::string& featureName, bool received);
    void ReceiveFeature(const std::string& featureName);
    void UnlockAllTriggers();
    // Reads the record from its file again, then unlocks the feature and writes the record.
    void UnlockAfterCloudSave(const std::string& featureName);

    bool IsFeatureTriggersCompleted(const std::string& featureName);
    bool IsAllNonSessionTriggersCompleted(const std::string& featureName);
    // Queues every missing remote view of the feature for the background download.
    Engine::Task<bool> IsAllFeatureContentDownloaded(std::string featureName);

private:
    Engine::Task<void> Unlock(std::string featureName);
    void OnFeatureTriggerFired(const std::string& featureName);
    Engine::Task<void> OnContentDownloadCompleted();
    NextDaySessionTriggersData* FindWait(const std::string& featureName);
    // The key the download manager knows the view by.
    static std::string ContentKey(const std::string& viewName, const ViewTriggerConfig& view);
    void DropTriggers();

    std::unordered_map<std::string, TriggerList> _triggers;
    const TriggersConfig* _triggersConfig = nullptr;
    Engine::ScopedSubscription _downloadCompleted;
};

}  // namespace Geartide::Triggers
