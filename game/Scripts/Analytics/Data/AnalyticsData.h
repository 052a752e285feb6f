#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "EngineExtensions/Collections/SerializedDictionary.h"
#include "SafeValues/SafeInt.h"
#include "Scripts/Data/Codec/Members.h"

namespace Geartide::Analytics {

// The counters of one analytics milestone. Level and SpentGems are kept as read.
struct MilestoneData {
    using SafeInt = Brannock::SafeValues::SafeInt;
    SafeInt Level;
    SafeInt SpentGems;
    SafeInt TimeSpent;  // seconds of play
    SafeInt InterstitialsCount;
    SafeInt AdsRewardsCount;
    SafeInt TakenInAppsCount;
    SafeInt SessionsCount;

    // { "milestone_id", "level", "gems_spent", "time_spent", "interstitials_count",
    //   "ads_rewards_count", "inapps_taken", "sessions_count" }, in that order.
    nlohmann::ordered_json ToJObject(const std::string& id) const;

    static constexpr auto SaveMembers() {
        using namespace Data::Codec;
        using M = MilestoneData;
        return Members<M>(Member(1, &M::Level), Member(3, &M::SpentGems), Member(6, &M::TimeSpent),
                          Member(7, &M::InterstitialsCount), Member(8, &M::AdsRewardsCount),
                          Member(9, &M::TakenInAppsCount), Member(10, &M::SessionsCount));
    }
};

struct MilestonePairData {
    std::string Id;
    Analytics::MilestoneData MilestoneData;

    static constexpr auto SaveMembers() {
        using namespace Data::Codec;
        return Members<MilestonePairData>(Member(1, &MilestonePairData::Id),
                                          Member(2, &MilestonePairData::MilestoneData));
    }
};

// The analytics counters that outlive a run: the forced unlock of every trigger, the milestones
// and the markers bought per location.
struct AnalyticsData {
    bool IsTriggersForceUnlocked = false;
    std::vector<MilestonePairData> MilestoneDataPairs;
    Brannock::SerializedDictionary<int32_t, int32_t> PurchasedMarkers;

    static constexpr auto SaveMembers() {
        using namespace Data::Codec;
        return Members<AnalyticsData>(Member(1, &AnalyticsData::IsTriggersForceUnlocked),
                                      Member(5, &AnalyticsData::MilestoneDataPairs),
                                      Member(6, &AnalyticsData::PurchasedMarkers));
    }
};

}  // namespace Geartide::Analytics
