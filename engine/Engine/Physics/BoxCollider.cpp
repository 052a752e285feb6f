/*
 * Answers ray, bounds and shape queries for a box that is stored in local units. Each query reads
 * the transform's current matrix, so nothing has to be refreshed when the object moves. Raycast
 * brings the ray into local space, while the other two bring the box out to world space.
 */
#include "Engine/Physics/BoxCollider.h"

#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>
#include <nlohmann/json.hpp>

#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

BoxCollider::~BoxCollider() = default;

// Clips the ray against the three pairs of faces, keeping the latest entry and earliest exit. For
// a unit box at the origin, a ray from (0, 0, -5) along +z enters at 4.5, leaves at 5.5 and gets
// the normal (0, 0, -1). On a miss hit is left untouched.
bool BoxCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const glm::mat4 m = GetTransform()->LocalToWorldMatrix();
    if (glm::determinant(m) == 0) return false;  // flattened by a zero scale
    const glm::mat4 inv = glm::inverse(m);
    // The same parameter t walks the ray in world and in local units.
    const glm::vec3 origin = glm::vec3(inv * glm::vec4(ray.origin, 1));
    const glm::vec3 dir = glm::vec3(inv * glm::vec4(ray.direction, 0));
    const glm::vec3 half = glm::abs(_size) * 0.5f;
    const glm::vec3 lo = _center - half;
    const glm::vec3 hi = _center + half;
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int axis = -1;
    float side = 0;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these faces never crosses them, and dividing by zero is avoided.
        if (dir[i] == 0) {
            if (origin[i] < lo[i] || origin[i] > hi[i]) return false;
            continue;
        }
        float t1 = (lo[i] - origin[i]) / dir[i];
        float t2 = (hi[i] - origin[i]) / dir[i];
        float s = -1;  // entering through the low face
        if (t1 > t2) {
            std::swap(t1, t2);
            s = 1;
        }
        if (t1 > enter) {
            enter = t1;
            axis = i;
            side = s;
        }
        exit = std::min(exit, t2);
        if (enter > exit) return false;
    }
    // A negative entry means the ray starts inside the box or has it behind; neither counts as a
    // hit.
    if (axis < 0 || enter < 0 || enter > maxDistance) return false;
    glm::vec3 n(0);
    n[axis] = side;
    hit.collider = const_cast<BoxCollider*>(this);
    hit.distance = enter;
    hit.point = ray.GetPoint(enter);
    // The inverse transpose keeps the normal perpendicular to the face under uneven scale.
    hit.normal = glm::normalize(glm::transpose(glm::mat3(inv)) * n);
    return true;
}

Engine::Bounds BoxCollider::Bounds() const {
    const glm::mat4 m = GetTransform()->LocalToWorldMatrix();
    const glm::vec3 half = glm::abs(_size) * 0.5f;
    const glm::vec3 centre = glm::vec3(m * glm::vec4(_center, 1));
    // Summing the absolute axis columns gives the smallest world-aligned box around the rotated
    // one.
    const glm::vec3 extent =
        glm::abs(glm::vec3(m[0])) * half.x + glm::abs(glm::vec3(m[1])) * half.y + glm::abs(glm::vec3(m[2])) * half.z;
    return Engine::Bounds(centre, extent * 2.0f);
}

ColliderShape BoxCollider::WorldShape() const {
    const glm::mat4& m = GetTransform()->LocalToWorldMatrix();
    glm::vec3 axes[3];
    glm::vec3 half;
    for (int i = 0; i < 3; ++i) {
        const glm::vec3 column(m[i]);
        const float scale = glm::length(column);
        // An axis scaled to zero gets a zero vector instead of a division by zero.
        axes[i] = scale > 0 ? column / scale : glm::vec3(0);
        half[i] = std::abs(_size[i]) * 0.5f * scale;
    }
    return ColliderShape::Box(glm::vec3(m * glm::vec4(_center, 1)), axes, half);
}

void BoxCollider::ReadFields(const nlohmann::json& fields, TemplateReader& reader) {
    Collider::ReadFields(fields, reader);
    reader.Read(fields, "center", _center);
    reader.Read(fields, "size", _size);
}

}  // namespace Engine
