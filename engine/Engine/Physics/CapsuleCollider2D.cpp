/*
 * Places a 2D capsule in the world and answers point and box queries on it. Both queries rebuild
 * it through Build from the current WorldFrame, so nothing is cached and a changed size or
 * transform shows in the next call. The capsule is held as a core segment and a radius, which
 * reduces each query to arithmetic on the two ends.
 */
#include "Engine/Physics/CapsuleCollider2D.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "Engine/Scene/TemplateReader.h"

namespace Engine {
namespace {
struct WorldCapsule {
    glm::vec2 a;  // ends of the core segment
    glm::vec2 b;
    float radius;
};

// A zero-length axis gives a zero vector instead of a division by zero; the segment then shrinks
// to the centre.
glm::vec2 Unit(const glm::vec2& v, float length) { return length > 0 ? v / length : glm::vec2(0); }

WorldCapsule Build(const glm::vec2& centre, const glm::vec2& axisX, const glm::vec2& axisY, const glm::vec2& size,
                   CapsuleDirection2D direction) {
    const float sx = glm::length(axisX);
    const float sy = glm::length(axisY);
    const glm::vec2 ux = Unit(axisX, sx);
    const glm::vec2 uy = Unit(axisY, sy);
    const float w = std::abs(size.x) * sx;
    const float h = std::abs(size.y) * sy;
    const bool vertical = direction == CapsuleDirection2D::Vertical;
    const float radius = (vertical ? w : h) * 0.5f;
    // Clamped so that the ends never swap. Size (0.5, 1), vertical at scale 1, gives radius 0.25
    // and half 0.25; size (2, 1) gives radius 1 and half 0, a circle.
    const float half = std::max(0.0f, (vertical ? h : w) * 0.5f - radius);
    const glm::vec2 along = vertical ? uy : ux;
    return WorldCapsule{centre - along * half, centre + along * half, radius};
}
}  // namespace

CapsuleCollider2D::~CapsuleCollider2D() = default;

bool CapsuleCollider2D::OverlapPoint(const glm::vec2& point) const {
    const Frame f = WorldFrame();
    const WorldCapsule c = Build(f.centre, f.axisX, f.axisY, _size, _direction);
    const glm::vec2 ab = c.b - c.a;
    const float len2 = glm::dot(ab, ab);
    // Equal ends make len2 zero; t then stays 0 rather than NaN.
    const float t = len2 > 0 ? std::clamp(glm::dot(point - c.a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    const glm::vec2 d = point - (c.a + ab * t);
    return glm::dot(d, d) <= c.radius * c.radius;
}

Engine::Bounds CapsuleCollider2D::Bounds() const {
    const Frame f = WorldFrame();
    const WorldCapsule c = Build(f.centre, f.axisX, f.axisY, _size, _direction);
    const glm::vec2 lo = glm::min(c.a, c.b) - glm::vec2(c.radius);
    const glm::vec2 hi = glm::max(c.a, c.b) + glm::vec2(c.radius);
    return Engine::Bounds::FromMinMax(glm::vec3(lo, Depth()), glm::vec3(hi, Depth()));
}

void CapsuleCollider2D::ReadFields(const nlohmann::json& fields, TemplateReader& reader) {
    Collider2D::ReadFields(fields, reader);
    reader.Read(fields, "size", _size);
    int direction = static_cast<int>(_direction);
    if (reader.Read(fields, "direction", direction)) {
        // Checked as an int before the cast; a rejected number leaves _direction as it was.
        if (direction == 0 || direction == 1) {
            _direction = static_cast<CapsuleDirection2D>(direction);
        } else {
            reader.LogError("direction must be 0 (vertical) or 1 (horizontal)");
        }
    }
}

}  // namespace Engine
