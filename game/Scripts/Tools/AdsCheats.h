#pragma once

#include "Scripts/Tools/CheatOptions.h"

namespace Geartide::Ads {
class AdsService;
}

namespace Geartide::Tools {

// The ads service's skip switches and test shows.
class AdsCheats : public CheatOptions {
public:
    AdsCheats();

    bool SkipInterstitial() const;
    void SetSkipInterstitial(bool value);
    bool SkipRewardAds() const;
    void SetSkipRewardAds(bool value);

    // Opens the ad mediation's debugger.
    void UpgradeLevel();
    void ShowInter();
    void ShowRewarded();

private:
    static Ads::AdsService& Service();
};

}  // namespace Geartide::Tools
