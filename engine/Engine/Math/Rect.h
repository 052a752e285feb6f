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

    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr glm::vec2 Position() const { return {x, y}; }
    constexpr glm::vec2 Size() const { return {width, height}; }
    constexpr glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr glm::vec2 Min() const { return {XMin(), YMin()}; }
    constexpr glm::vec2 Max() const { return {XMax(), YMax()}; }

    // Minimum edges inside, maximum edges outside.
    constexpr bool Contains(const glm::vec2& p) const {
        return p.x >= XMin() && p.x < XMax() && p.y >= YMin() && p.y < YMax();
    }

    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace Engine
