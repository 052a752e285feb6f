/*
 * Keeps the saved daily-rewards record in step with the local clock. Init stores the config and
 * then refreshes a record whose day has ended: first the day end, then the session period and the
 * week. The refresh methods need the config and throw std::logic_error before Init has set it.
 */
#include "Scripts/DailyRewards/DailyRewardsDataManager.h"

#include <stdexcept>
#include <utility>

#include "Engine/Time/Clock.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Extensions/DateTimeExtensions.h"
#include "Scripts/Services/Services.h"

namespace Geartide::DailyRewards {

using Engine::Clock;
using Engine::DateTime;
using Engine::TimeSpan;

Engine::Task<void> DailyRewardsDataManager::Init() {
    auto* configs = Tools::Services::Get<ConfigsService>();
    auto config = co_await configs->GetAsync<DailyRewardsConfig>();
    Init(std::move(config));
}

void DailyRewardsDataManager::Init(std::shared_ptr<const DailyRewardsConfig> config) {
    if (!config) throw std::runtime_error("DailyRewardsConfig is not loaded");
    _dailyRewardsConfig = std::move(config);
    // Comes after the config is stored, because the refresh reads its settings.
    ApplyStartRefresh();
}

void DailyRewardsDataManager::ApplyStartRefresh() {
    // One refresh is enough however many days were missed, since the new day end is worked out
    // from now and not from the old end.
    if (Data().EndDayTimer < Clock::Now()) UpdateData();
}

void DailyRewardsDataManager::RefreshDayTimer() {
    const DateTime now = Clock::Now();
    // Parsed before anything changes: a bad refresh time leaves the record as it was.
    const DateTime refresh = now.Date() + DateTimeExtensions::ParseExactTimeOfDay(Settings().RefreshTime());
    // Only the hours are compared: at 10:15 a 10:30 refresh already counts as reached.
    Data().EndDayTimer = now.Hour() >= refresh.Hour() ? refresh + TimeSpan::FromHours(Settings().Cooldown()) : refresh;
    Data().WasRewardReceive = false;
    Save();
}

void DailyRewardsDataManager::UpdateSessionData() {
    // Full 24-hour spans, not calendar days: 2 days and 23 hours give 2. A start date at the
    // minimum gives a huge number and so a new period.
    const int64_t days = (Clock::Now() - Data().StartSessionDate).Ticks() / TimeSpan::TicksPerDay;
    if (days >= Settings().SessionDuration()) {
        RefreshSessionData();
        return;
    }
    // The week moves on here and not at the claim, so after the seventh claim the count stays at 7
    // until the next refresh. With four weeks, index 3 becomes 4 and wraps to 0.
    if (Data().ReceivedWeekDaysCount.Value() > 6) {
        int32_t week = Data().CurrentWeekIndex.Value() + 1;
        if (week >= Settings().WeeksCount()) week = 0;
        Data().CurrentWeekIndex = week;
        Data().ReceivedWeekDaysCount = 0;
    }
    Save();
}

void DailyRewardsDataManager::RefreshSessionData() {
    Data().ReceivedWeekDaysCount = 0;
    Data().CurrentWeekIndex = 0;
    Data().TotalDaysSpends = 0;
    Data().StartSessionDate = Clock::Now();
    RefreshDayTimer();
    Save();
}

void DailyRewardsDataManager::SetDayReceivedStatus() {
    Data().ReceivedWeekDaysCount = Data().ReceivedWeekDaysCount.Value() + 1;
    Data().TotalDaysSpends = Data().TotalDaysSpends.Value() + 1;
    Data().WasRewardReceive = true;
    Save();
    RewardsClaimed.Raise();
}

TimeSpan DailyRewardsDataManager::TimeLeft() const {
    return const_cast<DailyRewardsDataManager*>(this)->Data().EndDayTimer - Clock::Now();
}

const DailyRewardsConfig& DailyRewardsDataManager::RequireConfig() const {
    if (!_dailyRewardsConfig) throw std::logic_error("the daily rewards are not initialised");
    return *_dailyRewardsConfig;
}

}  // namespace Geartide::DailyRewards
