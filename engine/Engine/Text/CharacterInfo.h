#pragma once

#include <glm/vec2.hpp>

#include "Engine/Text/FontStyle.h"

namespace Engine {

// One glyph of a dynamic font at a pixel size and style: its box relative to the pen position on
// the baseline (y up), its advance, all in whole pixels, and where it sits in the font's atlas.
struct CharacterInfo {
    int index = 0;  // the character (UTF-16 code unit)
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    int advance = 0;
    int glyphWidth = 0;
    glm::vec2 uvTopLeft{0, 0}, uvTopRight{0, 0}, uvBottomRight{0, 0}, uvBottomLeft{0, 0};
    int size = 0;  // the pixel size it was requested at; 0 for a record that never held a glyph
    FontStyle style = FontStyle::Normal;
};

}  // namespace Engine
