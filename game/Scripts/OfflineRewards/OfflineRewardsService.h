#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "Engine/Core/Event.h"
#include "Engine/Time/DateTime.h"
#include "Scripts/OfflineRewards/OfflineRewardsDataManager.h"
#include "Scripts/Services/Service.h"

namespace Geartide::OfflineRewards {

// What the station earns per minute, summed over its unlocked bays, its vending machines' charges
// and the player's bonuses.
struct StationEarnings {
    int32_t TipsSum = 0;
    int32_t RewardsSum = 0;
    int32_t SnackCharges = 0;
    int32_t SnackPrice = 0;
    float TipsBonusPercent = 0;
    float IncomeFactor = 1;
};

// The income earned while the app was closed: the time since the saved start of the offline period,
// capped (more once the offline-income upgrade is bought), turned into bucks by the station's
// earning power. Starts once the feature "ShopOfflineIncomeCategory" is ready. The start is stamped
// at quit, and only when no reward is left to take, so an untaken reward keeps growing to the cap.
class OfflineRewardsService : public Tools::Service {
public:
    // The station's earning power; the running core's (CalculateLocationFactor) unless replaced.
    using LocationFactorSource = std::function<int32_t()>;

    OfflineRewardsService();
    ~OfflineRewardsService() override;

    Engine::Task<void> OnRegistered(Brannock::Progresses& progresses) override;
    void OnUnregistered() override;

    // Starts the feature: the data manager (its config loads without being awaited) and the quit
    // handler; the reward is unknown (-1) until the first TryUpdateData.
    void Init();
    bool IsStarted() const { return _dataManager != nullptr; }
    // Null before the feature started.
    OfflineRewardsDataManager* DataManager() const { return _dataManager.get(); }

    // Refreshes the figures: zero when the start was never stamped; computed while the reward is
    // unknown or still waiting; unchanged once taken in this run. Before the feature started, or
    // before its config arrived, nothing changes.
    void TryUpdateData();
    void UpdateData();
    void UpdateLeftTime();
    void UpdateReward();
    // After a reward was granted: nothing waits for the rest of the run.
    void SetDefault();

    // The time that counts, after the cap.
    Engine::TimeSpan TimeLeft() const { return _timeLeft; }
    // The bucks reward: -1 before the first figures, 0 when there is nothing to take, negative for
    // a start in the future (nothing to take either).
    int32_t CurrentRewardAmount() const { return _currentRewardAmount; }
    // The cap, in hours, of the last computation.
    float MaxAccumulationTime() const { return _maxAccumulationTime; }
    // TimeLeft over the cap: 1 at the cap.
    float FarmProgress() const { return _farmProgress; }
    float CurrencyIncreaseCost() const { return _dataManager ? _dataManager->CurrencyIncreaseCost() : 0; }
    float CurrencyIncreasePercent() const { return _dataManager ? _dataManager->CurrencyIncreasePercent() : 0; }
    float AdIncreasePercent() const { return _dataManager ? _dataManager->AdIncreasePercent() : 0; }
    float TimeIncrease() const { return _dataManager ? _dataManager->TimeIncrease() : 0; }

    void SetLocationFactorSource(LocationFactorSource source) { _locationFactor = std::move(source); }

    // The running station's earning power; 0 without a running core.
    static int32_t CalculateLocationFactor();
    // snacks (charges × price) + tips + customer rewards + ceil(tips × bonus), times the income
    // factor, taken up to a whole number.
    static int32_t CalculateLocationFactor(const StationEarnings& earnings);

private:
    void OnQuit();

    std::unique_ptr<OfflineRewardsDataManager> _dataManager;
    Engine::TimeSpan _timeLeft;
    int32_t _currentRewardAmount = 0;
    float _maxAccumulationTime = 0;
    float _farmProgress = 0;
    LocationFactorSource _locationFactor;
    Engine::ScopedSubscription _featureUnlocked;
    Engine::ScopedSubscription _quit;
    std::shared_ptr<const void> _lifetime = std::make_shared<int>(0);
};

}  // namespace Geartide::OfflineRewards
