/*
 * Resolves a config asset's single field, a path, to the text asset it names while the JSON is
 * being read.
 */
#include "Scripts/ConfigGraph/TriggerStorage.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Core/Debug.h"
#include "Engine/Scene/Resources.h"

namespace Geartide::ConfigGraph {

void TriggerStorage::FromJson(const nlohmann::json& json) {
    // Cleared first, so a read that returns early or throws leaves null and not the previous text.
    _configAsset = nullptr;
    auto field = json.find("_configAsset");
    if (field == json.end() || field->is_null()) return;
    if (!field->is_string()) throw std::invalid_argument("\"_configAsset\" must be the path of a text asset");
    const auto path = field->get<std::string>();
    _configAsset = Engine::Resources::LoadText(path);
    if (!_configAsset) Engine::Debug::LogError("TriggerStorage: the text asset '" + path + "' is missing.");
}

}  // namespace Geartide::ConfigGraph
