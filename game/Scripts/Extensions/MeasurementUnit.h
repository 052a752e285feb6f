#pragma once

#include <cstdint>

namespace Geartide {

// The unit a stat bonus is shown in.
enum class MeasurementUnit : int32_t { Number = 1, Percent = 2, Seconds = 3 };

}  // namespace Geartide
