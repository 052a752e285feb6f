/*
 * Converts glyph metrics in pixels to text units, giving layout the advances and mesh building the
 * quad corners.
 */
#include "UIFramework/Text/TextInfo.h"

namespace Brannock::UI {

glm::vec3 TextInfo::RelativePosition(const glm::vec3& pixels) const {
    if (glyphInfo.size == 0) return {0, 0, 0};
    // Pixels scale by character size over glyph size: at size 1 with a 32-pixel glyph, 16 pixels
    // become 0.5.
    return position + pixels * (Size() / static_cast<float>(glyphInfo.size));
}

glm::vec3 TextInfo::TopLeftVert() const {
    return RelativePosition({static_cast<float>(glyphInfo.minX), static_cast<float>(glyphInfo.maxY), 0});
}

glm::vec3 TextInfo::TopRightVert() const {
    // Layout measures a line's right edge at this corner, so an image has to answer here too.
    if (quadData) return position + quadData->TopRightVert() * Size();
    return RelativePosition({static_cast<float>(glyphInfo.maxX), static_cast<float>(glyphInfo.maxY), 0});
}

glm::vec3 TextInfo::BottomRightVert() const {
    return RelativePosition({static_cast<float>(glyphInfo.maxX), static_cast<float>(glyphInfo.minY), 0});
}

glm::vec3 TextInfo::BottomLeftVert() const {
    return RelativePosition({static_cast<float>(glyphInfo.minX), static_cast<float>(glyphInfo.minY), 0});
}

float TextInfo::Advance(float spacing, int pixelSize, bool isLast, bool isFirst) const {
    if (quadData) return quadData->Width() * Size();
    if (pixelSize == 0) return 0;
    const int width = glyphInfo.glyphWidth;
    // The bearings are halved in whole pixels, truncating toward zero.
    const int halfBearings = (glyphInfo.advance - width) / 2;
    const float scale = Size() / static_cast<float>(pixelSize);
    // With advance 21 and width 16 the half bearing is 2: a last character takes 18 plus spacing,
    // a first one 18, others 21 plus spacing. Last wins when both flags are set.
    if (isLast) return (static_cast<float>(width + halfBearings) + spacing) * scale;
    if (isFirst) return static_cast<float>(width + halfBearings) * scale;
    return (static_cast<float>(glyphInfo.advance) + spacing) * scale;
}

}  // namespace Brannock::UI
