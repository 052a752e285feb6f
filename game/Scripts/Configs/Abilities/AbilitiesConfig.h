#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "EngineExtensions/Collections/SerializedDictionary.h"
#include "Scripts/Configs/ConfigReading.h"
#include "Scripts/Configs/LoadableConfig.h"
#include "Scripts/Core/Stats/BonusStatConfig.h"

namespace Geartide::Core::Configs::Abilities {

// A skill's bonus that is not a stat: an id with its parameters.
class AbilityBonusConfig {
public:
    const std::string& AbilityId() const { return _abilityId; }
    float FloatParam1() const { return _floatParam1; }
    float FloatParam2() const { return _floatParam2; }
    const std::string& StringParam() const { return _stringParam; }
    void FromJson(const nlohmann::json& json);

private:
    std::string _abilityId;
    float _floatParam1 = 0;
    float _floatParam2 = 0;
    std::string _stringParam;
};

class AbilityInfo {
public:
    const std::string& Title() const { return _title; }
    const std::string& Description() const { return _description; }
    void FromJson(const nlohmann::json& json);

private:
    std::string _title;
    std::string _description;
};

// One skill level: its price in experience tokens and its bonus.
class AbilityLevelConfig {
public:
    int32_t Level() const { return _level; }
    int32_t TokensAmount() const { return _tokensAmount; }
    const std::string& SpriteId() const { return _spriteId; }
    const BonusStatConfig& Stats() const { return _stats; }
    const AbilityBonusConfig& Bonus() const { return _bonus; }
    // The stat's increase label, else "+" and the first positive parameter, else empty.
    std::string GetBonus() const;
    void FromJson(const nlohmann::json& json);

private:
    int32_t _level = 0;
    int32_t _tokensAmount = 0;
    std::string _spriteId;
    BonusStatConfig _stats;
    AbilityBonusConfig _bonus;
};

class AbilitiesConfig : public Geartide::Configs::LoadableConfig {
public:
    void FromJson(const nlohmann::json& json) override;

    int32_t FreeBuy() const { return _freeBuy; }
    const std::vector<AbilityLevelConfig>& AbilitiesLevels() const { return _abilitiesLevels; }
    std::shared_ptr<Engine::Sprite> GetIcon(const std::string& spriteId) const;
    // The info of the first entry of that level, keyed by its stat type's name, else by its
    // ability id; none when there is no such entry or info.
    const AbilityInfo* GetAbilityInfo(int32_t level) const;
    // The info's description; empty without an info.
    std::string GetDescription(int32_t level) const;
    // The level is the last entry's.
    bool IsLast(int32_t level) const;

private:
    int32_t _freeBuy = 0;
    std::vector<AbilityLevelConfig> _abilitiesLevels;
    Brannock::SerializedDictionary<std::string, Geartide::Configs::ConfigSprite> _icons;
    Brannock::SerializedDictionary<std::string, AbilityInfo> _infos;
};

}  // namespace Geartide::Core::Configs::Abilities
