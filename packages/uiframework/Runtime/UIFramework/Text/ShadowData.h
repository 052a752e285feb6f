#pragma once

#include <glm/vec2.hpp>

#include "Engine/Math/Color.h"

namespace Brannock::UI {

// A drop shadow: one offset copy of the glyphs, in text units before shrinking.
struct ShadowData {
    Engine::Color color{0, 0, 0, 1};
    glm::vec2 offset{0.04f, -0.04f};
};

}  // namespace Brannock::UI
