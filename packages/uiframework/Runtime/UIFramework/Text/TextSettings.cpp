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

bool TextSettings::Approximately(float a, float b) {
    const float scale = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(a - b) < std::max(1e-6f * scale, std::numeric_limits<float>::denorm_min() * 8);
}

}  // namespace Brannock::UI
