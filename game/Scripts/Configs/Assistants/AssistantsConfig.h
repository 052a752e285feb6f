#pragma once

#include <cstdint>
#include <vector>

#include "EngineExtensions/Collections/SerializedDictionary.h"
#include "Scripts/Configs/AgentType.h"
#include "Scripts/Configs/LoadableConfig.h"

namespace Geartide::Core::Configs::Assistants {

// One staff level.
class AssistantConfig {
public:
    int32_t Level() const { return _level; }
    float MoveSpeed() const { return _moveSpeed; }
    float WorkSpeed() const { return _workSpeed; }
    int32_t TransferAmount() const { return _transferAmount; }
    void FromJson(const nlohmann::json& json);

private:
    int32_t _level = 0;
    float _moveSpeed = 0;
    float _workSpeed = 0;
    int32_t _transferAmount = 0;
};

// The dictionary reads its lists of levels through nlohmann-json.
inline void from_json(const nlohmann::json& json, AssistantConfig& config) { config.FromJson(json); }

// The hired staff's levels by kind, indexed by staff level.
class AssistantsConfig : public Geartide::Configs::LoadableConfig {
public:
    void FromJson(const nlohmann::json& json) override;

    // None for a kind without levels; else the level's entry, clamped to the first and last.
    const AssistantConfig* GetConfig(AgentType type, int32_t level) const;
    // The kind's level count minus 1; a kind without levels throws Brannock::KeyNotFoundException.
    int32_t GetMaxLevel(AgentType type) const;

private:
    Brannock::SerializedDictionary<AgentType, std::vector<AssistantConfig>> _agents;
};

}  // namespace Geartide::Core::Configs::Assistants
