/*
 * Reads the daily challenges config and draws a challenge option by weight. FromJson rejects data
 * that the getters could not serve, so Settings and the draw can rely on at least one entry. The
 * public draw sums the weights and passes a random number to the overload that picks.
 */
#include "Scripts/DailyChallenges/DailyChallengesConfig.h"

#include <stdexcept>

#include "Engine/Core/Random.h"
#include "Scripts/Configs/ConfigReading.h"

namespace Geartide::DailyChallenges {

using Reading = Configs::ConfigReading;

void DailyChallengesSettingsConfig::FromJson(const nlohmann::json& json) {
    Reading::ExpectObject(json, "the daily challenges settings");
    Reading::Read(json, "_refreshTime", _refreshTime);
    Reading::Read(json, "_cooldown", _cooldown);
    Reading::Read(json, "_maxAmountChallenges", _maxAmountChallenges);
    Reading::Read(json, "_reward", _reward);
}

void DailyChallengeModel::FromJson(const nlohmann::json& json) {
    Reading::ExpectObject(json, "a challenge option");
    Reading::Read(json, "_taskId", _taskId);
    Reading::Read(json, "_completionAmount", _completionAmount);
    Reading::Read(json, "_isShow", _isShow);
    Reading::Read(json, "_chance", _chance);
    Reading::Read(json, "_reward", _reward);
}

void DailyChallengeOptions::FromJson(const nlohmann::json& json) {
    if (!json.is_array()) throw std::invalid_argument("the options of a challenge kind must be an array");
    // Reading again replaces the old options instead of adding to them.
    Options.clear();
    for (const auto& option : json) Options.emplace_back().FromJson(option);
}

void DailyChallengesConfig::FromJson(const nlohmann::json& json) {
    Reading::ExpectObject(json, "the daily challenges config");
    Reading::Read(json, "_dailyChallengesSettingsConfigs", _dailyChallengesSettingsConfigs);
    Reading::Read(json, "_tasks", _tasks);
    Reading::Read(json, "_description", _description);
    // Settings takes the front of this list, which is undefined for an empty vector.
    if (_dailyChallengesSettingsConfigs.empty()) throw std::invalid_argument("the daily challenges config has no settings");
    // A draw falls back on the last option: a kind without any cannot be drawn.
    for (const auto& kind : _tasks.Keys()) {
        if (_tasks.Item(kind).Options.empty())
            throw std::invalid_argument("the daily challenge kind " + Reading::NameOf(kind) + " has no options");
    }
}

const DailyChallengeModel* DailyChallengesConfig::GetChallengeConfig(TaskType taskType) const {
    if (!_tasks.ContainsKey(taskType)) return nullptr;
    // The weights need not add up to 1: with 1 and 3 the draw covers 0 to 4, and the second option
    // comes three times as often.
    float sum = 0;
    for (const auto& option : _tasks.Item(taskType).Options) sum += option.Chance();
    return GetChallengeConfig(taskType, Engine::Random::Range(0.0f, sum));
}

const DailyChallengeModel* DailyChallengesConfig::GetChallengeConfig(TaskType taskType, float r) const {
    if (!_tasks.ContainsKey(taskType)) return nullptr;
    const auto& options = _tasks.Item(taskType).Options;
    if (options.empty()) return nullptr;
    // With weights 1 and 3, a draw of 0.5 falls to -0.5 at the first option and picks it; a draw
    // of 1 reaches 0 there, then -3 at the second, which is picked.
    for (const auto& option : options) {
        r -= option.Chance();
        // Landing exactly on 0 does not choose the option.
        if (r < 0) return &option;
    }
    // Reached when r equals the full sum, when rounding leaves a rest, or when all weights are 0.
    return &options.back();
}

const std::string* DailyChallengesConfig::GetDescription(const std::string& taskId) const {
    if (!_description.ContainsKey(taskId)) return nullptr;
    // Points into the dictionary, so it holds only while this config lives and is not read again.
    return &_description.Item(taskId);
}

}  // namespace Geartide::DailyChallenges
