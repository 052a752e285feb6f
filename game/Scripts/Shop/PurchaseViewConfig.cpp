/*
 * Reads the sprite references from JSON into a keyed map and looks them up.
 */
#include "Scripts/Shop/PurchaseViewConfig.h"

#include "Scripts/Configs/ConfigReading.h"

namespace Geartide::Shop {

void PurchaseViewConfig::FromJson(const nlohmann::json& json) {
    Configs::ConfigReading::ExpectObject(json, "the purchase view config");
    Configs::ConfigReading::Read(json, "_spritesMap", _spritesMap);
}

const Engine::RemoteContent::AssetReference* PurchaseViewConfig::GetSpriteReference(const std::string& id) const {
    // The pointer leads into the map itself, so it must not outlive this config.
    return _spritesMap.ContainsKey(id) ? &_spritesMap.Item(id) : nullptr;
}

}  // namespace Geartide::Shop
