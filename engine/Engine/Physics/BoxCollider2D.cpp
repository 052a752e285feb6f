/*
 * Tests points against, and bounds, a rectangle placed by the world frame of its base class. The
 * frame's axes carry scale, so sizes stay in local units.
 */
#include "Engine/Physics/BoxCollider2D.h"

#include <cmath>

#include <glm/common.hpp>
#include <nlohmann/json.hpp>

#include "Engine/Scene/TemplateReader.h"

namespace Engine {

BoxCollider2D::~BoxCollider2D() = default;

bool BoxCollider2D::OverlapPoint(const glm::vec2& point) const {
    const Frame f = WorldFrame();
    // The point in the box's own axes: solve point − centre = u·axisX + v·axisY.
    const glm::vec2 d = point - f.centre;
    // Cramer's rule, which also holds for skewed axes. The edges count as inside: with a size of
    // (2, 1), u may run from -1 to 1 and v from -0.5 to 0.5.
    const float det = f.axisX.x * f.axisY.y - f.axisY.x * f.axisX.y;
    if (det == 0) return false;  // flattened by a zero scale
    const float u = (d.x * f.axisY.y - f.axisY.x * d.y) / det;
    const float v = (f.axisX.x * d.y - d.x * f.axisX.y) / det;
    return std::abs(u) <= std::abs(_size.x) * 0.5f && std::abs(v) <= std::abs(_size.y) * 0.5f;
}

Engine::Bounds BoxCollider2D::Bounds() const {
    const Frame f = WorldFrame();
    const glm::vec2 half = glm::abs(f.axisX) * std::abs(_size.x) * 0.5f + glm::abs(f.axisY) * std::abs(_size.y) * 0.5f;
    return Engine::Bounds(glm::vec3(f.centre, Depth()), glm::vec3(half * 2.0f, 0));
}

void BoxCollider2D::ReadFields(const nlohmann::json& fields, TemplateReader& reader) {
    Collider2D::ReadFields(fields, reader);
    reader.Read(fields, "size", _size);
}

}  // namespace Engine
