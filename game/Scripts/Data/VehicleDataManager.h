#pragma once

#include <cstdint>
#include <memory>

#include "Engine/Async/Task.h"
#include "Scripts/Configs/Vehicles/VehiclesConfig.h"
#include "Scripts/Data/DataManagers/BaseDataManager.h"
#include "Scripts/Data/VehicleData.h"

namespace Geartide {
class ConfigsService;
}

namespace Geartide::Data {

// The owned temporary vehicles. At creation it fetches the vehicles config and, when the list was
// never filled, fills it with the initially unlocked vehicles in config order and saves.
class VehicleDataManager : public DataManagers::BaseDataManager<VehicleDataManager, VehicleData> {
public:
    // Without a configs service, or one without the vehicles config, the list is left as it is and
    // no vehicle has a config.
    explicit VehicleDataManager(ConfigsService* configs);

    // The saved entries, enabled or not.
    int32_t AvailableVehiclesCount() { return static_cast<int32_t>(Data().EnabledVehicles.size()); }
    // The config of the first enabled entry at or after the index; none past the last entry, when
    // no later entry is enabled, or before the config has arrived.
    const Core::Configs::Vehicles::VehicleConfig* GetVehicle(int32_t index);
    // The position of the first enabled entry at or after the index, or -1.
    int32_t FindEnabled(int32_t index);
    // Appends the kind with its config's enabled flag and saves; a kind already owned is added
    // again. A kind without a config is added disabled.
    void Unlock(VehicleType type);

    // Completes when the first fill has run.
    Engine::Task<void> Initialized() const { return _initialized; }

private:
    Engine::Task<void> FillAsync(ConfigsService* configs);

    std::shared_ptr<Core::Configs::Vehicles::VehiclesConfig> _vehiclesConfig;
    Engine::Task<void> _initialized;
};

}  // namespace Geartide::Data
