#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Engine {
class EnumType;
}

namespace Brannock {

// A stored reference to an enumeration type by its full name.
class SerializedEnumType {
public:
    SerializedEnumType() = default;

    // The enumeration of the stored name; nothing when no enumeration has it.
    const Engine::EnumType* Type() const;
    // Stores the type's full name, or an empty name for nothing.
    void SetType(const Engine::EnumType* type);

    // Looks the full name up among the registered enumerations (Engine::EnumRegistry): C++ has
    // no reflection, so an enumeration is found only once it has registered.
    static bool TryGetEnumType(std::string_view name, const Engine::EnumType*& type);

private:
    friend void from_json(const nlohmann::json& json, SerializedEnumType& value);
    friend void to_json(nlohmann::json& json, const SerializedEnumType& value);

    std::string _typeName;
};

// Stored as {"_typeName": "Namespace.Name"}.
void to_json(nlohmann::json& json, const SerializedEnumType& value);
void from_json(const nlohmann::json& json, SerializedEnumType& value);

}  // namespace Brannock
