#pragma once

#include <optional>
#include <vector>

#include "Engine/RemoteContent/AssetReference.h"
#include "EngineExtensions/Collections/SerializedDictionary.h"
#include "Scripts/Configs/CarType.h"
#include "Scripts/Configs/CarriableType.h"
#include "Scripts/Configs/LoadableConfig.h"

namespace Geartide::Configs {

// The scene assets of the carried items by item type, and of the car models by car type.
class ViewsConfig : public LoadableConfig {
public:
    void FromJson(const nlohmann::json& json) override;

    // The view of that item, or none.
    std::optional<Engine::RemoteContent::AssetReference> GetCarriableReference(CarriableType type) const;
    // The car views of that type; empty when none.
    std::vector<Engine::RemoteContent::AssetReference> GetCars(CarType carType) const;

private:
    Brannock::SerializedDictionary<CarriableType, Engine::RemoteContent::AssetReference> _carriables;
    Brannock::SerializedDictionary<CarType, std::vector<Engine::RemoteContent::AssetReference>> _cars;
};

}  // namespace Geartide::Configs
