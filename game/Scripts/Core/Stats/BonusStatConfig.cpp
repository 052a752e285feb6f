#include "Scripts/Core/Stats/BonusStatConfig.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "EngineExtensions/Collections/SerializedDictionary.h"
#include "Scripts/Extensions/MeasurementUnitExtensions.h"

namespace Geartide {

namespace {

// The inline sprite of the income icon in the mesh text's markup.
constexpr const char* kIncomeIcon = "<sprite name=\"Income\">";

template <class T>
void ReadField(const nlohmann::json& json, const char* key, T& out) {
    if (auto it = json.find(key); it != json.end() && !it->is_null()) Brannock::detail::ReadStored(*it, out);
}

}  // namespace

std::string BonusStatConfig::GetIncreaseLabel() const {
    std::string label = MeasurementUnitExtensions::GetIncreaseLabel(_measurementUnit, _value);
    return _statType == StatType::CTO_Income ? kIncomeIcon + label : label;
}

void BonusStatConfig::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) throw std::invalid_argument("expected an object for a stat bonus");
    RegisterStatTypes();
    ReadField(json, "_statType", _statType);
    ReadField(json, "_statModifierType", _statModifierType);
    ReadField(json, "_value", _value);
    ReadField(json, "_measurementUnit", _measurementUnit);
}

}  // namespace Geartide
