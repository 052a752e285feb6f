/*
 * Fills one condition's text fields from JSON through the shared config reader.
 */
#include "Scripts/Triggers/TriggerEventParams.h"

#include "Scripts/Configs/ConfigReading.h"

namespace Geartide::Triggers {

void TriggerEventParams::FromJson(const nlohmann::json& json) {
    using Reading = Configs::ConfigReading;
    // Comes before the reads, which look members up by name and so need an object.
    Reading::ExpectObject(json, "trigger params");
    Reading::Read(json, "EventType", EventType);
    Reading::Read(json, "Param1", Param1);
    Reading::Read(json, "Param2", Param2);
    Reading::Read(json, "Param3", Param3);
}

}  // namespace Geartide::Triggers
