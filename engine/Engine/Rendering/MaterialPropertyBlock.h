#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "Engine/Rendering/ShaderProperties.h"

namespace Engine {

// Per-renderer values laid over its material without changing (or copying) the material, so that
// renderers sharing a material keep sharing it.
class MaterialPropertyBlock {
public:
    bool IsEmpty() const { return _properties.Empty(); }
    void Clear() { _properties.Clear(); }
    void SetFloat(std::string_view name, float value) { _properties.SetFloat(name, value); }
    void SetColor(std::string_view name, const Color& value) { _properties.SetColor(name, value); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value) {
        _properties.SetTexture(name, std::move(value));
    }
    std::optional<float> GetFloat(std::string_view name) const { return _properties.GetFloat(name); }
    std::optional<Color> GetColor(std::string_view name) const { return _properties.GetColor(name); }
    std::shared_ptr<Texture> GetTexture(std::string_view name) const { return _properties.GetTexture(name); }

private:
    ShaderProperties _properties;
};

}  // namespace Engine
