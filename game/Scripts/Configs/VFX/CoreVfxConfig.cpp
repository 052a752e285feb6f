/*
 * Reads the vehicle effect references from JSON and looks them up by vehicle type.
 */
#include "Scripts/Configs/VFX/CoreVfxConfig.h"

#include "Scripts/Configs/ConfigReading.h"
#include "Scripts/Configs/ConfigTypes.h"

namespace Geartide::Configs {

void CoreVfxConfig::FromJson(const nlohmann::json& json) {
    ConfigReading::ExpectObject(json, "the core effects config");
    RegisterConfigTypes();
    ConfigReading::Read(json, "_vehicleEffects", _vehicleEffects);
}

// Tests only for the key, so an entry with an empty GUID is still returned. The pointer refers
// into _vehicleEffects.
const Engine::RemoteContent::AssetReference* CoreVfxConfig::GetVehicleEffect(VehicleType vehicleType) const {
    return _vehicleEffects.ContainsKey(vehicleType) ? &_vehicleEffects.Item(vehicleType) : nullptr;
}

}  // namespace Geartide::Configs
