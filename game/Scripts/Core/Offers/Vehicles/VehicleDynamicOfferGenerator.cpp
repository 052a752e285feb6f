/*
 * Offers vehicles in turn and turns an accepted popup into a running ride. GenerateView chooses a
 * vehicle and stores a copy, and TryApply sells that copy, so it returns false until a choice has
 * succeeded. The ride is owned here, while VehiclesSystem holds only a plain pointer to it, so it
 * is disposed before it is freed.
 */
#include "Scripts/Core/Offers/Vehicles/VehicleDynamicOfferGenerator.h"

#include "Scripts/Core/Offers/IOfferPopups.h"
#include "Scripts/Data/VehicleDataManager.h"
#include "Scripts/Services/DataService.h"
#include "World/IWorld.h"

namespace Geartide::Core::Offers {

using Configs::Vehicles::VehicleConfig;

VehicleDynamicOfferGenerator::VehicleDynamicOfferGenerator(BaseUIAnimation* scaleAnimation, Brannock::IWorld& world,
                                                           const Configs::DynamicOffers::DynamicOfferConfig& config,
                                                           Engine::Transform* viewContainer,
                                                           Geartide::Data::VehicleDataManager* vehicles)
    : BaseDynamicOfferGenerator(scaleAnimation, world, config, viewContainer), _vehicleDataManager(vehicles) {}

VehicleDynamicOfferGenerator::~VehicleDynamicOfferGenerator() {
    // Does nothing more if the vehicles system has already disposed the ride when its time ran
    // out.
    if (_vehicleController) _vehicleController->Dispose();
}

bool VehicleDynamicOfferGenerator::NeedViewUpdate() {
    return _vehicleDataManager && _vehicleDataManager->AvailableVehiclesCount() > 1;
}

bool VehicleDynamicOfferGenerator::IsActive() { return _vehicleController && _vehicleController->IsActive(); }

const VehicleConfig* VehicleDynamicOfferGenerator::ChooseVehicle() {
    _currentVehicle.reset();
    if (!_vehicleDataManager) return nullptr;
    int32_t found = _vehicleDataManager->FindEnabled(_currentVehicleIndex);
    if (found < 0) found = _vehicleDataManager->FindEnabled(0);
    const VehicleConfig* vehicle = found < 0 ? nullptr : _vehicleDataManager->GetVehicle(found);
    if (!vehicle) return nullptr;
    // The next search starts past this vehicle. After index 2 it starts at 3, and if that finds
    // none, the search from 0 wraps round.
    _currentVehicleIndex = found + 1;
    _currentVehicle = *vehicle;
    // Points into the member, so the next call to ChooseVehicle makes it stale.
    return &*_currentVehicle;
}

Engine::Task<void> VehicleDynamicOfferGenerator::GenerateView() {
    const VehicleConfig* vehicle = ChooseVehicle();
    if (!vehicle) return {};
    return CreateView(vehicle->Name, Brannock::SoundsNames::Gameplay_Gameplay_Premium_Monocycle_Spawn);
}

Engine::Task<bool> VehicleDynamicOfferGenerator::TryApply() {
    if (!_currentVehicle) co_return false;
    VehicleOfferParam param;
    param.Price = Config.Price();
    param.HasAds = Config.HasAds();
    auto* data = Tools::Services::FindService<DataService>();
    // Without the data service or its core data the attempt counts as unused, and the config alone
    // decides.
    const bool freeUsed = data && data->Core() && data->Core()->IsFreeVehicleOfferAttemptUsed();
    param.HasFree = Config.HasFreeAttempt() && !freeUsed;
    // Copied before the popup opens, so a new choice made meanwhile can't change the vehicle being
    // sold.
    param.VehicleConfig = *_currentVehicle;
    const bool result = co_await IOfferPopups::SpeedUp(param);
    if (result) {
        // Only an accepted offer ends the earlier ride; a refused one leaves it untouched.
        if (_vehicleController) _vehicleController->Dispose();
        _vehicleController = std::make_unique<VehicleController>(param.VehicleConfig);
        co_await World.AddActor(_vehicleController.get());
    }
    co_return result;
}

}  // namespace Geartide::Core::Offers
