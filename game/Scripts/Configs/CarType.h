#pragma once

#include <cstdint>

namespace Geartide {

// The kind of car a client drives: ordinary clients come in Common cars, VIP visitors in Gold ones.
enum class CarType : int32_t {
    None = 0,
    Common = 1,
    Gold = 2,
};

}  // namespace Geartide
