/*
 * Keeps the saved list of owned vehicles and looks up their configs in the vehicles config, which
 * arrives asynchronously. The constructor starts the fill and keeps its task for callers to await.
 * Until the config has arrived, GetVehicle finds nothing and Unlock adds its entry disabled.
 */
#include "Scripts/Data/VehicleDataManager.h"

#include <algorithm>
#include <typeindex>

#include "Scripts/Configs/ConfigsService.h"

namespace Geartide::Data {

using Core::Configs::Vehicles::VehicleConfig;
using Core::Configs::Vehicles::VehiclesConfig;

namespace {

bool HasVehiclesConfig(const ConfigsService& configs) {
    const auto& references = configs.ConfigReferences();
    return std::any_of(references.begin(), references.end(), [](const ConfigsService::ConfigAssetReference& reference) {
        return reference.GetActualType() == std::type_index(typeid(VehiclesConfig));
    });
}

}  // namespace

VehicleDataManager::VehicleDataManager(ConfigsService* configs) : _initialized(FillAsync(configs)) {
    // A failed fill is logged; the list stays as it was.
    _initialized.Forget();
}

Engine::Task<void> VehicleDataManager::FillAsync(ConfigsService* configs) {
    // A set of configs without the vehicles (a test's) owns none; the shipped one has them.
    if (!configs || !HasVehiclesConfig(*configs)) co_return;
    // Stored before the list is looked at, so GetVehicle also works for a player whose list was
    // filled in an earlier run.
    _vehiclesConfig = co_await configs->GetAsync<VehiclesConfig>();
    if (!_vehiclesConfig || !Data().EnabledVehicles.empty()) co_return;
    for (const VehicleConfig& config : _vehiclesConfig->Configs())
        if (config.IsUnlockedInitially()) Data().EnabledVehicles.push_back({config.Type(), config.IsEnabled()});
    Save();
}

int32_t VehicleDataManager::FindEnabled(int32_t index) {
    const auto& vehicles = Data().EnabledVehicles;
    // A negative index searches from the start here, while GetVehicle refuses it. With entries
    // disabled, enabled, disabled, index 0 gives 1 and index 2 gives -1.
    for (auto i = static_cast<std::size_t>(std::max(index, 0)); i < vehicles.size(); ++i)
        if (vehicles[i].IsEnable) return static_cast<int32_t>(i);
    return -1;
}

const VehicleConfig* VehicleDataManager::GetVehicle(int32_t index) {
    const int32_t found = index < 0 ? -1 : FindEnabled(index);
    if (!_vehiclesConfig || found < 0) return nullptr;
    return _vehiclesConfig->GetVehicle(Data().EnabledVehicles[static_cast<std::size_t>(found)].VehicleType);
}

void VehicleDataManager::Unlock(VehicleType type) {
    const VehicleConfig* config = _vehiclesConfig ? _vehiclesConfig->GetVehicle(type) : nullptr;
    // Without a config the && stops at the null pointer and the flag is false.
    Data().EnabledVehicles.push_back({type, config && config->IsEnabled()});
    Save();
}

}  // namespace Geartide::Data
