#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "EngineExtensions/Collections/SerializedDictionary.h"
#include "Scripts/Configs/LoadableConfig.h"
#include "Scripts/Currency/GameResource.h"
#include "Scripts/DailyChallenges/TaskType.h"

namespace Geartide::DailyChallenges {

// The challenge day (same rule as the reward day), the size of a set and its main reward.
class DailyChallengesSettingsConfig {
public:
    // "HH:mm:ss".
    const std::string& RefreshTime() const { return _refreshTime; }
    // Hours added to today's refresh time once its hour has been reached.
    float Cooldown() const { return _cooldown; }
    int32_t MaxAmountChallenges() const { return _maxAmountChallenges; }
    const GameResource& Reward() const { return _reward; }
    void FromJson(const nlohmann::json& json);

private:
    std::string _refreshTime;
    float _cooldown = 0;
    int32_t _maxAmountChallenges = 0;
    GameResource _reward;
};

// One option of a task kind.
class DailyChallengeModel {
public:
    const std::string& TaskId() const { return _taskId; }
    int32_t CompletionAmount() const { return _completionAmount; }
    bool IsShow() const { return _isShow; }
    // Weight among the options of its kind.
    float Chance() const { return _chance; }
    const GameResource& Reward() const { return _reward; }
    void FromJson(const nlohmann::json& json);

private:
    std::string _taskId;
    int32_t _completionAmount = 0;
    bool _isShow = false;
    float _chance = 0;
    GameResource _reward;
};

// The options of one kind, stored as a plain array.
struct DailyChallengeOptions {
    std::vector<DailyChallengeModel> Options;
    void FromJson(const nlohmann::json& json);
};

// Which task options exist for each kind, with their weights, targets and rewards, and the task
// descriptions by task id.
class DailyChallengesConfig : public Configs::LoadableConfig {
public:
    // No settings, or a kind with an empty option list, throws std::invalid_argument.
    void FromJson(const nlohmann::json& json) override;

    // The first settings entry.
    const DailyChallengesSettingsConfig& Settings() const { return _dailyChallengesSettingsConfigs.front(); }
    // An option of the kind drawn by weight; null when the kind has no options.
    const DailyChallengeModel* GetChallengeConfig(TaskType taskType) const;
    // The same with the draw given: r in [0, sum of the chances].
    const DailyChallengeModel* GetChallengeConfig(TaskType taskType, float r) const;
    // Null when the id has no description.
    const std::string* GetDescription(const std::string& taskId) const;

private:
    std::vector<DailyChallengesSettingsConfig> _dailyChallengesSettingsConfigs;
    Brannock::SerializedDictionary<TaskType, DailyChallengeOptions> _tasks;
    Brannock::SerializedDictionary<std::string, std::string> _description;
};

}  // namespace Geartide::DailyChallenges
