/*
 * Parses the player levels from the top down: the config holds levels, and a level holds its
 * required experience, its currencies and the content it opens. Each layer checks that it was
 * given an object before it reads its own fields.
 */
#include "Scripts/Configs/LevelsConfig.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Engine/Core/JsonNumber.h"
#include "Scripts/Configs/ConfigReading.h"
#include "Scripts/Configs/ConfigTypes.h"

namespace Geartide::Configs {

using Reading = ConfigReading;

void ContentModel::FromJson(const nlohmann::json& json) {
    Reading::ExpectObject(json, "a content model");
    RegisterConfigTypes();
    Reading::Read(json, "_type", _type);
    Reading::Read(json, "_name", _name);
}

void LevelConfig::FromJson(const nlohmann::json& json) {
    Reading::ExpectObject(json, "a level");
    // This number comes back as a return value, with the present one passed in; the two lists
    // below are filled in place.
    _requiredExp = Engine::JsonNumber::Read(json, "_requiredExp", _requiredExp);
    Reading::Read(json, "_currencies", _currencies);
    Reading::Read(json, "_newContents", _newContents);
}

void LevelsConfig::FromJson(const nlohmann::json& json) {
    Reading::ExpectObject(json, "the levels");
    Reading::Read(json, "_levelConfigs", _levelConfigs);
}

}  // namespace Geartide::Configs
