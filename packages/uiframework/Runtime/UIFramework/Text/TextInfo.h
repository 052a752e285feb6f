#pragma once

#include <memory>
#include <optional>

#include <glm/vec3.hpp>

#include "Engine/Text/CharacterInfo.h"
#include "UIFramework/Text/ColorData.h"
#include "UIFramework/Text/GradientData.h"
#include "UIFramework/Text/OutlineData.h"
#include "UIFramework/Text/QuadData.h"
#include "UIFramework/Text/ShadowData.h"

namespace Brannock::UI {

// The record of one display character: its glyph, its run's style and, after layout, where it
// sits. Style records are shared with the style data or the text; copies share them too.
struct TextInfo {
    Engine::CharacterInfo glyphInfo;
    std::shared_ptr<const ColorData> colorData;
    // Wins over colorData when set.
    std::shared_ptr<const GradientData> gradientData;
    // The inline image or emoji drawn here instead of a glyph.
    std::shared_ptr<const QuadData> quadData;
    std::shared_ptr<const ShadowData> shadowData;
    std::shared_ptr<const OutlineData> outlineData;
    // The character's origin on the baseline, in text units.
    glm::vec3 position{0, 0, 0};
    // The glyph pixel size of the text when it was parsed.
    int quality = 0;
    // The character's size in text units (1 = the base size at scale 1).
    float fontSize = 1;
    // The size after shrink-to-fit, set by layout.
    std::optional<float> scaledSize;

    float Size() const { return scaledSize ? *scaledSize : fontSize; }
    void SetSize(float size) { scaledSize = size; }

    // A glyph-pixel point of this character in text units; the origin for a record without a glyph.
    glm::vec3 RelativePosition(const glm::vec3& pixels) const;
    // A point in units of the character size.
    glm::vec3 RelativePositionQuad(const glm::vec3& units) const { return position + units * Size(); }
    glm::vec3 TopLeftVert() const;
    glm::vec3 TopRightVert() const;
    glm::vec3 BottomRightVert() const;
    glm::vec3 BottomLeftVert() const;

    // The horizontal room the character takes, with spacing in glyph pixels: an image its box and
    // advance; the first and last character of a line half of the side bearings. A character
    // measured at pixel size 0 (no glyph was found for it) takes no room.
    float Advance(float spacing, int pixelSize, bool isLast, bool isFirst) const;
};

}  // namespace Brannock::UI
