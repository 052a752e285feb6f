/*
 * Reads the scene asset references of carried items and cars, then hands them out by type as
 * values, not as pointers into the config.
 */
#include "Scripts/Configs/ViewsConfig.h"

#include "Scripts/Configs/ConfigReading.h"
#include "Scripts/Configs/ConfigTypes.h"

namespace Geartide::Configs {

void ViewsConfig::FromJson(const nlohmann::json& json) {
    ConfigReading::ExpectObject(json, "the views config");
    RegisterConfigTypes();
    ConfigReading::Read(json, "_carriables", _carriables);
    ConfigReading::Read(json, "_cars", _cars);
}

// The reference is returned by value, so the caller may keep it after the config is gone.
std::optional<Engine::RemoteContent::AssetReference> ViewsConfig::GetCarriableReference(CarriableType type) const {
    Engine::RemoteContent::AssetReference reference;
    if (_carriables.TryGetValue(type, reference)) return reference;
    return std::nullopt;
}

// One car type can have several views; changing the returned list leaves the config as it is.
std::vector<Engine::RemoteContent::AssetReference> ViewsConfig::GetCars(CarType carType) const {
    return _cars.GetValueOrDefault(carType);
}

}  // namespace Geartide::Configs
