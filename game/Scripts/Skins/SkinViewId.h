#pragma once

#include <cstdint>

namespace Geartide {

// The numbered character views that skins and agents wear, saved and configured by number. The
// skins code names its members; records only carry the number.
enum class SkinViewId : int32_t;

}  // namespace Geartide
