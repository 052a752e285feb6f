/*
 * Fills one agent skin entry from its JSON object. The shape check comes first and the config
 * types are registered before any field is read.
 */
#include "Scripts/Skins/AgentSkinConfig.h"

#include "Scripts/Configs/ConfigReading.h"
#include "Scripts/Configs/ConfigTypes.h"

namespace Geartide {

void AgentSkinConfig::FromJson(const nlohmann::json& json) {
    using Reading = Configs::ConfigReading;
    Reading::ExpectObject(json, "an agent skin");
    Configs::RegisterConfigTypes();
    Reading::Read(json, "_id", _id);
    Reading::Read(json, "_agentType", _agentType);
    Reading::Read(json, "_viewId", _viewId);
}

}  // namespace Geartide
