#pragma once

#include "Scripts/Configs/Vehicles/VehicleType.h"
#include "World/IActor.h"

namespace Geartide {

// The rider of the temporary vehicles: told the vehicle taken, with its speed bonus in per cent,
// and (None, 0) when the ride ends.
class IVehicleOwner : public virtual Brannock::IActor {
public:
    virtual void SetVehicle(VehicleType type, float speedBonus) = 0;
};

}  // namespace Geartide
