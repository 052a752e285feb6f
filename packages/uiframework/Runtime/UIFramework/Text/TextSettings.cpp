/*
 * Bounds two float settings of a text to finite ranges; not-a-number is tested first because
 * std::clamp would hand it back unchanged.
 */
#include "UIFramework/Text/TextSettings.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Brannock::UI {

float TextSettings::ClampFontScale(float value) {
    if (std::isnan(value)) return 0.0001f;
    return std::clamp(value, 0.0001f, std::numeric_limits<float>::max());
}

float TextSettings::ClampLineSpacing(float value) {
    if (std::isnan(value)) return 0;
    return std::clamp(value, 0.0f, std::numeric_limits<float>::max());
}

}  // namespace Brannock::UI
