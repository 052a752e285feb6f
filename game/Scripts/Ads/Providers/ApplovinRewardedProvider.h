#pragma once

#include <functional>
#include <string>

#include "Advertisements/IRewardedVideoProvider.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Scripts/Ads/Providers/ApplovinFullscreenAd.h"

namespace Geartide::Ads {

// Rewarded adverts of one ad unit of the ad-mediation SDK (the Android id; the iOS one is kept
// aside). Only an advert that granted its reward before it was hidden is completed; one closed
// early or failed to display is skipped; failed means none was ready.
class ApplovinRewardedProvider final : public ApplovinFullscreenAd, public Brannock::Services::IRewardedVideoProvider {
public:
    ApplovinRewardedProvider(std::string iosUnitId, std::string androidUnitId);

    bool IsAvailable() const override;
    void Show(std::function<void()> completed, std::function<void()> skipped, std::function<void()> failed) override;

private:
    void RequestLoad() override;
    void RequestShow() override;
    Engine::Task<void> Showing(std::function<void()> completed, std::function<void()> skipped, std::function<void()> failed);

    Engine::ScopedSubscription _rewardReceived;
};

}  // namespace Geartide::Ads
