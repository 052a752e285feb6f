/*
 * Fills the skill records from JSON and answers lookups on them. The config reads its levels, and
 * each level reads its own stat and bonus records, through ConfigReading. Lookups by level scan
 * the list in file order, and a level's info is then found in a dictionary under a key derived
 * from that level's stat or bonus.
 */
#include "Scripts/Configs/Abilities/AbilitiesConfig.h"

#include "Scripts/Core/Stats/StatType.h"
#include "Scripts/Extensions/MathExtensions.h"

namespace Geartide::Core::Configs::Abilities {

using Reading = Geartide::Configs::ConfigReading;

void AbilityBonusConfig::FromJson(const nlohmann::json& json) {
    Reading::ExpectObject(json, "a skill bonus");
    Reading::Read(json, "_abilityId", _abilityId);
    Reading::Read(json, "_floatParam1", _floatParam1);
    Reading::Read(json, "_floatParam2", _floatParam2);
    Reading::Read(json, "_stringParam", _stringParam);
}

void AbilityInfo::FromJson(const nlohmann::json& json) {
    Reading::ExpectObject(json, "a skill info");
    Reading::Read(json, "_title", _title);
    Reading::Read(json, "_description", _description);
}

void AbilityLevelConfig::FromJson(const nlohmann::json& json) {
    Reading::ExpectObject(json, "a skill level");
    Reading::Read(json, "_level", _level);
    Reading::Read(json, "_tokensAmount", _tokensAmount);
    Reading::Read(json, "_spriteId", _spriteId);
    Reading::Read(json, "_stats", _stats);
    Reading::Read(json, "_bonus", _bonus);
}

std::string AbilityLevelConfig::GetBonus() const {
    // A stat hides the bonus parameters. Without one, parameters 0 and 5 give the label from the
    // second, while negative values give none.
    if (_stats.GetStatType() != StatType::None) return _stats.GetIncreaseLabel();
    if (_bonus.FloatParam1() > 0) return std::string("+").append(MathExtensions::ToGeneralText(_bonus.FloatParam1()));
    if (_bonus.FloatParam2() > 0) return std::string("+").append(MathExtensions::ToGeneralText(_bonus.FloatParam2()));
    return "";
}

void AbilitiesConfig::FromJson(const nlohmann::json& json) {
    Reading::ExpectObject(json, "the skills config");
    Reading::Read(json, "_freeBuy", _freeBuy);
    Reading::Read(json, "_abilitiesLevels", _abilitiesLevels);
    Reading::Read(json, "_icons", _icons);
    Reading::Read(json, "_infos", _infos);
}

std::shared_ptr<Engine::Sprite> AbilitiesConfig::GetIcon(const std::string& spriteId) const {
    return _icons.ContainsKey(spriteId) ? _icons.Item(spriteId).Get() : nullptr;
}

const AbilityInfo* AbilitiesConfig::GetAbilityInfo(int32_t level) const {
    for (const auto& entry : _abilitiesLevels) {
        if (entry.Level() != level) continue;
        const StatType stat = entry.Stats().GetStatType();
        // The dictionary thus mixes two kinds of key: stat type names and ability ids.
        const std::string key = stat != StatType::None ? Reading::NameOf(stat) : entry.Bonus().AbilityId();
        // The pointer aims into _infos, so it must not be kept after the config is destroyed or
        // read again.
        return _infos.ContainsKey(key) ? &_infos.Item(key) : nullptr;
    }
    return nullptr;
}

std::string AbilitiesConfig::GetDescription(int32_t level) const {
    const AbilityInfo* info = GetAbilityInfo(level);
    return info ? info->Description() : "";
}

bool AbilitiesConfig::IsLast(int32_t level) const {
    // Compares with the last entry in file order, not the highest level: for levels 1, 3, 2 the
    // last is 2.
    return !_abilitiesLevels.empty() && _abilitiesLevels.back().Level() == level;
}

}  // namespace Geartide::Core::Configs::Abilities
