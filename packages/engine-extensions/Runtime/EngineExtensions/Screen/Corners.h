#pragma once

#include <glm/vec3.hpp>

namespace Brannock {

// Four corner points of a rectangle.
struct Corners {
    glm::vec3 UpperLeft{0, 0, 0};
    glm::vec3 UpperRight{0, 0, 0};
    glm::vec3 BottomRight{0, 0, 0};
    glm::vec3 BottomLeft{0, 0, 0};

    // The midpoint of BottomLeft and UpperRight.
    glm::vec3 Center() const { return (BottomLeft + UpperRight) * 0.5f; }
};

}  // namespace Brannock
