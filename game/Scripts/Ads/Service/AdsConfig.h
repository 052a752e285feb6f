#pragma once

#include <cstdint>

#include "Scripts/Configs/LoadableConfig.h"

namespace Geartide::Ads {

// The interstitial pacing's delays, in whole seconds: the count at the start of a session, and
// the least count after an interstitial and after a rewarded advert.
class AdsConfig : public Configs::LoadableConfig {
public:
    void FromJson(const nlohmann::json& json) override;

    int32_t SecondsDelayForInterAfterInter() const { return _secondsDelayForInterAfterInter; }
    int32_t SecondsDelayForInterAfterReward() const { return _secondsDelayForInterAfterReward; }
    int32_t SecondsDelayForInterAfterSessionStart() const { return _secondsDelayForInterAfterSessionStart; }

private:
    int32_t _secondsDelayForInterAfterInter = 0;
    int32_t _secondsDelayForInterAfterReward = 0;
    int32_t _secondsDelayForInterAfterSessionStart = 0;
};

}  // namespace Geartide::Ads
