/*
 * Resizes a box in x and y by separate amounts per side.
 */
#include "EngineExtensions/Screen/BoundsExtensions.h"

namespace Brannock {

Engine::Bounds BoundsExtensions::WithOffset(const Engine::Bounds& box, const Offset& offset) {
    glm::vec3 min = box.Min();
    glm::vec3 max = box.Max();
    // Left 2 and Right 3 turn x 0..10 into -2..13, which also shifts the centre.
    min.x -= offset.Left();
    max.x += offset.Right();
    min.y -= offset.Bottom();
    max.y += offset.Top();
    return Engine::Bounds::FromMinMax(min, max);
}

}  // namespace Brannock
