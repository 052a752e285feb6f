#pragma once

#include "Scripts/Configs/Vehicles/VehicleType.h"
#include "Scripts/Services/Services.h"

namespace Geartide::Vehicles {

// The player's saved temporary vehicles as the screens that grant one see them. Without the
// service a vehicle granted is not kept.
class IVehicleUnlocks {
public:
    virtual ~IVehicleUnlocks() = default;
    // Adds the vehicle kind to the saved ones.
    virtual void Unlock(VehicleType type) = 0;

    // The registered service; null without one.
    static IVehicleUnlocks* Find() { return Tools::Services::FindService<IVehicleUnlocks>(); }
};

}  // namespace Geartide::Vehicles
