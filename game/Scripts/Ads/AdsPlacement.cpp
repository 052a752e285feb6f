/*
 * Builds ad names from the placement enums: ToName gives the bare placement and GetName puts the
 * ad kind in front. The prefix keeps apart level_up, which both enums contain, as
 * ad_rewarded_level_up and ad_interstitial_level_up.
 */
#include "Scripts/Ads/AdsPlacement.h"

namespace Geartide::Ads {

// The strings are written out by hand, so renaming an enumerator does not change the name that
// callers get.
std::string AdsPlacementExtensions::ToName(RewardAdsPlacement placement) {
    switch (placement) {
        case RewardAdsPlacement::level_up: return "level_up";
        case RewardAdsPlacement::decor_premium: return "decor_premium";
        case RewardAdsPlacement::baseOffer: return "baseOffer";
        case RewardAdsPlacement::dynamic_offer_money: return "dynamic_offer_money";
        case RewardAdsPlacement::dynamic_offer_vehicle: return "dynamic_offer_vehicle";
        case RewardAdsPlacement::offline_reward: return "offline_reward";
        case RewardAdsPlacement::special_offer: return "special_offer";
        case RewardAdsPlacement::purchase_marker: return "purchase_marker";
        case RewardAdsPlacement::vip_client: return "vip_client";
    }
    // Reached only by a value with no case above, which becomes its number: 42 would give "42",
    // and "ad_rewarded_42" from GetName.
    return std::to_string(static_cast<int32_t>(placement));
}

std::string AdsPlacementExtensions::ToName(InterstitialAdsPlacement placement) {
    switch (placement) {
        case InterstitialAdsPlacement::page_open: return "page_open";
        case InterstitialAdsPlacement::splash_shown: return "splash_shown";
        case InterstitialAdsPlacement::level_up: return "level_up";
        case InterstitialAdsPlacement::regular: return "regular";
    }
    // The same numeric fallback, so an unlisted value still yields a non-empty name.
    return std::to_string(static_cast<int32_t>(placement));
}

std::string AdsPlacementExtensions::GetName(RewardAdsPlacement placement) { return "ad_rewarded_" + ToName(placement); }

std::string AdsPlacementExtensions::GetName(InterstitialAdsPlacement placement) {
    return "ad_interstitial_" + ToName(placement);
}

}  // namespace Geartide::Ads
