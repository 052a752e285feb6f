/*
 * Adds the reward to the shared load and show cycle: the SDK's reward event marks the pending
 * show's record, and once the show's task ends, Showing picks the callback from the result and
 * that mark.
 */
#include "Scripts/Ads/Providers/ApplovinRewardedProvider.h"

#include <utility>

namespace Geartide::Ads {

ApplovinRewardedProvider::ApplovinRewardedProvider(std::string, std::string androidUnitId)
    : ApplovinFullscreenAd(std::move(androidUnitId), Sdk::AdMediation::Instance().rewardedCallbacks, "rewarded") {
    using Sdk::AdMediation;
    _rewardReceived = Sdk().rewardedCallbacks.onAdReceivedReward.Subscribe(
        [this](const std::string&, const AdMediation::Reward&, const AdMediation::AdInfo&) {
            // No show may have begun yet, and then there is no record to mark.
            if (Pending()) Pending()->rewardReceived = true;
        });
    Start();
}

bool ApplovinRewardedProvider::IsAvailable() const { return Sdk().IsRewardedAdReady(UnitId()); }

void ApplovinRewardedProvider::RequestLoad() { Sdk().LoadRewardedAd(UnitId()); }

void ApplovinRewardedProvider::RequestShow() { Sdk().ShowRewardedAd(UnitId()); }

void ApplovinRewardedProvider::Show(std::function<void()> completed, std::function<void()> skipped,
                                    std::function<void()> failed) {
    Showing(std::move(completed), std::move(skipped), std::move(failed)).Forget();
}

Engine::Task<void> ApplovinRewardedProvider::Showing(std::function<void()> completed, std::function<void()> skipped,
                                                     std::function<void()> failed) {
    if (!IsAvailable()) {
        if (failed) failed();
        co_return;
    }
    auto pending = BeginShow();
    const ShowResult result = co_await pending->source.Task();
    // An advert hidden without the reward event gives Success with rewardReceived still false, so
    // skipped is called; a time-out gives Fail and ends there as well.
    const std::function<void()>& outcome = result == ShowResult::Success && pending->rewardReceived ? completed : skipped;
    if (outcome) outcome();
}

}  // namespace Geartide::Ads
