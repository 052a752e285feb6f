/*
 * Reads a config reference from JSON and maps its class name to a registered C++ type.
 */
#include "Scripts/Configs/ConfigAssetReference.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Engine/Core/TypeRegistry.h"
#include "Scripts/Configs/LoadableConfig.h"

namespace Geartide::Configs {

std::optional<std::type_index> ConfigAssetReference::GetActualType() const {
    // The lookup depends on earlier registration, which ConfigsService::ResolvedType does before
    // it calls this.
    const auto* info = Engine::TypeRegistry::Find<LoadableConfig>(_configType);
    if (!info) return std::nullopt;
    return info->type;
}

void from_json(const nlohmann::json& j, ConfigAssetReference& reference) {
    if (!j.is_object()) throw std::invalid_argument("a config reference is an object with \"guid\" and \"_configType\"");
    Engine::RemoteContent::AssetReference asset;
    Engine::RemoteContent::from_json(j, asset);
    auto type = j.find("_configType");
    // A missing or non-string "_configType" becomes an empty name here and does not throw.
    reference = ConfigAssetReference(asset.AssetGUID(), type != j.end() && type->is_string() ? type->get<std::string>() : "");
}

}  // namespace Geartide::Configs
