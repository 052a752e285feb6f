/*
 * Switches a car part between two scene objects, one for the broken and one for the regular look.
 * Either object may be absent, in which case only the other is switched.
 */
#include "Scripts/Core/Cars/CarParts.h"

#include <nlohmann/json.hpp>

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Scripts/Core/Cars/CarFields.h"

namespace Geartide {

void CarParts::ChangeState(bool isBroken) {
    _isBroken = isBroken;
    if (Engine::SceneObject* broken = _brokenState.Get()) broken->SetActive(isBroken);
    if (Engine::SceneObject* regular = _regularState.Get()) regular->SetActive(!isBroken);
}

void CarParts::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    if (auto side = fields.find("_side"); side != fields.end()) _side = CarFields::ReadEnum<CarSide>(*side);
    reader.ReadRef(fields, "_brokenState", _brokenState);
    reader.ReadRef(fields, "_regularState", _regularState);
    // This sets the flag alone; the scene objects keep their active state until ChangeState is
    // called.
    reader.Read(fields, "_isBroken", _isBroken);
}

void CarParts::RemapReferences(const Engine::ReferenceMap& map) { map.Remap(_brokenState, _regularState); }

}  // namespace Geartide
