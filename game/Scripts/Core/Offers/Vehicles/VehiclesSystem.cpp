#include "Scripts/Core/Offers/Vehicles/VehiclesSystem.h"

namespace Geartide::Core::Offers {

void VehiclesSystem::OnActorAdded(IVehicleOwner* owner) {
    if (!_owner) _owner = owner;
}

void VehiclesSystem::OnActorRemoved(IVehicleOwner* owner) {
    if (_owner == owner) _owner = nullptr;
}

void VehiclesSystem::SetVehicle(VehicleType type, float bonus) {
    if (_owner) _owner->SetVehicle(type, bonus);
}

void VehiclesSystem::OnActorAdded(VehicleController* controller) {
    if (VehicleController* running = _vehicle) {
        _vehicle = nullptr;
        running->Dispose();
        SetVehicle(VehicleType::None, 0);
    }
    SetVehicle(controller->Type(), controller->Bonus());
    _timerData.CurrentTime = 0;
    _timerData.TargetTime = controller->Duration();
    _vehicle = controller;
    VehicleAdded.Raise();
}

void VehiclesSystem::OnActorRemoved(VehicleController* controller) {
    if (_vehicle == controller) _vehicle = nullptr;
}

void VehiclesSystem::UpdateTimer(float deltaTime) {
    VehicleController* vehicle = _vehicle;
    if (!vehicle || !vehicle->IsActive()) return;
    if (_timerData.IsOver()) {
        _vehicle = nullptr;
        vehicle->Dispose();
        SetVehicle(VehicleType::None, 0);
        _timerData.CurrentTime = 0;
        return;
    }
    vehicle->UpdateTimer(_timerData.TimeLeft());
    _timerData.CurrentTime += deltaTime;
}

void VehiclesSystem::Dispose() {
    _vehicle = nullptr;
    _owner = nullptr;
    BaseSystem::Dispose();
}

}  // namespace Geartide::Core::Offers
