#pragma once

#include <functional>

#include "Advertisements/IBannerProvider.h"
#include "Advertisements/IInterstitialProvider.h"
#include "Advertisements/IRewardedVideoProvider.h"

namespace Geartide::Ads {

// Back ends that are always available and succeed at once: the banner the ads service registers,
// and the interstitial and rewarded ones for builds without a network.
class PlaceholderBanner final : public Brannock::Services::IBannerProvider {
public:
    bool Displayed() const override { return _displayed; }
    bool IsAvailable() const override { return true; }
    void Show(std::function<void()> shown) override {
        _displayed = true;
        if (shown) shown();
    }
    void Hide() override { _displayed = false; }

private:
    bool _displayed = false;
};

class PlaceholderInterstitial final : public Brannock::Services::IInterstitialProvider {
public:
    bool IsAvailable() const override { return true; }
    void Show(std::function<void()> completed) override {
        if (completed) completed();
    }
};

class PlaceholderRewardedVideo final : public Brannock::Services::IRewardedVideoProvider {
public:
    bool IsAvailable() const override { return true; }
    void Show(std::function<void()> completed, std::function<void()>, std::function<void()>) override {
        if (completed) completed();
    }
};

}  // namespace Geartide::Ads
