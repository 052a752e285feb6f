/*
 * Reads the list of temporary vehicles from JSON and finds one by type. Each vehicle registers the
 * config types before reading its own type, then derives its public Name from it.
 */
#include "Scripts/Configs/Vehicles/VehiclesConfig.h"

#include "Scripts/Configs/ConfigReading.h"
#include "Scripts/Configs/ConfigTypes.h"

namespace Geartide::Core::Configs::Vehicles {

using Reading = Geartide::Configs::ConfigReading;

// Name follows _type and is not read from the JSON, so it has to be set after the type.
void VehicleConfig::FromJson(const nlohmann::json& json) {
    Reading::ExpectObject(json, "a vehicle");
    Geartide::Configs::RegisterConfigTypes();
    Reading::Read(json, "_type", _type);
    Reading::Read(json, "_speedBonus", _speedBonus);
    Reading::Read(json, "_duration", _duration);
    Reading::Read(json, "_isEnabled", _isEnabled);
    Reading::Read(json, "_isUnlockedInitially", _isUnlockedInitially);
    // What the editor's validation keeps it at.
    Name = Reading::NameOf(_type);
}

void VehiclesConfig::FromJson(const nlohmann::json& json) {
    Reading::ExpectObject(json, "the vehicles config");
    Reading::Read(json, "_vehicles", _vehicles);
}

// Does not look at IsEnabled, so a disabled vehicle is found too and callers must test the flag
// themselves.
const VehicleConfig* VehiclesConfig::GetVehicle(VehicleType type) const {
    for (const auto& vehicle : _vehicles) {
        if (vehicle.Type() == type) return &vehicle;
    }
    return nullptr;
}

}  // namespace Geartide::Core::Configs::Vehicles
