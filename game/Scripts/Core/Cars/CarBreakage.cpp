/*
 * Holds a flat list of breakage kinds with their parts and searches it linearly. ReadFields
 * replaces the whole list, so pointers handed out by Find or GetParts do not survive it. If a kind
 * is listed twice, both entries are stored but Find reaches only the first.
 */
#include "Scripts/Core/Cars/CarBreakage.h"

#include <nlohmann/json.hpp>

#include "Scripts/Core/Cars/CarFields.h"

namespace Geartide {

std::vector<CarParts>* CarBreakage::Find(BreakageType type) {
    for (auto& [key, parts] : _breakages)
        if (key == type) return &parts;
    return nullptr;
}

CarParts* CarBreakage::GetParts(BreakageType type, CarSide side) {
    std::vector<CarParts>* parts = Find(type);
    if (!parts) return nullptr;
    // Stored order decides: with two parts that both include the side, the earlier one is
    // returned.
    for (CarParts& part : *parts)
        if (Includes(part.Side(), side)) return &part;
    return nullptr;
}

void CarBreakage::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    _breakages.clear();
    CarFields::ForEachPair(fields, "_breakages", [&](const nlohmann::json& key, const nlohmann::json& value) {
        std::vector<CarParts> parts;
        if (value.is_array())
            for (const auto& entry : value) parts.emplace_back().ReadFields(entry, reader);
        _breakages.emplace_back(CarFields::ReadEnum<BreakageType>(key), std::move(parts));
    });
}

void CarBreakage::RemapReferences(const Engine::ReferenceMap& map) {
    for (auto& [type, parts] : _breakages)
        for (CarParts& part : parts) part.RemapReferences(map);
}

}  // namespace Geartide
