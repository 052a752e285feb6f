#pragma once

#include <memory>
#include <string>

#include "Engine/Math/Color.h"
#include "UIFramework/Text/GradientData.h"
#include "UIFramework/Text/OutlineData.h"
#include "UIFramework/Text/ShadowData.h"

namespace Brannock::UI {

// A named bundle of run styles, applied by the preset tag.
struct TextPreset {
    std::string name = "Text preset";
    // Multiplies the text's base size.
    float scale = 1;
    bool isGradient = false;
    std::shared_ptr<const GradientData> gradientData;
    // Used when isGradient is off.
    Engine::Color color{0, 0, 0, 0};
    bool isShadow = false;
    std::shared_ptr<const ShadowData> shadow;
    bool isOutline = false;
    std::shared_ptr<const OutlineData> outline;
};

}  // namespace Brannock::UI
