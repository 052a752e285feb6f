/*
 * Keeps the analytics counters in the saved record and saves after each count. The constructor
 * drops duplicate milestones, indexes the rest by id, counts the session and starts the play time
 * routine. Counting walks the record's own list, while lookups by id go through _milestones, whose
 * pointers lead into that same list, so both see the same numbers.
 */
#include "Scripts/Analytics/Data/AnalyticsDataManager.h"

#include <unordered_set>

#include "Engine/Core/Debug.h"
#include "MainThreadHelper/MainThreadHelper.h"

namespace Geartide::Analytics {

nlohmann::ordered_json MilestoneData::ToJObject(const std::string& id) const {
    nlohmann::ordered_json json;
    json["milestone_id"] = id;
    json["level"] = Level.Value();
    json["gems_spent"] = SpentGems.Value();
    json["time_spent"] = TimeSpent.Value();
    json["interstitials_count"] = InterstitialsCount.Value();
    json["ads_rewards_count"] = AdsRewardsCount.Value();
    json["inapps_taken"] = TakenInAppsCount.Value();
    json["sessions_count"] = SessionsCount.Value();
    return json;
}

AnalyticsDataManager::AnalyticsDataManager() {
    BuildMilestones();
    CountInEvery(&MilestoneData::SessionsCount);
    Save();
    _playTime = Brannock::MainThreadHelper::StartRoutineFromMainThread(CountPlayTime());
}

// The routine works on this object's record, so it has to stop before the object is gone.
AnalyticsDataManager::~AnalyticsDataManager() {
    if (_playTime.IsRunning()) Brannock::MainThreadHelper::StopRoutineFromMainThread(_playTime);
}

void AnalyticsDataManager::BuildMilestones() {
    auto& pairs = Data().MilestoneDataPairs;
    std::unordered_set<std::string> ids;
    for (auto it = pairs.begin(); it != pairs.end();) {
        if (!ids.insert(it->Id).second) {
            // A second milestone of one id cannot be counted apart from the first: it goes, and
            // the start goes on.
            Engine::Debug::LogWarning("[AnalyticsDataManager] The milestone " + it->Id +
                                      " is stored twice; the second one is dropped.");
            // The iterator returned by erase already stands on the next pair; advancing it as well
            // would leave that pair unchecked.
            it = pairs.erase(it);
            continue;
        }
        ++it;
    }
    // Pointers are taken only once the erasing is done, because erase shifts the later pairs.
    // Adding or removing a pair after this would leave _milestones with stale pointers.
    for (auto& pair : pairs) _milestones.emplace(pair.Id, &pair.MilestoneData);
}

// The member pointer picks which counter goes up by one, so sessions, play time, ads and purchases
// share this loop. It does not save; callers do.
void AnalyticsDataManager::CountInEvery(SafeInt MilestoneData::*counter) {
    for (auto& pair : Data().MilestoneDataPairs) {
        SafeInt& value = pair.MilestoneData.*counter;
        value = SafeInt(value.Value() + 1);
    }
}

Engine::Routine AnalyticsDataManager::CountPlayTime() {
    while (true) {
        // The wait comes first, so the unfinished last second of a run is not counted.
        co_await Engine::WaitForSeconds{1};
        CountInEvery(&MilestoneData::TimeSpent);
        Save();
    }
}

void AnalyticsDataManager::UnlockAllTriggers() {
    SetIsTriggersForceUnlocked(true);
    Save();
}

void AnalyticsDataManager::OnMarkerPurchased(int32_t location) {
    auto& markers = Data().PurchasedMarkers;
    // A location without an entry counts from 0, so its first marker stores 1.
    markers.SetItem(location, markers.GetValueOrDefault(location, 0) + 1);
    Save();
}

int32_t AnalyticsDataManager::GetPurchasedMarkersCount(int32_t location) {
    return Data().PurchasedMarkers.GetValueOrDefault(location, 0);
}

int32_t AnalyticsDataManager::GetTotalPurchasedMarkersCount() {
    int32_t total = 0;
    // With 2 markers in one location and 3 in another the total is 5; with no entries it is 0.
    for (const auto& entry : Data().PurchasedMarkers) total += entry.second;
    return total;
}

void AnalyticsDataManager::OnAdsRewardShown() {
    CountInEvery(&MilestoneData::AdsRewardsCount);
    Save();
}

void AnalyticsDataManager::OnInterstitialShown() {
    CountInEvery(&MilestoneData::InterstitialsCount);
    Save();
}

void AnalyticsDataManager::OnInAppTaken() {
    CountInEvery(&MilestoneData::TakenInAppsCount);
    Save();
}

nlohmann::ordered_json AnalyticsDataManager::GetCountersJObject(const std::string& id) {
    auto it = _milestones.find(id);
    if (it == _milestones.end()) return nlohmann::ordered_json::object();
    return it->second->ToJObject(id);
}

int32_t AnalyticsDataManager::GetLevel(const std::string& milestoneId) {
    auto it = _milestones.find(milestoneId);
    return it == _milestones.end() ? 1 : it->second->Level.Value();
}

}  // namespace Geartide::Analytics
