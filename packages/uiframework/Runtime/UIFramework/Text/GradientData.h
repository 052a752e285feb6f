#pragma once

#include <string>

#include "Engine/Math/Gradient.h"

namespace Brannock::UI {

// A named colour gradient for text runs. A copy owns its own keys.
struct GradientData {
    enum class GradientDirection { Horizontal = 0, Vertical = 1 };

    std::string name = "NewGradient";
    Engine::Gradient gradient;
    GradientDirection direction = GradientDirection::Horizontal;
    bool smoothGradient = true;
    // How fast the gradient parameter advances per unit of glyph position, relative to glyph size.
    float gradientSpread = 0.1f;
    // A phase added to the gradient parameter.
    float scrollSpeed = 0;
    bool animated = false;
    float animationSpeed = 1;
};

}  // namespace Brannock::UI
