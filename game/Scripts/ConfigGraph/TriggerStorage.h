#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "Engine/Scene/TextAsset.h"
#include "Scripts/DesignPattern/JsonSingletonAsset.h"

namespace Geartide::ConfigGraph {

// The config asset "ConfigAssets/TriggerStorage" that carries the progression graph, a YAML text
// asset named by its path under the built-in resources:
//   { "_configAsset": "ConfigGraph/Location 1.yaml" }
class TriggerStorage final : public Brannock::DesignPatterns::JsonSingletonAsset<TriggerStorage> {
public:
    // Null when the asset names no text, or names a file that is not there (logged when read).
    static std::shared_ptr<const Engine::TextAsset> ConfigAsset() { return Instance()._configAsset; }

    void FromJson(const nlohmann::json& json);

private:
    std::shared_ptr<const Engine::TextAsset> _configAsset;
};

}  // namespace Geartide::ConfigGraph
