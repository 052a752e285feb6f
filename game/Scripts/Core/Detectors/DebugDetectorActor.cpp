/*
 * Reads the base's fields, then the switch that the next ManualUpdate turns into Activate or
 * Deactivate.
 */
#include "Scripts/Core/Detectors/DebugDetectorActor.h"

#include <nlohmann/json.hpp>

#include "Engine/Scene/TemplateReader.h"

namespace Geartide {

void DebugDetectorActor::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    BaseDetectorActor::ReadFields(fields, reader);
    reader.Read(fields, "shouldActivate", _shouldActivate);
}

}  // namespace Geartide
