#pragma once

#include <optional>

#include "Engine/RemoteContent/AssetReference.h"
#include "EngineExtensions/Collections/SerializedDictionary.h"
#include "Scripts/Configs/CarriableType.h"
#include "Scripts/Configs/LoadableConfig.h"

namespace Geartide::Configs {

// The scene assets of the carried items, by item type.
class ViewsConfig : public LoadableConfig {
public:
    void FromJson(const nlohmann::json& json) override;

    // The view of that item, or none.
    std::optional<Engine::RemoteContent::AssetReference> GetCarriableReference(CarriableType type) const;

private:
    Brannock::SerializedDictionary<CarriableType, Engine::RemoteContent::AssetReference> _carriables;
};

}  // namespace Geartide::Configs
