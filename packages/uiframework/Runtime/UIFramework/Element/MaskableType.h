#pragma once

#include <cstdint>

namespace Brannock::UI {

// Where a graphic shows relative to the rectangle masks above it.
enum class MaskableType : int32_t {
    AlwaysVisible = 0,
    VisibleOnlyInsideMask = 1,
    VisibleOnlyOutsideMask = 2,
};

}  // namespace Brannock::UI
