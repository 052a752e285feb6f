/*
 * Plugs the interstitial calls of the SDK into the shared load and show cycle and turns the show's
 * task into a single completed callback.
 */
#include "Scripts/Ads/Providers/ApplovinInterstitialProvider.h"

#include <utility>

namespace Geartide::Ads {

ApplovinInterstitialProvider::ApplovinInterstitialProvider(std::string, std::string androidUnitId)
    : ApplovinFullscreenAd(std::move(androidUnitId), Sdk::AdMediation::Instance().interstitialCallbacks, "interstitial") {
    // Called here and not in the base constructor, where the virtual RequestLoad could not yet
    // reach this class.
    Start();
}

bool ApplovinInterstitialProvider::IsAvailable() const { return Sdk().IsInterstitialReady(UnitId()); }

void ApplovinInterstitialProvider::RequestLoad() { Sdk().LoadInterstitial(UnitId()); }

void ApplovinInterstitialProvider::RequestShow() { Sdk().ShowInterstitial(UnitId()); }

void ApplovinInterstitialProvider::Show(std::function<void()> completed) { Showing(std::move(completed)).Forget(); }

Engine::Task<void> ApplovinInterstitialProvider::Showing(std::function<void()> completed) {
    if (IsAvailable()) {
        auto pending = BeginShow();
        // The result is dropped: a hidden, failed or timed-out advert leads to the same callback.
        co_await pending->source.Task();
    }
    if (completed) completed();
}

}  // namespace Geartide::Ads
