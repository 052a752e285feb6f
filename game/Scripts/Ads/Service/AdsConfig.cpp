/*
 * Fills the three pacing delays from a JSON object, one key each.
 */
#include "Scripts/Ads/Service/AdsConfig.h"

#include <nlohmann/json.hpp>

#include "Scripts/Configs/ConfigReading.h"

namespace Geartide::Ads {

using Configs::ConfigReading;

void AdsConfig::FromJson(const nlohmann::json& json) {
    // Checked first, since the reads below look up keys; the key names must match those in the
    // config.
    ConfigReading::ExpectObject(json, "the ads config");
    ConfigReading::Read(json, "_secondsDelayForInterAfterInter", _secondsDelayForInterAfterInter);
    ConfigReading::Read(json, "_secondsDelayForInterAfterReward", _secondsDelayForInterAfterReward);
    ConfigReading::Read(json, "_secondsDelayForInterAfterSessionStart", _secondsDelayForInterAfterSessionStart);
}

}  // namespace Geartide::Ads
