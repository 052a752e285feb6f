#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Brannock::UI {

// How emoji images sit in the line, in units of the character size.
struct EmojisData {
    glm::vec2 size{1, 1};
    glm::vec3 offset{0, 0, 0};
};

}  // namespace Brannock::UI
