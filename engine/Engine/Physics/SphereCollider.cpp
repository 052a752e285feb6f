/*
 * Answers ray, bounds and overlap queries for a sphere. Each one works out the world centre and
 * radius afresh from the transform, so moving or scaling the object needs no update here.
 */
#include "Engine/Physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

SphereCollider::~SphereCollider() = default;

glm::vec3 SphereCollider::WorldCenter() const { return GetTransform()->TransformPoint(_center); }

float SphereCollider::WorldRadius() const {
    const glm::vec3 s = glm::abs(GetTransform()->LossyScale());
    // Absolute values keep a mirrored object's radius positive: radius 0.5 under scale (1, -3, 2)
    // gives 1.5.
    return std::abs(_radius) * std::max({s.x, s.y, s.z});
}

bool SphereCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const glm::vec3 c = WorldCenter();
    const float r = WorldRadius();
    const glm::vec3 oc = ray.origin - c;
    const float b = glm::dot(oc, ray.direction);
    // The quadratic leaves out the direction's squared length, so the ray direction must be of
    // unit length.
    const float cc = glm::dot(oc, oc) - r * r;
    if (cc <= 0) return false;  // starts inside
    const float disc = b * b - cc;
    if (disc < 0) return false;
    // The nearer root: from 5 units away, straight at a sphere of radius 1, b is -5, cc 24, disc 1
    // and t 4.
    const float t = -b - std::sqrt(disc);
    if (t < 0 || t > maxDistance) return false;
    hit.collider = const_cast<SphereCollider*>(this);
    hit.distance = t;
    hit.point = ray.GetPoint(t);
    hit.normal = glm::normalize(hit.point - c);
    return true;
}

Engine::Bounds SphereCollider::Bounds() const {
    const float r = WorldRadius();
    return Engine::Bounds(WorldCenter(), glm::vec3(2 * r));
}

ColliderShape SphereCollider::WorldShape() const {
    const glm::vec3 c = WorldCenter();
    // A capsule whose two ends coincide is a sphere.
    return ColliderShape::Capsule(c, c, WorldRadius());
}

void SphereCollider::ReadFields(const nlohmann::json& fields, TemplateReader& reader) {
    Collider::ReadFields(fields, reader);
    reader.Read(fields, "center", _center);
    reader.Read(fields, "radius", _radius);
}

}  // namespace Engine
