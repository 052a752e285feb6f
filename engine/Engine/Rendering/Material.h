#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "Engine/Rendering/ShaderProperties.h"

namespace Engine {

// A shader by name with its named values. Copying makes an independent material with the same
// shader and values (how stencil variants and per-renderer instances are made). Built-in ones are
// content assets read through Resources::Load<Material>.
class Material {
public:
    Material() = default;
    Material(std::string name, std::string shaderName) : _name(std::move(name)), _shaderName(std::move(shaderName)) {}
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& ShaderName() const { return _shaderName; }
    void SetShaderName(std::string name) { _shaderName = std::move(name); }

    bool HasProperty(std::string_view name) const { return _properties.Has(name); }
    // Reads of a missing property answer 0, black-transparent or no texture.
    float GetFloat(std::string_view name) const { return _properties.GetFloat(name).value_or(0.0f); }
    int GetInt(std::string_view name) const { return _properties.GetInt(name).value_or(0); }
    Color GetColor(std::string_view name) const { return _properties.GetColor(name).value_or(Color()); }
    std::shared_ptr<Texture> GetTexture(std::string_view name) const { return _properties.GetTexture(name); }
    void SetFloat(std::string_view name, float value) { _properties.SetFloat(name, value); }
    void SetInt(std::string_view name, int value) { _properties.SetInt(name, value); }
    void SetColor(std::string_view name, const Color& value) { _properties.SetColor(name, value); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value) {
        _properties.SetTexture(name, std::move(value));
    }
    const ShaderProperties& Properties() const { return _properties; }

    // {"name": .., "shader": .., "properties": {"_Stencil": 0, "_Softness": 0.1, "_Color": [r, g, b, a],
    //  "_MainTex": null}}: whole numbers are integers, other numbers floats, arrays colours, null an
    // empty texture slot.
    static Material FromJson(const nlohmann::json& j);

private:
    std::string _name;
    std::string _shaderName;
    ShaderProperties _properties;
};

}  // namespace Engine
