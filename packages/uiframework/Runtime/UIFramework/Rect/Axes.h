#pragma once

#include <cstdint>

namespace Brannock::UI {

// The collider axes a TouchAreaScaler drives; a flag set.
enum class Axes : int32_t { Horizontal = 1, Vertical = 2 };

constexpr bool HasAxis(int32_t axes, Axes axis) { return (axes & static_cast<int32_t>(axis)) != 0; }

}  // namespace Brannock::UI
