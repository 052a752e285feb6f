#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Async/Routine.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Scripts/Ads/Service/AdsService.h"

namespace Geartide::Ads {

class AdsConfig;

// When the game shows an interstitial: a count of whole seconds down from the session-start delay;
// at or below zero, a regular interstitial is asked for at the first second at which "Inters" is
// unlocked, no advert is in progress, no tutorial runs and no popup or message box is open. After
// every advert the count is raised to at least the configured delay. Inert for a player who bought
// no-ads before the start; stopped for good when it is bought during the run. Nothing is saved.
class IntersController {
public:
    // Built by the ads service's start step. Without an AdsConfig loaded the controller stays inert
    // (logged as an error): it has no delays to count.
    explicit IntersController(AdsService& adsService);
    ~IntersController();
    IntersController(const IntersController&) = delete;
    IntersController& operator=(const IntersController&) = delete;

    // For the no-ads tutorial: a regular interstitial when the count is at or below zero, "Inters"
    // is unlocked and no advert is in progress (tutorials, popups and message boxes do not matter);
    // otherwise done at once.
    Engine::Task<void> TryShowInterForTutorial();
    // Stops the once-per-second routine.
    void Clear();

    int32_t TimeToInter() const { return _timeToInter; }
    bool IsFeatureUnlocked() const { return _isFeatureUnlocked; }
    bool IsTimerPaused() const { return _isTimerPaused; }
    bool IsCounting() const { return _tickRoutine.IsRunning(); }

private:
    Engine::Routine TickRoutine();
    void OnInterStarted() { _isTimerPaused = true; }
    void OnRewardStarted() { _isTimerPaused = true; }
    void OnInterCompleted();
    void OnRewardCompleted();
    void OnNoAdsPurchased() { Clear(); }
    void OnFeatureUnlocked(const std::string& featureName);
    bool NothingInTheWay() const;

    std::shared_ptr<const AdsConfig> _config;
    AdsService* _adsService = nullptr;
    Engine::RoutineHandle _tickRoutine;
    int32_t _timeToInter = 0;
    bool _isFeatureUnlocked = false;
    bool _isTimerPaused = false;
    Engine::ScopedSubscription _interStarted, _interCompleted, _rewardStarted, _rewardCompleted, _noAdsPurchased,
        _featureUnlocked;
};

}  // namespace Geartide::Ads
