#pragma once

namespace Brannock::UI {

class GraphicsObject;

class GraphicsObjectExtensions {
public:
    GraphicsObjectExtensions() = delete;

    // Sets the alpha byte to value × 255 truncated towards zero, value first clamped to 0..1 (not a
    // number counts as 0); the other channels stay. Written through Color, so the graphic rebuilds
    // when the colour changed.
    static void SetAlpha(GraphicsObject& graphic, float value);
};

}  // namespace Brannock::UI
