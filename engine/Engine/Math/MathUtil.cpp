/*
 * Builds rotations from angles, axes and directions, and turns them back into Euler angles. Euler
 * and ToEuler share one rotation order, so a change to one must be matched in the other. Vectors
 * too short to give a direction yield the identity instead of a division by zero.
 */
#include "Engine/Math/MathUtil.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

namespace Engine {
namespace {
float Wrap360(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    // fmod keeps the sign, so -90 becomes 270. Adding 360 to a tiny negative angle can round to
    // exactly 360, which the next check turns into 0.
    if (a < 0) a += 360.0f;
    if (a >= 360.0f) a -= 360.0f;
    return a;
}
}  // namespace

glm::quat MathUtil::Euler(const glm::vec3& degrees) {
    glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 MathUtil::ToEuler(const glm::quat& q) {
    // R = Ry * Rx * Rz; m[c][r] is row r, column c.
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // Rounding can push the entry slightly past 1, where asin would return NaN.
    float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx);
    float y;
    float z;
    if (std::abs(sx) < 0.99999f) {
        // Both entries carry the same factor cos(x), which isn't negative here, so it cancels in
        // atan2.
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: Y and Z turn about the same axis, so Z takes none.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

glm::quat MathUtil::AngleAxis(float degrees, const glm::vec3& axis) {
    float len = glm::length(axis);
    if (len < 1e-12f) return glm::quat(1, 0, 0, 0);
    return glm::angleAxis(glm::radians(degrees), axis / len);
}

glm::quat MathUtil::FromToRotation(const glm::vec3& from, const glm::vec3& to) {
    float lf = glm::length(from);
    float lt = glm::length(to);
    if (lf < 1e-12f || lt < 1e-12f) return glm::quat(1, 0, 0, 0);
    return glm::rotation(from / lf, to / lt);
}

glm::quat MathUtil::LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    float len = glm::length(forward);
    if (len < 1e-12f) return glm::quat(1, 0, 0, 0);
    glm::vec3 f = forward / len;
    glm::vec3 r = glm::cross(up, f);
    float rl = glm::length(r);
    // Up is parallel to forward, or nearly zero, and gives no sideways axis; the shortest turn
    // from +Z is used instead.
    if (rl < 1e-6f) return FromToRotation(glm::vec3(0, 0, 1), f);
    r /= rl;
    glm::vec3 u = glm::cross(f, r);
    // The columns are the images of X, Y and Z. Forward (1, 0, 0) with up Y gives right (0, 0,
    // -1), a 90 degree turn about Y.
    return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

glm::quat MathUtil::Lerp(const glm::quat& a, const glm::quat& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // b and -b are the same rotation; the sign nearer to a avoids the long way round.
    const glm::quat to = glm::dot(a, b) < 0 ? -b : b;
    return glm::normalize(glm::quat(a.w + (to.w - a.w) * t, a.x + (to.x - a.x) * t, a.y + (to.y - a.y) * t,
                                    a.z + (to.z - a.z) * t));
}

float MathUtil::Angle(const glm::quat& a, const glm::quat& b) {
    // The dot product is the cosine of half the angle, hence the doubling below. abs treats q and
    // -q as equal, and min keeps acos in its domain.
    float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return glm::degrees(2.0f * std::acos(d));
}

}  // namespace Engine
