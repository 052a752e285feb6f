/*
 * Reads staff levels per agent kind from JSON and looks them up by position in the kind's list,
 * not by the level number stored in an entry.
 */
#include "Scripts/Configs/Assistants/AssistantsConfig.h"

#include <algorithm>

#include "Scripts/Configs/ConfigReading.h"
#include "Scripts/Configs/ConfigTypes.h"

namespace Geartide::Core::Configs::Assistants {

using Reading = Geartide::Configs::ConfigReading;

void AssistantConfig::FromJson(const nlohmann::json& json) {
    Reading::ExpectObject(json, "a staff level");
    Reading::Read(json, "_level", _level);
    Reading::Read(json, "_moveSpeed", _moveSpeed);
    Reading::Read(json, "_workSpeed", _workSpeed);
    Reading::Read(json, "_transferAmount", _transferAmount);
}

void AssistantsConfig::FromJson(const nlohmann::json& json) {
    Reading::ExpectObject(json, "the staff config");
    // Agent kinds written by name resolve through the enum registry, so it must be filled before
    // _agents is read.
    Geartide::Configs::RegisterConfigTypes();
    Reading::Read(json, "_agents", _agents);
}

const AssistantConfig* AssistantsConfig::GetConfig(AgentType type, int32_t level) const {
    if (!_agents.ContainsKey(type)) return nullptr;
    const auto& levels = _agents.Item(type);
    if (levels.empty()) return nullptr;
    // With 3 entries, level -1 gives index 0 and level 7 gives index 2. The empty check above
    // keeps size() - 1 from wrapping.
    const auto index = std::min(static_cast<std::size_t>(std::max(level, 0)), levels.size() - 1);
    return &levels[index];
}

int32_t AssistantsConfig::GetMaxLevel(AgentType type) const {
    return static_cast<int32_t>(_agents.Item(type).size()) - 1;
}

}  // namespace Geartide::Core::Configs::Assistants
