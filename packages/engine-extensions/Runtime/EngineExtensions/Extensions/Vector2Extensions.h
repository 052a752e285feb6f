#pragma once

#include <cmath>

#include <glm/vec2.hpp>

namespace Brannock {

// Copies of 2D float vectors with coordinates replaced or scaled; the input is never changed.
class Vector2Extensions {
public:
    Vector2Extensions() = delete;

    static void Deconstruct(const glm::vec2& v, float& x, float& y) {
        x = v.x;
        y = v.y;
    }
    static glm::vec2 SetX(glm::vec2 v, float x) { return {x, v.y}; }
    static glm::vec2 SetY(glm::vec2 v, float y) { return {v.x, y}; }
    static glm::vec2 Abs(glm::vec2 v) { return {std::fabs(v.x), std::fabs(v.y)}; }
    static glm::vec2 ScaleTo(glm::vec2 v, float factor) { return v * factor; }
    static glm::vec2 ScaleTo(glm::vec2 v, float x, float y) { return {v.x * x, v.y * y}; }
    static glm::vec2 ScaleTo(glm::vec2 v, const glm::vec2& factors) { return v * factors; }
    static glm::vec2 ScaleXTo(glm::vec2 v, float factor) { return {v.x * factor, v.y}; }
    static glm::vec2 ScaleYTo(glm::vec2 v, float factor) { return {v.x, v.y * factor}; }
    // Each coordinate to the nearest integer, exact halves to the even neighbour.
    static glm::ivec2 RoundToInt(glm::vec2 v) {
        return {static_cast<int>(std::nearbyint(v.x)), static_cast<int>(std::nearbyint(v.y))};
    }
};

}  // namespace Brannock
