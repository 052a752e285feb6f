#pragma once

#include <string>
#include <vector>

#include "Engine/Math/Color.h"

namespace Brannock::UI {

// The keys of a colour gradient, as the style data stores them; evaluated where text is coloured.
struct TextGradient {
    enum class BlendMode { Blend = 0, Fixed = 1 };
    struct ColorKey {
        Engine::Color color{1, 1, 1, 1};
        float time = 0;
        bool operator==(const ColorKey&) const = default;
    };
    struct AlphaKey {
        float alpha = 1;
        float time = 0;
        bool operator==(const AlphaKey&) const = default;
    };

    std::vector<ColorKey> colorKeys;
    std::vector<AlphaKey> alphaKeys;
    BlendMode mode = BlendMode::Blend;
};

// A named colour gradient for text runs. A copy owns its own keys.
struct GradientData {
    enum class GradientDirection { Horizontal = 0, Vertical = 1 };

    std::string name = "NewGradient";
    TextGradient gradient;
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
