/*
 * Reads the floor kind of a trigger volume from its template fields, after the base component's
 * own.
 */
#include "Scripts/Core/Character/StepsZone.h"

#include "Engine/Scene/TemplateReader.h"

namespace Geartide {

void StepsZone::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Component::ReadFields(fields, reader);
    reader.Read(fields, "_stepType", _stepType);
}

}  // namespace Geartide
