#pragma once

#include <vector>

#include "Engine/Math/Bounds.h"

namespace Geartide {

class BoundsExtensions {
public:
    BoundsExtensions() = delete;

    // The boxes overlap in x and y (touching counts); z is ignored.
    static bool Intersects2D(const Engine::Bounds& box, const Engine::Bounds& other);
    // A copy of box grown to contain every box of the list.
    static Engine::Bounds Encapsulate(const Engine::Bounds& box, const std::vector<Engine::Bounds>& others);
};

}  // namespace Geartide
