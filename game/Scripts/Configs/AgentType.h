#pragma once

#include <cstdint>

namespace Geartide {

// The kinds of walking agents; saved in the station's staff records.
enum class AgentType : int32_t {
    Mechanic = 0,
    Storekeeper = 1,
    Admin = 2,
    Customer = 3,
    Barista = 4,
    Visitor = 5,
};

}  // namespace Geartide
