#pragma once

#include <string>

#include "Engine/RemoteContent/AssetReference.h"
#include "EngineExtensions/Collections/SerializedDictionary.h"
#include "Scripts/Configs/LoadableConfig.h"

namespace Geartide::Shop {

// The pictures of the shop's packs by key ("PurchaseViewConfig").
class PurchaseViewConfig : public Configs::LoadableConfig {
public:
    void FromJson(const nlohmann::json& json) override;

    // The sprite reference stored under the key; none when absent.
    const Engine::RemoteContent::AssetReference* GetSpriteReference(const std::string& id) const;

private:
    Brannock::SerializedDictionary<std::string, Engine::RemoteContent::AssetReference> _spritesMap;
};

}  // namespace Geartide::Shop
