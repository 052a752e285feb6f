/*
 * Axis-aligned box helpers: an overlap test in the xy plane and a growing union that leaves its
 * inputs unchanged.
 */
#include "Scripts/Extensions/BoundsExtensions.h"

namespace Geartide {

bool BoundsExtensions::Intersects2D(const Engine::Bounds& box, const Engine::Bounds& other) {
    const glm::vec3 min = box.Min();
    const glm::vec3 max = box.Max();
    const glm::vec3 otherMin = other.Min();
    const glm::vec3 otherMax = other.Max();
    return min.x <= otherMax.x && min.y <= otherMax.y && max.x >= otherMin.x && max.y >= otherMin.y;
}

Engine::Bounds BoundsExtensions::Encapsulate(const Engine::Bounds& box, const std::vector<Engine::Bounds>& others) {
    Engine::Bounds grown = box;
    for (const auto& other : others) {
        // The two extreme corners are enough to cover the whole other box; an empty list returns
        // box as it came.
        grown.Encapsulate(other.Min());
        grown.Encapsulate(other.Max());
    }
    return grown;
}

}  // namespace Geartide
