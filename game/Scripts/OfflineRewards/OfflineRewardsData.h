#pragma once

#include "Engine/Time/DateTime.h"
#include "Scripts/Data/Codec/Members.h"

namespace Geartide::OfflineRewards {

// The start of the offline period, local time; the empty date means it was never stamped.
struct OfflineRewardsData {
    Engine::DateTime StartSessionTime;

    static constexpr auto SaveMembers() {
        using namespace Data::Codec;
        return Members<OfflineRewardsData>(Member(1, &OfflineRewardsData::StartSessionTime));
    }
};

}  // namespace Geartide::OfflineRewards
