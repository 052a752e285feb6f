#pragma once

#include <functional>
#include <string>

#include "Advertisements/IInterstitialProvider.h"
#include "Engine/Async/Task.h"
#include "Scripts/Ads/Providers/ApplovinFullscreenAd.h"

namespace Geartide::Ads {

// Interstitials of one ad unit of the ad-mediation SDK (the Android id; the iOS one is kept aside).
class ApplovinInterstitialProvider final : public ApplovinFullscreenAd, public Brannock::Services::IInterstitialProvider {
public:
    ApplovinInterstitialProvider(std::string iosUnitId, std::string androidUnitId);

    bool IsAvailable() const override;
    // Runs on its own; completed is called when the advert is hidden or failed, or at once when
    // none is ready.
    void Show(std::function<void()> completed) override;

private:
    void RequestLoad() override;
    void RequestShow() override;
    Engine::Task<void> Showing(std::function<void()> completed);
};

}  // namespace Geartide::Ads
