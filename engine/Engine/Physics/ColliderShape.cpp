#include "Engine/Physics/ColliderShape.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/geometric.hpp>

namespace Engine {
namespace {

float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }

// Squared distance between the segments p1-q1 and p2-q2 (the closest points of both).
float SegmentSegmentDistance2(const glm::vec3& p1, const glm::vec3& q1, const glm::vec3& p2, const glm::vec3& q2) {
    const glm::vec3 d1 = q1 - p1;
    const glm::vec3 d2 = q2 - p2;
    const glm::vec3 r = p1 - p2;
    const float a = glm::dot(d1, d1);
    const float e = glm::dot(d2, d2);
    const float f = glm::dot(d2, r);
    float s = 0;
    float t = 0;
    if (a <= 1e-12f && e <= 1e-12f) {
        // both points
    } else if (a <= 1e-12f) {
        t = Clamp01(f / e);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= 1e-12f) {
            s = Clamp01(-c / a);
        } else {
            const float b = glm::dot(d1, d2);
            const float denom = a * e - b * b;
            s = denom > 1e-12f ? Clamp01((b * f - c * e) / denom) : 0.0f;
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = Clamp01(-c / a);
            } else if (t > 1) {
                t = 1;
                s = Clamp01((b - c) / a);
            }
        }
    }
    const glm::vec3 diff = (p1 + d1 * s) - (p2 + d2 * t);
    return glm::dot(diff, diff);
}

bool CapsuleBox(const ColliderShape& capsule, const ColliderShape& box) {
    const float r2 = capsule.radius * capsule.radius;
    const glm::vec3 ab = capsule.b - capsule.a;
    // The segment in the box's frame, so that its distance at t is three clamps, not three dots.
    const glm::vec3 from = capsule.a - box.centre;
    glm::vec3 start, along;
    for (int i = 0; i < 3; ++i) {
        start[i] = glm::dot(from, box.axes[i]);
        along[i] = glm::dot(ab, box.axes[i]);
    }
    auto distance2 = [&](float t) {
        float sum = 0;
        for (int i = 0; i < 3; ++i) {
            const float out = std::abs(start[i] + along[i] * t) - box.half[i];
            if (out > 0) sum += out * out;
        }
        return sum;
    };
    const float length2 = glm::dot(ab, ab);
    // An end inside the box: the search below would close in on it, ending a few millionths of
    // the segment away, still inside the radius.
    if ((distance2(0) == 0 || distance2(1) == 0) && r2 >= 1e-10f * length2) return true;
    // The distance to a convex set is convex along the segment: a ternary search finds its least.
    float lo = 0;
    float hi = 1;
    if (length2 > 0) {
        for (int i = 0; i < 40 && hi - lo > 1e-5f; ++i) {
            const float m1 = lo + (hi - lo) / 3;
            const float m2 = hi - (hi - lo) / 3;
            if (distance2(m1) <= distance2(m2)) {
                hi = m2;
            } else {
                lo = m1;
            }
        }
    }
    return distance2((lo + hi) * 0.5f) <= r2;
}

// Separating axes of two oriented boxes: their 6 face normals and the 9 cross products of edges.
bool BoxBox(const ColliderShape& s, const ColliderShape& t) {
    const glm::vec3 d = t.centre - s.centre;
    auto separated = [&](const glm::vec3& axis) {
        const float len2 = glm::dot(axis, axis);
        if (len2 < 1e-10f) return false;  // parallel edges: covered by the face axes
        float rs = 0;
        float rt = 0;
        for (int i = 0; i < 3; ++i) {
            rs += s.half[i] * std::abs(glm::dot(s.axes[i], axis));
            rt += t.half[i] * std::abs(glm::dot(t.axes[i], axis));
        }
        return std::abs(glm::dot(d, axis)) > rs + rt;
    };
    for (int i = 0; i < 3; ++i) {
        if (separated(s.axes[i]) || separated(t.axes[i])) return false;
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (separated(glm::cross(s.axes[i], t.axes[j]))) return false;
        }
    }
    return true;
}

}  // namespace

ColliderShape ColliderShape::Capsule(const glm::vec3& a, const glm::vec3& b, float radius) {
    ColliderShape s;
    s.kind = Kind::Capsule;
    s.a = a;
    s.b = b;
    s.radius = radius;
    return s;
}

ColliderShape ColliderShape::Box(const glm::vec3& centre, const glm::vec3 (&axes)[3], const glm::vec3& half) {
    ColliderShape s;
    s.kind = Kind::Box;
    s.centre = centre;
    for (int i = 0; i < 3; ++i) s.axes[i] = axes[i];
    s.half = half;
    return s;
}

bool ColliderShape::Overlap(const ColliderShape& s, const ColliderShape& t) {
    if (s.kind == Kind::Capsule && t.kind == Kind::Capsule) {
        const float r = s.radius + t.radius;
        return SegmentSegmentDistance2(s.a, s.b, t.a, t.b) <= r * r;
    }
    if (s.kind == Kind::Box && t.kind == Kind::Box) return BoxBox(s, t);
    return s.kind == Kind::Capsule ? CapsuleBox(s, t) : CapsuleBox(t, s);
}

}  // namespace Engine
