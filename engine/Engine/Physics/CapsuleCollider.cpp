/*
 * Treats a capsule as a world-space segment with a radius. WorldSegment derives both from the
 * transform and the local fields, and the ray, bounds and shape queries start from its result, so
 * scaling rules belong there. The direction picks the local axis, 0 to 2, and indexes matrix
 * columns, which is why both the setter and the template reader check its range.
 */
#include "Engine/Physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <nlohmann/json.hpp>

#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"

namespace Engine {
namespace {
// Entry of the ray into a sphere; the ray starts outside it.
bool EnterSphere(const Ray& ray, const glm::vec3& c, float r, float& t) {
    // Solves the quadratic for a unit direction and takes the smaller root. From 5 units away,
    // straight at a sphere of radius 1: b = -5, cc = 24, disc = 1, so t = 4. A negative t means
    // the sphere lies behind.
    const glm::vec3 oc = ray.origin - c;
    const float b = glm::dot(oc, ray.direction);
    const float cc = glm::dot(oc, oc) - r * r;
    const float disc = b * b - cc;
    if (disc < 0) return false;
    t = -b - std::sqrt(disc);
    return t >= 0;
}

glm::vec3 ClosestOnSegment(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    // The clamp keeps the point between the ends; a segment of no length yields a.
    const float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return a + ab * t;
}
}  // namespace

CapsuleCollider::~CapsuleCollider() = default;

void CapsuleCollider::SetDirection(int direction) {
    if (direction < 0 || direction > 2)
        throw std::out_of_range("A capsule's direction is 0, 1 or 2, not " + std::to_string(direction) + ".");
    _direction = direction;
    ShapeChanged();
}

// The radius follows the larger scale of the two cross axes, and height includes the caps.
// Unscaled, height 2 and radius 0.5 give ends 0.5 either side of the centre; a height below twice
// the radius gives a = b, a sphere.
void CapsuleCollider::WorldSegment(glm::vec3& a, glm::vec3& b, float& radius) const {
    const glm::mat4 m = GetTransform()->LocalToWorldMatrix();
    const glm::vec3 centre = glm::vec3(m * glm::vec4(_center, 1));
    float across = 0;
    for (int i = 0; i < 3; ++i) {
        if (i != _direction) across = std::max(across, glm::length(glm::vec3(m[i])));
    }
    const glm::vec3 axis = glm::vec3(m[_direction]);
    const float alongScale = glm::length(axis);
    radius = std::abs(_radius) * across;
    const float half = std::max(0.0f, std::abs(_height) * alongScale * 0.5f - radius);
    const glm::vec3 unit = alongScale > 0 ? axis / alongScale : glm::vec3(0);
    a = centre - unit * half;
    b = centre + unit * half;
}

bool CapsuleCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    glm::vec3 a, b;
    float r = 0;
    WorldSegment(a, b, r);
    const glm::vec3 o = ray.origin;
    const glm::vec3 d = ray.direction;
    {
        const glm::vec3 q = o - ClosestOnSegment(o, a, b);
        // EnterSphere relies on this check, as it expects an origin outside the sphere.
        if (glm::dot(q, q) <= r * r) return false;  // starts inside
    }
    // The capsule is the union of two end spheres and the cylinder between them: the ray enters
    // it at the first entry into any of the three.
    float best = std::numeric_limits<float>::infinity();
    float t = 0;
    if (EnterSphere(ray, a, r, t)) best = std::min(best, t);
    if (EnterSphere(ray, b, r, t)) best = std::min(best, t);
    const glm::vec3 ba = b - a;
    const glm::vec3 oa = o - a;
    const float baba = glm::dot(ba, ba);
    const float bard = glm::dot(ba, d);
    const float baoa = glm::dot(ba, oa);
    // Zero when the ray runs parallel to the axis; it can then only enter through a cap, so the
    // cylinder is skipped.
    const float qa = baba - bard * bard;
    if (baba > 0 && qa > 0) {
        const float qb = baba * glm::dot(d, oa) - baoa * bard;
        const float qc = baba * glm::dot(oa, oa) - baoa * baoa - r * r * baba;
        const float h = qb * qb - qa * qc;
        if (h >= 0) {
            t = (-qb - std::sqrt(h)) / qa;
            // The hit's position along the axis, scaled by the segment's length: 0 at a and baba
            // at b. Hits beyond either end lie on the endless cylinder, not on the capsule.
            const float y = baoa + t * bard;
            if (t >= 0 && y > 0 && y < baba) best = std::min(best, t);
        }
    }
    if (!(best <= maxDistance)) return false;
    hit.collider = const_cast<CapsuleCollider*>(this);
    hit.distance = best;
    hit.point = ray.GetPoint(best);
    // The direction from the nearest axis point is the normal for both caps and side; with a zero
    // radius it vanishes, and the reversed ray stands in.
    const glm::vec3 n = hit.point - ClosestOnSegment(hit.point, a, b);
    hit.normal = glm::length(n) > 0 ? glm::normalize(n) : -d;
    return true;
}

Engine::Bounds CapsuleCollider::Bounds() const {
    glm::vec3 a, b;
    float r = 0;
    WorldSegment(a, b, r);
    // Boxes around the two end spheres also enclose the cylinder between them.
    return Engine::Bounds::FromMinMax(glm::min(a, b) - glm::vec3(r), glm::max(a, b) + glm::vec3(r));
}

ColliderShape CapsuleCollider::WorldShape() const {
    glm::vec3 a, b;
    float r = 0;
    WorldSegment(a, b, r);
    return ColliderShape::Capsule(a, b, r);
}

void CapsuleCollider::ReadFields(const nlohmann::json& fields, TemplateReader& reader) {
    Collider::ReadFields(fields, reader);
    reader.Read(fields, "center", _center);
    reader.Read(fields, "radius", _radius);
    reader.Read(fields, "height", _height);
    // Read into a local first, so that an out-of-range value is logged and the current direction
    // stays.
    int direction = _direction;
    if (reader.Read(fields, "direction", direction)) {
        if (direction >= 0 && direction <= 2) {
            _direction = direction;
        } else {
            reader.LogError("direction must be 0, 1 or 2");
        }
    }
}

}  // namespace Engine
