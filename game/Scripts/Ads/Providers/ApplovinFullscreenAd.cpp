/*
 * Runs the load and show cycle that the derived providers fill in through RequestLoad and
 * RequestShow. Start subscribes to the SDK's events, which then drive the cycle: a failed load
 * schedules a retry, and a hidden or undisplayable advert completes the pending show and loads the
 * next. BeginShow hands the caller the shared record whose task ends with the result, while
 * WatchAnswer ends it if the SDK stays silent.
 */
#include "Scripts/Ads/Providers/ApplovinFullscreenAd.h"

#include <algorithm>
#include <utility>

#include "DelayedCalls/DelayedCall.h"
#include "Engine/Async/Tasks.h"
#include "Engine/Core/Debug.h"

namespace Geartide::Ads {

ApplovinFullscreenAd::ApplovinFullscreenAd(std::string unitId, Sdk::AdMediation::FullscreenCallbacks& callbacks,
                                           const char* kind)
    : _unitId(std::move(unitId)), _callbacks(callbacks), _kind(kind), _self(std::make_shared<ApplovinFullscreenAd*>(this)) {}

ApplovinFullscreenAd::~ApplovinFullscreenAd() {
    // The retry's callback holds a raw pointer to this object, so it must not outlive it.
    if (_retry.IsRunning()) Brannock::DelayedCall::Stop(_retry);
}

void ApplovinFullscreenAd::Start() {
    using AdInfo = Sdk::AdMediation::AdInfo;
    using ErrorInfo = Sdk::AdMediation::ErrorInfo;
    _loaded = _callbacks.onAdLoaded.Subscribe([this](const std::string&, const AdInfo&) { _retryAttempt = 0; });
    _loadFailed = _callbacks.onAdLoadFailed.Subscribe([this](const std::string&, const ErrorInfo&) { OnLoadFailed(); });
    _displayed = _callbacks.onAdDisplayed.Subscribe([this](const std::string&, const AdInfo&) {
        // Marks the show as answered without completing it: the time-out stands down, and the
        // result waits for the advert to be hidden.
        if (_pending) _pending->answered = true;
    });
    _displayFailed = _callbacks.onAdDisplayFailed.Subscribe([this](const std::string&, const ErrorInfo&, const AdInfo&) {
        Complete(ShowResult::Fail);
        Load();
    });
    _hidden = _callbacks.onAdHidden.Subscribe([this](const std::string&, const AdInfo&) {
        Complete(ShowResult::Success);
        Load();
    });
    Load();
}

void ApplovinFullscreenAd::Load() { RequestLoad(); }

float ApplovinFullscreenAd::RetryDelay(int32_t retryAttempt) {
    // Three failures give 1 << 3 = 8 s; nine are clamped to 6 and give 64 s.
    return static_cast<float>(1 << std::clamp(retryAttempt, 0, MaxRetryExponent));
}

void ApplovinFullscreenAd::OnLoadFailed() {
    ++_retryAttempt;
    if (_retry.IsRunning()) Brannock::DelayedCall::Stop(_retry);
    _retry = Brannock::DelayedCall::Run(RetryDelay(_retryAttempt), [this] { Load(); });
}

void ApplovinFullscreenAd::Complete(ShowResult result) {
    if (!_pending) return;
    _pending->answered = true;
    // A result that comes after the time-out changes nothing: the first one stands.
    _pending->source.TrySetResult(result);
}

std::shared_ptr<ApplovinFullscreenAd::PendingShow> ApplovinFullscreenAd::BeginShow() {
    // Set before RequestShow, so that a callback arriving during the request finds the record.
    _pending = std::make_shared<PendingShow>();
    auto pending = _pending;
    RequestShow();
    if (!pending->source.IsCompleted()) WatchAnswer(pending, _self, _kind).Forget();
    return pending;
}

// Static and working on its own copies, so that the wait can outlast the provider; the weak
// pointer tells whether Load can still be called.
Engine::Task<void> ApplovinFullscreenAd::WatchAnswer(std::shared_ptr<PendingShow> pending,
                                                     std::weak_ptr<ApplovinFullscreenAd*> self, std::string kind) {
    co_await Engine::Tasks::DelaySeconds(ShowAnswerTimeout, Engine::DelayType::UnscaledDeltaTime,
                                         Engine::Tasks::ApplicationExitToken());
    if (pending->answered || pending->source.IsCompleted()) co_return;
    Engine::Debug::LogWarning("[Ads] The " + kind + " show got no answer from the SDK in " +
                              std::to_string(static_cast<int>(ShowAnswerTimeout)) + " s: it ends as failed.");
    pending->source.TrySetResult(ShowResult::Fail);
    // The advert was used up by the show; the next one is asked for.
    if (auto alive = self.lock()) (*alive)->Load();
}

}  // namespace Geartide::Ads
