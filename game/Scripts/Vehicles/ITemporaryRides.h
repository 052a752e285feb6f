#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/HostLocal.h"
#include "Scripts/Configs/Vehicles/VehicleType.h"

namespace Geartide::Vehicles {

// The running core's temporary-vehicle rides as screens that grant one see them: a ride granted
// replaces the one the player is on. Without a running core nothing can be ridden.
class ITemporaryRides {
public:
    virtual ~ITemporaryRides() = default;
    // Starts a ride of the kind for the seconds with the speed bonus.
    virtual Engine::Task<void> Ride(VehicleType type, float seconds, float speedBonus) = 0;

    // The running core's; null while none runs.
    static ITemporaryRides* Current() { return CurrentSlot().Get(); }
    static void SetCurrent(ITemporaryRides* rides) { CurrentSlot().Get() = rides; }

private:
    static Engine::HostLocal<ITemporaryRides*>& CurrentSlot() {
        static Engine::HostLocal<ITemporaryRides*> slot;
        return slot;
    }
};

}  // namespace Geartide::Vehicles
