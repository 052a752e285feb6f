#pragma once

#include <nlohmann/json_fwd.hpp>

#include "Engine/Core/ConfigAsset.h"

namespace Geartide::Configs {

// Base of the config assets that the configs service hands out by class. A config reads its
// fields from its asset's JSON; its member initialisers are the blank values.
class LoadableConfig : public Engine::ConfigAsset {
public:
    virtual void FromJson(const nlohmann::json& json) = 0;
};

}  // namespace Geartide::Configs
