#pragma once

#include <glm/vec2.hpp>

namespace Engine {

class Collider2D;

// Where a ray met a 2D collider's plane inside its shape.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    glm::vec2 point{0, 0};
    // Along the ray from its origin, in world units.
    float distance = 0;
};

}  // namespace Engine
