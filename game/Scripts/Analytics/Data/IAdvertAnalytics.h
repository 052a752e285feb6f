#pragma once

#include <cstdint>
#include <string>

#include "Scripts/Ads/ShowResult.h"

namespace Geartide::Analytics {

// What the ads service tells analytics about each advert: whether one was available, that its show
// started, and how it ended. The analytics service implements it; the ads service sits below it.
class IAdvertAnalytics {
public:
    enum class AdType : int32_t { banner = 0, interstitial = 1, rewarded = 2 };

    virtual ~IAdvertAnalytics() = default;
    virtual void ReportAdsAvailable(AdType adType, const std::string& placement, Ads::ShowResult result) = 0;
    virtual void ReportAdsShowStarted(AdType adType, const std::string& placement, Ads::ShowResult result) = 0;
    virtual void ReportAdsShowCompleted(AdType adType, const std::string& placement, Ads::ShowResult result) = 0;
};

}  // namespace Geartide::Analytics
