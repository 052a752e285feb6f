#pragma once

#include <cstdint>
#include <string>

namespace Geartide::Ads {

// Where a rewarded advert is asked for; the member name is what analytics receives.
enum class RewardAdsPlacement : int32_t {
    level_up = 0,
    decor_premium = 1,
    baseOffer = 2,
    dynamic_offer_money = 3,
    dynamic_offer_vehicle = 4,
    offline_reward = 5,
    special_offer = 6,
    purchase_marker = 7,
    vip_client = 8,
};

// Where an interstitial is asked for; the pacing asks for regular ones.
enum class InterstitialAdsPlacement : int32_t { page_open = 0, splash_shown = 1, level_up = 2, regular = 3 };

struct AdsPlacementExtensions {
    // The member name ("level_up"); the number for a value with no member.
    static std::string ToName(RewardAdsPlacement placement);
    static std::string ToName(InterstitialAdsPlacement placement);
    // "ad_rewarded_level_up", "ad_interstitial_regular".
    static std::string GetName(RewardAdsPlacement placement);
    static std::string GetName(InterstitialAdsPlacement placement);
};

}  // namespace Geartide::Ads
