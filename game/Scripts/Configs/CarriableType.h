#pragma once

#include <cstdint>

namespace Geartide {

// The items that can be carried.
enum class CarriableType : int32_t { Absorber = 0, Piston = 1, Snack = 2 };

}  // namespace Geartide
