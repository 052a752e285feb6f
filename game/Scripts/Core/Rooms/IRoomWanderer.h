#pragma once

namespace Geartide {

// A client without a car, as a rest room counts who is inside it. The wanderer's own actor lives
// with the station's clients.
class IRoomWanderer {
public:
    virtual ~IRoomWanderer() = default;
};

}  // namespace Geartide
