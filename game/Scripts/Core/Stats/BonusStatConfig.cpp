/*
 * Loads a stat bonus from JSON and builds the label shown for it. The label text comes from the
 * measurement unit and the value, while the stat type decides whether an icon goes in front.
 */
#include "Scripts/Core/Stats/BonusStatConfig.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Scripts/Configs/ConfigReading.h"
#include "Scripts/Extensions/MeasurementUnitExtensions.h"

namespace Geartide {

namespace {

// The inline sprite of the income icon in the mesh text's markup.
constexpr const char* kIncomeIcon = "<sprite name=\"Income\">";

}  // namespace

std::string BonusStatConfig::GetIncreaseLabel() const {
    std::string label = MeasurementUnitExtensions::GetIncreaseLabel(_measurementUnit, _value);
    return _statType == StatType::CTO_Income ? kIncomeIcon + label : label;
}

void BonusStatConfig::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) throw std::invalid_argument("expected an object for a stat bonus");
    // The enumeration names must be registered before the reads below can resolve them. Repeated
    // calls cost one lookup, so each config can ask for it.
    RegisterStatTypes();
    using Configs::ConfigReading;
    ConfigReading::Read(json, "_statType", _statType);
    ConfigReading::Read(json, "_statModifierType", _statModifierType);
    ConfigReading::Read(json, "_value", _value);
    ConfigReading::Read(json, "_measurementUnit", _measurementUnit);
}

}  // namespace Geartide
