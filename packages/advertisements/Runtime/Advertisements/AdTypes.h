#pragma once

#include <cstdint>

namespace Brannock::Services {

// The advert kinds, as flags.
enum class AdTypes : int32_t { None = 0, Interstitial = 1, Banner = 2, RewardedVideo = 4, NonSkippableVideo = 8 };

constexpr AdTypes operator|(AdTypes a, AdTypes b) { return static_cast<AdTypes>(static_cast<int32_t>(a) | static_cast<int32_t>(b)); }

struct AdTypesExtensions {
    // True when the two share a bit.
    static constexpr bool Contains(AdTypes target, AdTypes value) {
        return (static_cast<int32_t>(target) & static_cast<int32_t>(value)) != 0;
    }
};

}  // namespace Brannock::Services
