#pragma once

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace Engine {

// A half-line: an origin and a unit direction.
struct Ray {
    glm::vec3 origin{0, 0, 0};
    glm::vec3 direction{0, 0, 1};

    Ray() = default;
    // The direction is normalised; a zero direction stays zero.
    Ray(const glm::vec3& origin, const glm::vec3& direction) : origin(origin), direction(Normalised(direction)) {}

    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }

private:
    static glm::vec3 Normalised(const glm::vec3& d) {
        float length = glm::length(d);
        return length > 0 ? d / length : glm::vec3(0);
    }
};

}  // namespace Engine
