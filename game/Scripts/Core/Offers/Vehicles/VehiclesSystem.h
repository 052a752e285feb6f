#pragma once

#include "Engine/Core/Event.h"
#include "Scripts/Core/Character/IVehicleOwner.h"
#include "Scripts/Core/Offers/TimerData.h"
#include "Scripts/Core/Offers/Vehicles/VehicleController.h"
#include "World/BaseSystem.h"

namespace Geartide::Core::Offers {

// Runs one temporary-vehicle ride at a time on offer time: mounts the rider when a ride joins the
// world (dismounting from the one it replaces), shows the time left on the ride's badge and ends
// the ride when it is up.
class VehiclesSystem : public Brannock::BaseSystem<VehicleController, IVehicleOwner> {
public:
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

    // Null when no ride runs.
    VehicleController* Vehicle() const { return _vehicle; }
    const TimerData& Timer() const { return _timerData; }

private:
    void SetVehicle(VehicleType type, float bonus);

    TimerData _timerData;
    IVehicleOwner* _owner = nullptr;
    VehicleController* _vehicle = nullptr;
};

}  // namespace Geartide::Core::Offers
