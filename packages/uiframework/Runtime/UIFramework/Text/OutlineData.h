#pragma once

#include <glm/vec3.hpp>

#include "Engine/Math/Color.h"

namespace Brannock::UI {

// An outline: copies of the glyphs at offset around them, all shifted by position (its z puts
// them behind the glyphs).
struct OutlineData {
    Engine::Color color{0, 0, 0, 1};
    float offset = 0.025f;
    glm::vec3 position{0, 0, 0.02f};
};

}  // namespace Brannock::UI
