#include "Scripts/Configs/LevelsConfig.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Engine/Core/JsonNumber.h"
#include "EngineExtensions/Collections/SerializedDictionary.h"
#include "Scripts/Configs/ConfigTypes.h"

namespace Geartide::Configs {

namespace {

// The array under key, each element read by its FromJson; missing or null leaves the list empty.
template <class T>
std::vector<T> ReadList(const nlohmann::json& json, const char* key) {
    std::vector<T> out;
    auto it = json.find(key);
    if (it == json.end() || it->is_null()) return out;
    if (!it->is_array()) throw std::invalid_argument(std::string("\"") + key + "\" must be an array");
    for (const auto& element : *it) out.emplace_back().FromJson(element);
    return out;
}

void ExpectObject(const nlohmann::json& json, const char* what) {
    if (!json.is_object()) throw std::invalid_argument(std::string("expected an object for ") + what);
}

}  // namespace

void ContentModel::FromJson(const nlohmann::json& json) {
    ExpectObject(json, "a content model");
    RegisterConfigTypes();
    if (auto it = json.find("_type"); it != json.end()) Brannock::detail::ReadStored(*it, _type);
    if (auto it = json.find("_name"); it != json.end()) it->get_to(_name);
}

void LevelConfig::FromJson(const nlohmann::json& json) {
    ExpectObject(json, "a level");
    _requiredExp = Engine::JsonNumber::Read(json, "_requiredExp", _requiredExp);
    _currencies = ReadList<GameResource>(json, "_currencies");
    _newContents = ReadList<ContentModel>(json, "_newContents");
}

void LevelsConfig::FromJson(const nlohmann::json& json) {
    ExpectObject(json, "the levels");
    _levelConfigs = ReadList<LevelConfig>(json, "_levelConfigs");
}

}  // namespace Geartide::Configs
