/*
 * Reads one skin's unlock rule: how the conditions combine and the conditions themselves. Trigger
 * types are registered before the fields are read.
 */
#include "Scripts/Skins/SkinsTriggersConfig.h"

#include "Scripts/Configs/ConfigReading.h"
#include "Scripts/Triggers/TriggerTypes.h"

namespace Geartide {

void SkinsTriggersConfig::FromJson(const nlohmann::json& json) {
    using Reading = Configs::ConfigReading;
    Reading::ExpectObject(json, "a skin's unlock conditions");
    Triggers::RegisterTriggerTypes();
    Reading::Read(json, "Id", Id);
    Reading::Read(json, "UnlockType", UnlockType);
    Reading::Read(json, "EventParams", EventParams);
}

}  // namespace Geartide
