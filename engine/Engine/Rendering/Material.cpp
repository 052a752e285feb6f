/*
 * Builds a material from JSON, picking the setter for each property by the JSON type of its value.
 */
#include "Engine/Rendering/Material.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Engine/Core/JsonNumber.h"

namespace Engine {

// A missing name or shader becomes an empty string and missing properties leave none set, but
// properties of another type than object throw.
Material Material::FromJson(const nlohmann::json& j) {
    Material m(j.value("name", std::string()), j.value("shader", std::string()));
    if (auto it = j.find("properties"); it != j.end()) {
        if (!it->is_object()) throw std::invalid_argument("a material's properties are an object");
        for (const auto& [name, value] : it->items()) {
            if (value.is_null()) {
                m.SetTexture(name, nullptr);
            } else if (value.is_number_integer()) {
                // Tested before is_number, which is true for integers as well: 1 is stored as an
                // integer, 1.0 as a float.
                m.SetInt(name, JsonNumber::Read<int>(value, name));
            } else if (value.is_number()) {
                m.SetFloat(name, JsonNumber::Read<float>(value, name));
            } else if (value.is_array() || value.is_object()) {
                m.SetColor(name, value.get<Color>());
            } else {
                throw std::invalid_argument("the material property '" + name + "' is no number, colour or texture");
            }
        }
    }
    return m;
}

}  // namespace Engine
