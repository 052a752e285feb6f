#pragma once

#include "Engine/Math/Bounds.h"
#include "EngineExtensions/Screen/Offset.h"

namespace Brannock {

class BoundsExtensions {
public:
    BoundsExtensions() = delete;

    // The box with its left face moved out by Left, right by Right, bottom by Bottom and top by
    // Top (x and y only; z kept). Negative insets shrink it.
    static Engine::Bounds WithOffset(const Engine::Bounds& box, const Offset& offset);
};

}  // namespace Brannock
