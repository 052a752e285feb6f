#pragma once

#include "Engine/Time/DateTime.h"
#include "SafeValues/SafeInt.h"
#include "Scripts/Data/Codec/Members.h"

namespace Geartide::DailyRewards {

// Where the player stands in the daily rewards. A blank record (both dates at the minimum) makes
// the first start refresh begin a new day and a new session period.
struct DailyRewardsData {
    using SafeInt = Brannock::SafeValues::SafeInt;
    // Days claimed in the current week, 0 to 7.
    SafeInt ReceivedWeekDaysCount;
    SafeInt CurrentWeekIndex;
    // Days claimed since the session period started.
    SafeInt TotalDaysSpends;
    // Local time.
    Engine::DateTime StartSessionDate;
    // Local time at which the current reward day ends.
    Engine::DateTime EndDayTimer;
    bool WasRewardReceive = false;

    static constexpr auto SaveMembers() {
        using namespace Data::Codec;
        using D = DailyRewardsData;
        return Members<D>(Member(1, &D::ReceivedWeekDaysCount), Member(2, &D::CurrentWeekIndex),
                          Member(3, &D::TotalDaysSpends), Member(4, &D::StartSessionDate),
                          Member(5, &D::EndDayTimer), Member(6, &D::WasRewardReceive));
    }
};

}  // namespace Geartide::DailyRewards
