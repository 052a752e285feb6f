#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "Engine/Core/Ref.h"
#include "Engine/RemoteContent/AssetReference.h"
#include "Scripts/Configs/Vehicles/VehiclesConfig.h"
#include "Scripts/Core/Offers/BaseDynamicOfferGenerator.h"
#include "Scripts/Core/Offers/Vehicles/VehicleController.h"

namespace Engine {
class SceneObject;
}
namespace Geartide::Data {
class VehicleDataManager;
}

namespace Geartide::Core::Offers {

// The in-world vehicle offer: shows the next owned, enabled vehicle (round the saved list in
// order) and sells a ride on it through the speed-up popup. Rests while the ride it sold runs.
class VehicleDynamicOfferGenerator : public BaseDynamicOfferGenerator {
public:
    // Without a vehicles manager nothing is offered.
    VehicleDynamicOfferGenerator(BaseUIAnimation* scaleAnimation, Brannock::IWorld& world,
                                 const Configs::DynamicOffers::DynamicOfferConfig& config,
                                 Engine::Transform* viewContainer, Geartide::Data::VehicleDataManager* vehicles);
    ~VehicleDynamicOfferGenerator() override;

    bool NeedViewUpdate() override;
    bool IsActive() override;
    Engine::Task<void> GenerateView() override;
    Engine::Task<bool> TryApply() override;

    // The next vehicle to offer, which becomes the one on offer; none without an enabled one.
    const Configs::Vehicles::VehicleConfig* ChooseVehicle();
    // Null before a choice, or when none was left.
    const Configs::Vehicles::VehicleConfig* CurrentVehicle() const { return _currentVehicle ? &*_currentVehicle : nullptr; }
    // Null before a ride was sold.
    VehicleController* Ride() const { return _vehicleController.get(); }

private:
    Geartide::Data::VehicleDataManager* _vehicleDataManager;
    int32_t _currentVehicleIndex = 0;
    std::optional<Configs::Vehicles::VehicleConfig> _currentVehicle;
    std::unique_ptr<VehicleController> _vehicleController;
};

}  // namespace Geartide::Core::Offers
