/*
 * Tests points against a circle and boxes it, with the world radius worked out anew from the
 * current frame on each call.
 */
#include "Engine/Physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "Engine/Scene/TemplateReader.h"

namespace Engine {

CircleCollider2D::~CircleCollider2D() = default;

float CircleCollider2D::RadiusIn(const Frame& f) const {
    // One scale for both axes keeps the shape round: radius 0.5 with axes 2 and 3 long gives 1.5.
    // A negative radius counts as its absolute value.
    return std::abs(_radius) * std::max(glm::length(f.axisX), glm::length(f.axisY));
}

bool CircleCollider2D::OverlapPoint(const glm::vec2& point) const {
    const Frame f = WorldFrame();
    const float r = RadiusIn(f);
    const glm::vec2 d = point - f.centre;
    return glm::dot(d, d) <= r * r;
}

Engine::Bounds CircleCollider2D::Bounds() const {
    const Frame f = WorldFrame();
    const float r = RadiusIn(f);
    return Engine::Bounds(glm::vec3(f.centre, Depth()), glm::vec3(2 * r, 2 * r, 0));
}

void CircleCollider2D::ReadFields(const nlohmann::json& fields, TemplateReader& reader) {
    Collider2D::ReadFields(fields, reader);
    reader.Read(fields, "radius", _radius);
}

}  // namespace Engine
