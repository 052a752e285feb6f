#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>

namespace Brannock {

// Insets on the four sides of a rectangle or box.
class Offset {
public:
    constexpr Offset() = default;
    // All four sides.
    constexpr explicit Offset(float all) : _top(all), _right(all), _bottom(all), _left(all) {}
    // Left and right horizontal, top and bottom vertical.
    constexpr Offset(float horizontal, float vertical)
        : _top(vertical), _right(horizontal), _bottom(vertical), _left(horizontal) {}
    constexpr Offset(float top, float right, float bottom, float left)
        : _top(top), _right(right), _bottom(bottom), _left(left) {}

    static constexpr Offset Zero() { return Offset(); }

    constexpr float Top() const { return _top; }
    constexpr float Right() const { return _right; }
    constexpr float Bottom() const { return _bottom; }
    constexpr float Left() const { return _left; }
    void SetTop(float v) { _top = v; }
    void SetRight(float v) { _right = v; }
    void SetBottom(float v) { _bottom = v; }
    void SetLeft(float v) { _left = v; }

    constexpr float Vertical() const { return _top + _bottom; }
    constexpr float Horizontal() const { return _left + _right; }
    constexpr float CenterVertical() const { return (_top + _bottom) * 0.5f; }
    constexpr float CenterHorizontal() const { return (_left + _right) * 0.5f; }

    static Offset Scale(const Offset& offset, float factor);
    // Top and bottom by factor.y, left and right by factor.x.
    static Offset Scale(const Offset& offset, const glm::vec2& factor);

    // Side by side; two not-a-number values count as equal.
    bool operator==(const Offset& other) const;
    int32_t GetHashCode() const;
    // "Top: {0}, Right: {1}, Bottom: {2}, Left: {3}"
    std::string ToString() const;

private:
    float _top = 0;
    float _right = 0;
    float _bottom = 0;
    float _left = 0;
};

// Stored as {"_top", "_right", "_bottom", "_left"}.
void to_json(nlohmann::json& j, const Offset& offset);
void from_json(const nlohmann::json& j, Offset& offset);

}  // namespace Brannock

template <>
struct std::hash<Brannock::Offset> {
    std::size_t operator()(const Brannock::Offset& o) const noexcept {
        return static_cast<std::size_t>(static_cast<uint32_t>(o.GetHashCode()));
    }
};
