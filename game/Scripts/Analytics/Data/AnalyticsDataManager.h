#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "Engine/Async/Routine.h"
#include "Scripts/Analytics/Data/AnalyticsData.h"
#include "Scripts/Data/DataManagers/BaseDataManager.h"

namespace Geartide::Analytics {

// The analytics counters that survive restarts. Made once per run by the data service: it counts
// the session in every milestone the record holds and then a second of play each second, saving
// each time. No operation adds or removes a milestone; the counters apply to those read.
class AnalyticsDataManager : public Data::DataManagers::BaseDataManager<AnalyticsDataManager, AnalyticsData> {
public:
    // Reads the record, counts the session, saves and starts counting the play time.
    AnalyticsDataManager();
    ~AnalyticsDataManager() override;

    // Writing does not save.
    bool IsTriggersForceUnlocked() { return Data().IsTriggersForceUnlocked; }
    void SetIsTriggersForceUnlocked(bool value) { Data().IsTriggersForceUnlocked = value; }
    // Sets the flag and saves. The feature gate is not there yet to open every trigger.
    void UnlockAllTriggers();

    void OnMarkerPurchased(int32_t location);
    int32_t GetPurchasedMarkersCount(int32_t location);
    int32_t GetTotalPurchasedMarkersCount();

    void OnAdsRewardShown();
    void OnInterstitialShown();
    void OnInAppTaken();

    // The milestone's counters; an empty object for an unknown id.
    nlohmann::ordered_json GetCountersJObject(const std::string& id);
    // 1 for an unknown id.
    int32_t GetLevel(const std::string& milestoneId);

    // The milestones by id: the record's own counters.
    const std::unordered_map<std::string, MilestoneData*>& MilestoneDatas() const { return _milestones; }

private:
    using SafeInt = Brannock::SafeValues::SafeInt;

    void BuildMilestones();
    void CountInEvery(SafeInt MilestoneData::*counter);
    Engine::Routine CountPlayTime();

    std::unordered_map<std::string, MilestoneData*> _milestones;
    Engine::RoutineHandle _playTime;
};

}  // namespace Geartide::Analytics
