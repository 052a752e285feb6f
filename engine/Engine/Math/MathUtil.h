#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Engine {

// Rotation conventions of the engine the game came from (Y up, left-handed, forward +Z):
// Euler angles in degrees, applied Z, then X, then Y about the fixed axes.
struct MathUtil {
    // Equal within a millionth of the larger magnitude, or within 8 of the smallest denormal near
    // zero: the engine's float comparison that settings writes and steps use to skip no-op changes.
    static bool Approximately(float a, float b) {
        return std::fabs(b - a) <
               std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8);
    }

    static glm::quat Euler(const glm::vec3& degrees);
    static glm::quat Euler(float x, float y, float z) { return Euler(glm::vec3(x, y, z)); }
    // Each angle in [0, 360).
    static glm::vec3 ToEuler(const glm::quat& q);
    // A rotation whose forward (+Z) is the direction and whose up is as close to up as it can be.
    static glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0, 1, 0));
    static glm::quat AngleAxis(float degrees, const glm::vec3& axis);
    static glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to);
    // Component-wise interpolation along the shorter way, normalised; t clamped to 0..1.
    static glm::quat Lerp(const glm::quat& a, const glm::quat& b, float t);
    // Angle between two rotations in degrees.
    static float Angle(const glm::quat& a, const glm::quat& b);
};

}  // namespace Engine
