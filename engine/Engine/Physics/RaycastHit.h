#pragma once

#include <glm/vec3.hpp>

namespace Engine {

class Collider;

// Where a ray entered a 3D collider.
struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0, 0, 0};
    // The surface normal at the point, unit length.
    glm::vec3 normal{0, 0, 0};
    // Along the ray from its origin, in world units.
    float distance = 0;
};

}  // namespace Engine
