/*
 * Turns template JSON into shared material handles for the renderers that read their fields
 * through it. Both readers look up the key and pass each value to one helper, which takes null or
 * a resource path and logs what it can't use. An absent key returns false without logging, so
 * false alone does not mean an error.
 */
#include "Engine/Rendering/MaterialField.h"

#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Scene/Resources.h"
#include "Engine/Scene/TemplateReader.h"

namespace Engine {

namespace {
bool ReadOne(const nlohmann::json& value, std::string_view key, TemplateReader& reader,
             std::shared_ptr<Material>& out) {
    // An explicit null succeeds and clears the target, unlike an absent key, which leaves it
    // alone.
    if (value.is_null()) {
        out.reset();
        return true;
    }
    if (!value.is_string()) {
        reader.LogError("field '" + std::string(key) + "' must be the path of a material resource");
        return false;
    }
    if (auto material = Resources::Load<Material>(value.get<std::string>())) {
        out = std::move(material);
        return true;
    }
    reader.LogError("the material '" + value.get<std::string>() + "' is missing");
    return false;
}
}  // namespace

bool ReadMaterialField(const nlohmann::json& fields, std::string_view key, TemplateReader& reader,
                       std::shared_ptr<Material>& out) {
    auto it = fields.find(std::string(key));
    if (it == fields.end()) return false;
    return ReadOne(*it, key, reader, out);
}

bool ReadMaterialsField(const nlohmann::json& fields, std::string_view key, TemplateReader& reader,
                        std::vector<std::shared_ptr<Material>>& out) {
    auto it = fields.find(std::string(key));
    if (it == fields.end()) return false;
    if (!it->is_array()) {
        reader.LogError("field '" + std::string(key) + "' must be an array of material paths");
        return false;
    }
    std::vector<std::shared_ptr<Material>> list;
    bool ok = true;
    // ReadOne stands left of && so that it still runs after a failure: if the second of three
    // paths is missing, the slots are filled, null, filled, and the result is false.
    for (const auto& value : *it) ok = ReadOne(value, key, reader, list.emplace_back()) && ok;
    out = std::move(list);
    return ok;
}

}  // namespace Engine
