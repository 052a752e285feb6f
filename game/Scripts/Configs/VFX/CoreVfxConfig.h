#pragma once

#include "Engine/RemoteContent/AssetReference.h"
#include "EngineExtensions/Collections/SerializedDictionary.h"
#include "Scripts/Configs/LoadableConfig.h"
#include "Scripts/Configs/Vehicles/VehicleType.h"

namespace Geartide::Configs {

// The world effects that belong to no single object: the movement effect of each temporary vehicle.
//   { "_vehicleEffects": { "_dictionary": [ { "Key": "Scooter", "Value": "<guid>" }, ... ] } }
class CoreVfxConfig : public LoadableConfig {
public:
    void FromJson(const nlohmann::json& json) override;

    // The effect asset of the vehicle; none when the vehicle has none.
    const Engine::RemoteContent::AssetReference* GetVehicleEffect(VehicleType vehicleType) const;

private:
    Brannock::SerializedDictionary<VehicleType, Engine::RemoteContent::AssetReference> _vehicleEffects;
};

}  // namespace Geartide::Configs
