#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "EngineExtensions/Collections/SerializedDictionary.h"

namespace Geartide::CarFields {

// An enumeration value of a template field: its member name or its number.
template <class E>
E ReadEnum(const nlohmann::json& value) {
    E out{};
    Brannock::detail::ReadStored(value, out);
    return out;
}

// Calls visit(key, value) for every {"Key", "Value"} pair of the map stored under the field, in
// the stored order; the map is a list of pairs, or an object holding it as "_dictionary".
template <class Visit>
void ForEachPair(const nlohmann::json& fields, std::string_view field, Visit&& visit) {
    auto it = fields.find(std::string(field));
    if (it == fields.end() || it->is_null()) return;
    const nlohmann::json* list = &*it;
    if (list->is_object()) {
        auto inner = list->find("_dictionary");
        if (inner == list->end()) return;
        list = &*inner;
    }
    if (!list->is_array()) throw std::invalid_argument("\"" + std::string(field) + "\" must be a list of pairs");
    for (const auto& pair : *list) visit(pair.at("Key"), pair.contains("Value") ? pair.at("Value") : nlohmann::json());
}

}  // namespace Geartide::CarFields
