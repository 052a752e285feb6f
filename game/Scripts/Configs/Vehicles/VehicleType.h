#pragma once

#include <cstdint>

namespace Geartide {

// The temporary vehicles the player can ride.
enum class VehicleType : int32_t {
    None = 0,
    Unicycle = 1,
    Scooter = 2,
    VacuumCleaner = 3,
    BathDuck = 4,
    OfficeChair = 5,
    RollerSkates = 6,
    Skateboard = 7,
    DinoToy = 8,
};

}  // namespace Geartide
