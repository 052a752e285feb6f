#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Rendering/Texture.h"

namespace Engine {

// Named shader values: numbers (floats and integers, each readable as the other), colours and
// textures. The one store behind materials and material property blocks; kept in the order first
// set, few enough that a walk beats a hash.
class ShaderProperties {
public:
    using Value = std::variant<float, int, Color, std::shared_ptr<Texture>>;

    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    bool Empty() const { return _entries.empty(); }
    void Clear() { _entries.clear(); }

    void SetFloat(std::string_view name, float value) { Set(name, value); }
    void SetInt(std::string_view name, int value) { Set(name, value); }
    void SetColor(std::string_view name, const Color& value) { Set(name, value); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value) { Set(name, std::move(value)); }

    // Nothing when the name is unknown or holds another kind of value.
    std::optional<float> GetFloat(std::string_view name) const;
    std::optional<int> GetInt(std::string_view name) const;
    std::optional<Color> GetColor(std::string_view name) const;
    // Null when unknown (or set to no texture).
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;

    bool operator==(const ShaderProperties&) const = default;

private:
    struct Entry {
        std::string name;
        Value value;
        bool operator==(const Entry&) const = default;
    };
    const Value* Find(std::string_view name) const;
    void Set(std::string_view name, Value value);

    std::vector<Entry> _entries;
};

}  // namespace Engine
