#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Core/EnumRegistry.h"
#include "EngineExtensions/Collections/SerializedDictionary.h"

namespace Engine {
class Sprite;
}

namespace Geartide::Configs {

// How config assets read their fields: a missing or null field keeps the member's default; values
// are read like stored dictionary values (enumerations by name or number, records by their
// FromJson, numbers checked to fit).
class ConfigReading {
public:
    ConfigReading() = delete;

    static void ExpectObject(const nlohmann::json& json, const char* what) {
        if (!json.is_object()) throw std::invalid_argument(std::string("expected an object for ") + what);
    }

    // The member name of a registered enumeration's value; its number as text otherwise.
    template <class E>
    static std::string NameOf(E value) {
        const auto number = static_cast<int64_t>(static_cast<std::underlying_type_t<E>>(value));
        const auto* type = Engine::EnumRegistry::Find<E>();
        const std::string* name = type ? type->NameOf(number) : nullptr;
        return name ? *name : std::to_string(number);
    }

    template <class T>
    static void Read(const nlohmann::json& json, const char* key, T& out) {
        if (auto it = json.find(key); it != json.end() && !it->is_null()) Brannock::detail::ReadStored(*it, out);
    }

    template <class T>
    static void Read(const nlohmann::json& json, const char* key, std::vector<T>& out) {
        out.clear();
        auto it = json.find(key);
        if (it == json.end() || it->is_null()) return;
        if (!it->is_array()) throw std::invalid_argument(std::string("\"") + key + "\" must be an array");
        for (const auto& element : *it) Brannock::detail::ReadStored(element, out.emplace_back());
    }

    template <class K, class V>
    static void Read(const nlohmann::json& json, const char* key, Brannock::SerializedDictionary<K, V>& out) {
        if (auto it = json.find(key); it != json.end() && !it->is_null()) {
            it->get_to(out);
        } else {
            out.Clear();
        }
    }
};

// A sprite field: "<atlas tag>/<sprite name>" or null. A path that names no sprite logs an error
// and reads as none.
class ConfigSprite {
public:
    ConfigSprite() = default;
    const std::shared_ptr<Engine::Sprite>& Get() const { return _sprite; }
    void FromJson(const nlohmann::json& json);
    bool operator==(const ConfigSprite& other) const { return _sprite == other._sprite; }

private:
    std::shared_ptr<Engine::Sprite> _sprite;
};

}  // namespace Geartide::Configs
