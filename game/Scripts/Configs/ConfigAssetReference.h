#pragma once

#include <optional>
#include <string>
#include <typeindex>

#include <nlohmann/json_fwd.hpp>

#include "Engine/RemoteContent/AssetReference.h"

namespace Geartide::Configs {

// A reference to a config asset of the content catalog that also names the config's class, by the
// name it is registered under as a LoadableConfig. In JSON: { "guid": "...", "_configType": "..." }.
class ConfigAssetReference : public Engine::RemoteContent::AssetReference {
public:
    ConfigAssetReference() = default;
    ConfigAssetReference(std::string guid, std::string configType)
        : AssetReference(std::move(guid)), _configType(std::move(configType)) {}

    const std::string& ConfigType() const { return _configType; }
    // The registered class of that name (full name first, then short name); nothing when none is.
    std::optional<std::type_index> GetActualType() const;

private:
    std::string _configType;
};

void from_json(const nlohmann::json& j, ConfigAssetReference& reference);

}  // namespace Geartide::Configs
