/*
 * Puts the ads service's two skip switches and three test buttons into the debug console. The
 * callbacks go through the public methods, which look the service up at each use instead of
 * keeping a pointer, so the group can be made before the service is registered. Until then,
 * reading or writing a switch or showing an ad throws std::logic_error.
 */
#include "Scripts/Tools/AdsCheats.h"

#include <stdexcept>

#include "Scripts/Ads/AdsPlacement.h"
#include "Scripts/Ads/Mediation.h"
#include "Scripts/Ads/Service/AdsService.h"
#include "Scripts/Services/Services.h"

namespace Geartide::Tools {

AdsCheats::AdsCheats() {
    Engine::DebugConsole::Group group{"AdsCheats", {}, {}};
    // The text is parsed before the service is looked up, so a value such as "yes" throws
    // std::invalid_argument and changes nothing.
    group.properties = {
        {"SkipInterstitial", "Ads", "Skip interstitial", [this] { return Text(SkipInterstitial()); },
         [this](const std::string& value) { SetSkipInterstitial(ParseBool(value)); }},
        {"SkipRewardAds", "Ads", "Skip reward ads", [this] { return Text(SkipRewardAds()); },
         [this](const std::string& value) { SetSkipRewardAds(ParseBool(value)); }}};
    group.buttons = {{"UpgradeLevel", [this] { UpgradeLevel(); }},
                     {"ShowInter", [this] { ShowInter(); }},
                     {"ShowRewarded", [this] { ShowRewarded(); }}};
    Show(std::move(group));
}

Ads::AdsService& AdsCheats::Service() {
    auto* ads = Services::FindService<Ads::AdsService>();
    if (!ads) throw std::logic_error("no ads service");
    return *ads;
}

bool AdsCheats::SkipInterstitial() const { return Service().IsSkipInterstitial(); }
void AdsCheats::SetSkipInterstitial(bool value) { Service().SetSkipInterstitialStatus(value); }
bool AdsCheats::SkipRewardAds() const { return Service().IsSkipReward(); }
void AdsCheats::SetSkipRewardAds(bool value) { Service().SetSkipRewardStatus(value); }

// Goes straight to Mediation, so this button works without a registered ads service.
void AdsCheats::UpgradeLevel() { Mediation::ShowMediationDebug(); }

// The show runs detached: the button returns at once and its outcome is not looked at.
void AdsCheats::ShowInter() { Service().ShowInterstitial(Ads::InterstitialAdsPlacement::level_up).Forget(); }

void AdsCheats::ShowRewarded() {
    Service().ShowRewardWithMessage(Ads::RewardAdsPlacement::decor_premium, nullptr).Forget();
}

}  // namespace Geartide::Tools
