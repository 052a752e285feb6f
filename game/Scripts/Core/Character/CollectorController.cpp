/*
 * Reads the point that collected cash flies to from the template's target field and lets a
 * reference map redirect it.
 */
#include "Scripts/Core/Character/CollectorController.h"

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"

namespace Geartide {

void CollectorController::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    SceneActor::ReadFields(fields, reader);
    reader.ReadRef(fields, "target", _target);
}

void CollectorController::RemapReferences(const Engine::ReferenceMap& map) {
    SceneActor::RemapReferences(map);
    map.Remap(_target);
}

}  // namespace Geartide
