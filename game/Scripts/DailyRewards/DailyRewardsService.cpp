/*
 * Starts the daily rewards when their feature is ready and then repeats one cycle: count down to
 * the day end, refresh the record, count down again. OnRegistered does not wait for the record to
 * load, whether the load begins at once or at the unlock event. Accessors that go through
 * Manager() throw until it is there.
 */
#include "Scripts/DailyRewards/DailyRewardsService.h"

#include <stdexcept>

#include "Scripts/Triggers/FeatureNames.h"
#include "Scripts/Triggers/IFeatureUnlocks.h"

namespace Geartide::DailyRewards {

DailyRewardsService::DailyRewardsService() : _refreshTimer(std::make_unique<UI::Timer>()) {}

DailyRewardsService::~DailyRewardsService() = default;

Engine::Task<void> DailyRewardsService::OnRegistered(Brannock::Progresses&) {
    auto* features = Triggers::IFeatureUnlocks::Find();
    if (features && features->IsFeatureReady(Triggers::FeatureNames::DailyReward)) {
        Init().Forget();
    } else if (features) {
        _featureUnlocked = features->FeatureUnlocked().Subscribe([this](const std::string& name) {
            if (name != Triggers::FeatureNames::DailyReward) return;
            _featureUnlocked.Reset();
            Init().Forget();
        });
    }
    co_return;
}

void DailyRewardsService::OnUnregistered() {
    _featureUnlocked.Reset();
    _elapsed.Reset();
    _refreshTimer->Break();
}

Engine::Task<void> DailyRewardsService::Init() {
    auto manager = std::make_unique<DailyRewardsDataManager>();
    co_await manager->Init();
    // Stored only after the load has succeeded, so IsStarted() stays false while it runs and also
    // when it throws.
    _dataManager = std::move(manager);
    _rewardsClaimed = _dataManager->RewardsClaimed.Subscribe([this] { RewardsClaimed.Raise(); });
    _elapsed = _refreshTimer->Elapsed.Subscribe([this] { OnElapsed(); });
    _refreshTimer->StartTimer(_dataManager->TimeLeft());
}

void DailyRewardsService::OnElapsed() {
    if (_window && _window->IsOnTop()) {
        // The popup closes before the record changes and opens after it, so it starts afresh on
        // the new day.
        _window->CloseTop();
        _dataManager->UpdateData();
        _window->Open();
    } else {
        _dataManager->UpdateData();
    }
    _refreshTimer->StartTimer(_dataManager->TimeLeft());
}

DailyRewardsDataManager& DailyRewardsService::Manager() const {
    if (!_dataManager) throw std::logic_error("the daily rewards service has not started");
    return *_dataManager;
}

}  // namespace Geartide::DailyRewards
