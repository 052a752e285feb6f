#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "AdMediation/AdMediation.h"
#include "Engine/Async/Routine.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Scripts/Ads/ShowResult.h"

namespace Geartide::Ads {

// What the interstitial and the rewarded back ends over the ad-mediation SDK share: one ad unit,
// loaded at once and reloaded after every show, a failed load retried after 2, 4, 8 .. 64 s (64 s
// from then on), and at most one pending show. The SDK's callbacks of the kind are not filtered by
// unit. A show that gets no callback at all within ShowAnswerTimeout ends as failed, so that the
// game is not left waiting for ever; an advert on screen (displayed) is waited for however long.
class ApplovinFullscreenAd {
public:
    // Unscaled seconds from asking the SDK to show to its first callback.
    static constexpr float ShowAnswerTimeout = 10.0f;
    static constexpr int32_t MaxRetryExponent = 6;

    virtual ~ApplovinFullscreenAd();
    ApplovinFullscreenAd(const ApplovinFullscreenAd&) = delete;
    ApplovinFullscreenAd& operator=(const ApplovinFullscreenAd&) = delete;

    // Asks the SDK for the next advert of the unit.
    void Load();
    const std::string& UnitId() const { return _unitId; }
    // Failed loads in a row.
    int32_t RetryAttempt() const { return _retryAttempt; }
    // Seconds before the next try after that many failures in a row.
    static float RetryDelay(int32_t retryAttempt);

protected:
    // What one show learns from the SDK.
    struct PendingShow {
        Engine::TaskCompletionSource<ShowResult> source;
        bool answered = false;
        bool rewardReceived = false;
    };

    ApplovinFullscreenAd(std::string unitId, Sdk::AdMediation::FullscreenCallbacks& callbacks, const char* kind);

    // Subscribes and loads the first advert; the derived class calls it once it is built.
    void Start();
    virtual void RequestLoad() = 0;
    virtual void RequestShow() = 0;

    // Asks the SDK to show and answers how the show ended.
    std::shared_ptr<PendingShow> BeginShow();
    Sdk::AdMediation& Sdk() const { return Sdk::AdMediation::Instance(); }
    const std::shared_ptr<PendingShow>& Pending() const { return _pending; }

private:
    void OnLoadFailed();
    void Complete(ShowResult result);
    static Engine::Task<void> WatchAnswer(std::shared_ptr<PendingShow> pending, std::weak_ptr<ApplovinFullscreenAd*> self,
                                          std::string kind);

    std::string _unitId;
    Sdk::AdMediation::FullscreenCallbacks& _callbacks;
    const char* _kind;
    int32_t _retryAttempt = 0;
    std::shared_ptr<PendingShow> _pending;
    Engine::RoutineHandle _retry;
    std::shared_ptr<ApplovinFullscreenAd*> _self;
    Engine::ScopedSubscription _loaded, _loadFailed, _displayed, _displayFailed, _hidden;
};

}  // namespace Geartide::Ads
