/*
 * Keeps an enumeration as its full name and resolves it through the registry on each call to Type.
 * Nothing is cached, so a name read from JSON before its enumeration has registered resolves
 * later.
 */
#include "EngineExtensions/Types/SerializedEnumType.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/EnumRegistry.h"

namespace Brannock {

const Engine::EnumType* SerializedEnumType::Type() const {
    const Engine::EnumType* type = nullptr;
    TryGetEnumType(_typeName, type);
    return type;
}

void SerializedEnumType::SetType(const Engine::EnumType* type) { _typeName = type ? type->FullName() : std::string(); }

bool SerializedEnumType::TryGetEnumType(std::string_view name, const Engine::EnumType*& type) {
    // An empty name means no type and skips the lookup.
    type = name.empty() ? nullptr : Engine::EnumRegistry::Find(name);
    return type != nullptr;
}

void to_json(nlohmann::json& json, const SerializedEnumType& value) {
    json = nlohmann::json{{"_typeName", value._typeName}};
}

void from_json(const nlohmann::json& json, SerializedEnumType& value) {
    // A missing key gives the empty name; JSON that is not an object makes value() throw.
    value._typeName = json.value("_typeName", std::string());
}

}  // namespace Brannock
