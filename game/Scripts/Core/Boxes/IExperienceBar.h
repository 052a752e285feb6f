#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

namespace Geartide {

// The top bar's experience counter as an upgrade reward flies into it. Without one registered the
// reward is credited and nothing flies.
class IExperienceBar {
public:
    virtual ~IExperienceBar() = default;
    // Particles from a screen position on a UI layer into the counter, which then catches up.
    virtual void ApplyWithEffects(const glm::vec3& startPosition, int32_t layer, int32_t particlesCount,
                                  bool isRandomPosition) = 0;
};

}  // namespace Geartide
