#pragma once

#include <glm/vec3.hpp>

namespace Engine {

// A collider's shape in the world, as the overlap tests take it: a capsule (a sphere is one with
// equal ends) or an oriented box.
struct ColliderShape {
    enum class Kind { Capsule, Box };

    Kind kind = Kind::Capsule;
    // Capsule: the ends of its core segment and its radius.
    glm::vec3 a{0, 0, 0};
    glm::vec3 b{0, 0, 0};
    float radius = 0;
    // Box: its centre, unit axes and half sizes along them.
    glm::vec3 centre{0, 0, 0};
    glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    glm::vec3 half{0, 0, 0};

    static ColliderShape Capsule(const glm::vec3& a, const glm::vec3& b, float radius);
    static ColliderShape Box(const glm::vec3& centre, const glm::vec3 (&axes)[3], const glm::vec3& half);

    // Whether the shapes share a point; touching counts.
    static bool Overlap(const ColliderShape& s, const ColliderShape& t);
};

}  // namespace Engine
