#pragma once

#include <memory>

#include "Engine/Core/Event.h"
#include "Scripts/Core/Character/IVehicleOwner.h"
#include "Scripts/Core/Offers/TimerData.h"
#include "Scripts/Core/Offers/Vehicles/VehicleController.h"
#include "Scripts/Vehicles/ITemporaryRides.h"
#include "World/BaseSystem.h"

namespace Geartide::Core::Offers {

// Runs one temporary-vehicle ride at a time on offer time: mounts the rider when a ride joins the
// world (dismounting from the one it replaces), shows the time left on the ride's badge and ends
// the ride when it is up. It also runs the rides screens grant (a daily reward, a gift), which it
// owns.
class VehiclesSystem : public Brannock::BaseSystem<VehicleController, IVehicleOwner>, public Vehicles::ITemporaryRides {
public:
    VehiclesSystem();
    ~VehiclesSystem() override;

    // A ride has started.
    Engine::Event<> VehicleAdded;

    using BaseSystem::OnActorAdded;
    using BaseSystem::OnActorRemoved;

    void OnActorAdded(VehicleController* controller) override;
    void OnActorRemoved(VehicleController* controller) override;
    void OnActorAdded(IVehicleOwner* owner) override;
    void OnActorRemoved(IVehicleOwner* owner) override;
    // Called by the offers system while offer time runs.
    void UpdateTimer(float deltaTime);
    void Dispose() override;
    Engine::Task<void> Ride(VehicleType type, float seconds, float speedBonus) override;

    // Null when no ride runs.
    VehicleController* Vehicle() const { return _vehicle; }
    const TimerData& Timer() const { return _timerData; }

private:
    void SetVehicle(VehicleType type, float bonus);

    TimerData _timerData;
    IVehicleOwner* _owner = nullptr;
    VehicleController* _vehicle = nullptr;
    std::unique_ptr<VehicleController> _grantedRide;
};

}  // namespace Geartide::Core::Offers
