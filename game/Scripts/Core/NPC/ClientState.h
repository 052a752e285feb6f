#pragma once

#include <cstdint>

namespace Geartide {

// Where a client is on its road through the station.
enum class ClientState : int32_t {
    None = 0,
    // Walking to or standing in a reception line.
    InQueue = 1,
    // Registered; its car is coming or being repaired.
    WaitForCar = 2,
    // Walking back to its repaired car.
    MoveToCar = 3,
    // A wanderer registered for the rest rooms.
    Wanderer = 4,
    // A wanderer leaving the station.
    ExitCTO = 5,
};

}  // namespace Geartide
