#pragma once

#include <cstdint>

#include "Engine/Async/Task.h"

namespace Engine {
class Transform;
}

namespace Geartide::Ads {

// Where a rewarded advert is shown from; reported with the show.
enum class RewardAdsPlacement : int32_t {
    level_up = 0,
    decor_premium = 1,
    purchase_marker = 7,
};

// Rewarded adverts as the ads service shows them. Without one no advert can be watched.
class IRewardedAds {
public:
    virtual ~IRewardedAds() = default;
    // Shows a rewarded advert under an input blocker; when none could be shown, floats a message at
    // the anchor. Gives whether the reward was earned.
    virtual Engine::Task<bool> ShowRewardWithMessage(RewardAdsPlacement placement, Engine::Transform* anchor) = 0;
};

}  // namespace Geartide::Ads
