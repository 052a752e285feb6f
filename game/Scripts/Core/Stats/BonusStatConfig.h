#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Scripts/Core/Stats/StatType.h"
#include "Scripts/Extensions/MeasurementUnit.h"

namespace Geartide {

// A stat bonus of a skill level or a skin.
class BonusStatConfig {
public:
    StatType GetStatType() const { return _statType; }
    StatModifierType GetStatModifierType() const { return _statModifierType; }
    float Value() const { return _value; }
    MeasurementUnit GetMeasurementUnit() const { return _measurementUnit; }

    // The unit's increase label of the value; the income bonus shows the income icon before it.
    std::string GetIncreaseLabel() const;

    // { "_statType", "_statModifierType", "_value", "_measurementUnit" }, enumerations by name or number.
    void FromJson(const nlohmann::json& json);

private:
    StatType _statType = StatType::None;
    StatModifierType _statModifierType = StatModifierType::Add;
    float _value = 0;
    MeasurementUnit _measurementUnit = MeasurementUnit::Number;
};

}  // namespace Geartide
