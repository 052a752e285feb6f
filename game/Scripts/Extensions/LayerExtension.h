#pragma once

#include "Engine/Math/LayerMask.h"

namespace Geartide {

class LayerExtension {
public:
    LayerExtension() = delete;

    // Bit (layer mod 32) of the mask is set.
    static bool Contains(Engine::LayerMask mask, int layer) {
        const unsigned bit = 1u << static_cast<unsigned>(((layer % 32) + 32) % 32);
        return (static_cast<unsigned>(mask.value) & bit) != 0;
    }
};

}  // namespace Geartide
