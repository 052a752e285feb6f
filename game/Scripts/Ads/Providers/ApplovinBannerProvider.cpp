/*
 * Drives one banner unit through the SDK: the constructor creates, colours and loads it, then Show
 * and Hide switch it on and off.
 */
#include "Scripts/Ads/Providers/ApplovinBannerProvider.h"

#include <utility>

#include "AdMediation/AdMediation.h"

namespace Geartide::Ads {

ApplovinBannerProvider::ApplovinBannerProvider(std::string unitId) : _unitId(std::move(unitId)) {
    auto& sdk = Sdk::AdMediation::Instance();
    sdk.CreateBanner(_unitId, Sdk::AdMediation::BannerPosition::BottomCenter);
    sdk.SetBannerBackgroundColor(_unitId, 1, 1, 1, 1);
    sdk.LoadBanner(_unitId);
}

void ApplovinBannerProvider::Show(std::function<void()> shown) {
    _displayed = true;
    Sdk::AdMediation::Instance().ShowBanner(_unitId);
    // Called at once, without waiting for the SDK to report the banner on screen.
    if (shown) shown();
}

void ApplovinBannerProvider::Hide() {
    _displayed = false;
    Sdk::AdMediation::Instance().HideBanner(_unitId);
}

}  // namespace Geartide::Ads
