/*
 * Paces interstitials: a once-per-second routine counts down and, at zero or below, asks the ads
 * service for a show if nothing is in the way. The ads service's events steer the count from
 * outside the routine: a started advert pauses it, a completed one resumes and raises it. The
 * constructor can return before the routine starts, so the handlers test for the config and the
 * tutorial call tests for the service.
 */
#include "Scripts/Ads/Service/IntersController.h"

#include <algorithm>

#include "Engine/Core/Debug.h"
#include "MainThreadHelper/MainThreadHelper.h"
#include "Scripts/Ads/Service/AdsConfig.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Shop/Data/IShopState.h"
#include "Scripts/Triggers/IFeatureUnlocks.h"
#include "Scripts/Services/ITutorialService.h"
#include "Scripts/UI/UIFlow/MessageManager.h"
#include "Scripts/UI/UIFlow/PopupManager.h"

namespace Geartide::Ads {

namespace {

constexpr const char* InterstitialsFeature = "Inters";

}  // namespace

IntersController::IntersController(AdsService& adsService) {
    auto* shop = Shop::IShopState::Find();
    if (shop && shop->IsNoAdsPurchased()) return;
    _adsService = &adsService;
    _interStarted = adsService.InterStarted.Subscribe([this] { OnInterStarted(); });
    _interCompleted = adsService.InterCompleted.Subscribe([this](AdsService::InterState) { OnInterCompleted(); });
    _rewardStarted = adsService.RewardStarted.Subscribe([this] { OnRewardStarted(); });
    _rewardCompleted = adsService.RewardCompleted.Subscribe([this](AdsService::RewardState) { OnRewardCompleted(); });
    auto* configs = Tools::Services::Get<ConfigsService>();
    _config = configs ? configs->Get<AdsConfig>() : nullptr;
    if (!_config) {
        Engine::Debug::LogError("[IntersController] No AdsConfig among the loaded configs: no interstitial is paced.");
        return;
    }
    if (shop) _noAdsPurchased = shop->NoAdsPurchased().Subscribe([this] { OnNoAdsPurchased(); });
    // An unlock from before this start raises no event here, so the state is asked first and the
    // event awaited only if still locked.
    if (Triggers::IFeatureUnlocks::IsReady(InterstitialsFeature)) {
        _isFeatureUnlocked = true;
    } else if (auto* features = Triggers::IFeatureUnlocks::Find()) {
        _featureUnlocked = features->FeatureUnlocked().Subscribe([this](const std::string& name) { OnFeatureUnlocked(name); });
    }
    _timeToInter = _config->SecondsDelayForInterAfterSessionStart();
    _tickRoutine = Brannock::MainThreadHelper::StartRoutineFromMainThread(TickRoutine());
}

IntersController::~IntersController() { Clear(); }

void IntersController::Clear() {
    if (_tickRoutine.IsRunning()) Brannock::MainThreadHelper::StopRoutineFromMainThread(_tickRoutine);
    _tickRoutine = {};
}

// Reads _adsService untested: only the tick routine calls this, and it starts after the pointer is
// set.
bool IntersController::NothingInTheWay() const {
    return _isFeatureUnlocked && !_adsService->IsAdsInProgress() && !Tutorials::ITutorialService::IsTutorialRunning() &&
           !PopupManager::TopContext() && !MessageManager::TopContext();
}

Engine::Routine IntersController::TickRoutine() {
    while (true) {
        co_await Engine::WaitForSeconds{1};
        if (_isTimerPaused) continue;
        // The count keeps falling below zero while something is in the way, so the question is put
        // again each second.
        --_timeToInter;
        if (_timeToInter <= 0 && NothingInTheWay())
            _adsService->ShowInterstitial(InterstitialAdsPlacement::regular).Forget();
    }
}

Engine::Task<void> IntersController::TryShowInterForTutorial() {
    if (!_adsService || _timeToInter > 0 || !_isFeatureUnlocked || _adsService->IsAdsInProgress()) co_return;
    co_await _adsService->ShowInterstitial(InterstitialAdsPlacement::regular);
}

void IntersController::OnInterCompleted() {
    _isTimerPaused = false;
    // Never shortens a longer wait: with 40 left and a delay of 30 the count stays 40, while -5
    // becomes 30.
    if (_config) _timeToInter = std::max(_timeToInter, _config->SecondsDelayForInterAfterInter());
}

void IntersController::OnRewardCompleted() {
    _isTimerPaused = false;
    if (_config) _timeToInter = std::max(_timeToInter, _config->SecondsDelayForInterAfterReward());
}

void IntersController::OnFeatureUnlocked(const std::string& featureName) {
    if (featureName != InterstitialsFeature) return;
    _isFeatureUnlocked = true;
    _featureUnlocked.Reset();
}

}  // namespace Geartide::Ads
