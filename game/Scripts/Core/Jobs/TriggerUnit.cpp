/*
 * Reads the link from a detected object to its worker and remaps it, so that a copied object leads
 * to the copied worker.
 */
#include "Scripts/Core/Jobs/TriggerUnit.h"

#include <nlohmann/json.hpp>

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"

namespace Geartide {

void TriggerUnit::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Engine::Behaviour::ReadFields(fields, reader);
    reader.ReadRef(fields, "unit", _unit);
}

void TriggerUnit::RemapReferences(const Engine::ReferenceMap& map) {
    Engine::Behaviour::RemapReferences(map);
    map.Remap(_unit);
}

}  // namespace Geartide
