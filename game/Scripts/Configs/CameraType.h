#pragma once

#include <cstdint>

namespace Geartide {

// The kinds of virtual camera; each is one template of the camera pool.
enum class CameraType : int32_t { Basic = 0, CloseLeft = 1, CloseRight = 2, DecorLeft = 3, DecorRight = 4 };

}  // namespace Geartide
