/*
 * Reads, remaps and searches lists of side-tagged transforms. ReadList builds the entries from a
 * template, RemapList then redirects their references through a map, and FirstFor picks an entry
 * for a car's side.
 */
#include "Scripts/Core/Cars/CarVfxTransform.h"

#include <nlohmann/json.hpp>

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Scripts/Core/Cars/CarFields.h"

namespace Geartide {

void CarVfxTransform::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    // Without the field the side stays All, which is bit 4, so FirstFor skips the entry for Left
    // and for Right.
    if (auto side = fields.find("_side"); side != fields.end()) _side = CarFields::ReadEnum<CarSide>(*side);
    reader.ReadRef(fields, "_transform", _transform);
}

void CarVfxTransform::RemapReferences(const Engine::ReferenceMap& map) { map.Remap(_transform); }

std::vector<CarVfxTransform> CarVfxTransform::ReadList(const nlohmann::json& list, Engine::TemplateReader& reader) {
    std::vector<CarVfxTransform> out;
    if (!list.is_array()) return out;
    for (const auto& entry : list) out.emplace_back().ReadFields(entry, reader);
    return out;
}

void CarVfxTransform::RemapList(std::vector<CarVfxTransform>& list, const Engine::ReferenceMap& map) {
    for (auto& entry : list) entry.RemapReferences(map);
}

const CarVfxTransform* CarVfxTransform::FirstFor(const std::vector<CarVfxTransform>& list, CarSide side) {
    // List order decides between several matches. A side of 3 matches Left, since 1 & ~3 is 0.
    for (const auto& entry : list)
        if (Includes(entry.Side(), side)) return &entry;
    return nullptr;
}

}  // namespace Geartide
