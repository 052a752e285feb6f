#pragma once

#include "Advertisements/Banner.h"
#include "Advertisements/Interstitial.h"
#include "Advertisements/NonSkippableVideo.h"
#include "Advertisements/RewardedVideo.h"

namespace Brannock::Services {

// The four facades, each made on first use and kept for the run.
class Advertisements {
public:
    Advertisements() = delete;

    static class Banner& Banner();
    static class Interstitial& Interstitial();
    static class RewardedVideo& RewardedVideo();
    static class NonSkippableVideo& NonSkippableVideo();
};

}  // namespace Brannock::Services
