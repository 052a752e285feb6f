#pragma once

#include <cmath>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Geartide {

class Vector2Extensions {
public:
    Vector2Extensions() = delete;

    // The size fitted into the limit with its aspect kept: the longer side (width on a tie goes to
    // height) takes the limit's.
    static glm::vec2 LimitSize(glm::vec2 size, glm::vec2 limit) {
        if (size.x > size.y) return {limit.x, size.y * limit.x / size.x};
        return {size.x * limit.y / size.y, limit.y};
    }
};

class Vector3Extensions {
public:
    Vector3Extensions() = delete;

    // Degrees of the direction from current to target in the x-y plane.
    static float GetRotationPositionZ(glm::vec3 current, glm::vec3 target) {
        return std::atan2(target.y - current.y, target.x - current.x) * 57.29578f;
    }
};

}  // namespace Geartide
