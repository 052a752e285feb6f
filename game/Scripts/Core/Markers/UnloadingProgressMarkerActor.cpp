/*
 * Starts work only for a carrier that holds an item of the configured type, which is read from the
 * template.
 */
#include "Scripts/Core/Markers/UnloadingProgressMarkerActor.h"

#include <nlohmann/json.hpp>

#include "Engine/Scene/TemplateReader.h"

namespace Geartide {

// Without constants the factor is 0 rather than a failure.
float UnloadingProgressMarkerActor::Factor() const { return Constants() ? Constants()->UnloadingRate() : 0; }

bool UnloadingProgressMarkerActor::CanStartWork(const BaseCarryController* carrier) const {
    const BaseCarryController* c = Asked(carrier);
    return c && c->HasObject(_type);
}

void UnloadingProgressMarkerActor::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    BaseProgressMarkerActor::ReadFields(fields, reader);
    reader.Read(fields, "_type", _type);
}

}  // namespace Geartide
