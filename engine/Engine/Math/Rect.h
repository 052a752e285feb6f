#pragma once

#include <glm/vec2.hpp>

namespace Engine {

// An axis-aligned rectangle on the screen or in a plane: x, y is its minimum corner (bottom-left
// with y up), width and height its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    constexpr Rect(const glm::vec2& position, const glm::vec2& size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return Rect(xmin, ymin, xmax - xmin, ymax - ymin);
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr glm::vec2 position() const { return {x, y}; }
    constexpr glm::vec2 size() const { return {width, height}; }
    constexpr glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr glm::vec2 min() const { return {xMin(), yMin()}; }
    constexpr glm::vec2 max() const { return {xMax(), yMax()}; }

    // Minimum edges inside, maximum edges outside.
    constexpr bool Contains(const glm::vec2& p) const {
        return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
    }

    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace Engine
