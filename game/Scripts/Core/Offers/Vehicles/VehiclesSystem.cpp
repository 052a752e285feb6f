/*
 * Runs one ride at a time, whether granted through Ride or sold by an offer. A controller joining
 * the world replaces the running one, resets the timer and sets the owner's vehicle; UpdateTimer
 * then counts it down and puts the owner back to None at the end.
 */
#include "Scripts/Core/Offers/Vehicles/VehiclesSystem.h"

#include "World/World.h"

namespace Geartide::Core::Offers {

VehiclesSystem::VehiclesSystem() { Vehicles::ITemporaryRides::SetCurrent(this); }

VehiclesSystem::~VehiclesSystem() {
    // Tested first, so that a system registered later keeps its place.
    if (Vehicles::ITemporaryRides::Current() == this) Vehicles::ITemporaryRides::SetCurrent(nullptr);
}

Engine::Task<void> VehiclesSystem::Ride(VehicleType type, float seconds, float speedBonus) {
    Brannock::World* world = World();
    if (!world) co_return;
    // The ride it replaces is disposed when the new one joins; it is freed here.
    auto previous = std::move(_grantedRide);
    // Assigning over the old ride directly would free it while _vehicle may still point to it, and
    // OnActorAdded would then dispose a freed object.
    _grantedRide = std::make_unique<VehicleController>(type, seconds, speedBonus);
    co_await world->AddActor(_grantedRide.get());
}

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
        // Has to come before the new ride's SetVehicle, which it would otherwise undo.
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
    // Tested before the badge is updated, so it is not given a negative time. A 10 second ride
    // with steps of 4 shows 10, 6 and 2, then ends on the fourth call.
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
    if (Vehicles::ITemporaryRides::Current() == this) Vehicles::ITemporaryRides::SetCurrent(nullptr);
    if (_grantedRide) _grantedRide->Dispose();
    _vehicle = nullptr;
    _owner = nullptr;
    BaseSystem::Dispose();
}

}  // namespace Geartide::Core::Offers
