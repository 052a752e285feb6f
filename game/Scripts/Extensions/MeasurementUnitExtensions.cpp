/*
 * Formats the value once and lets the unit choose only the suffix; the increase label puts a plus
 * before that same text, so both labels round alike.
 */
#include "Scripts/Extensions/MeasurementUnitExtensions.h"

#include "Scripts/Extensions/MathExtensions.h"
#include "UIFramework/Utilities/Exceptions.h"

namespace Geartide {

std::string MeasurementUnitExtensions::GetIncreaseLabel(MeasurementUnit unit, float value) {
    return std::string("+").append(GetStatDisplayLabel(unit, value));
}

std::string MeasurementUnitExtensions::GetStatDisplayLabel(MeasurementUnit unit, float value) {
    const std::string text = MathExtensions::ToOneDecimalText(value);
    switch (unit) {
        case MeasurementUnit::Number: return text;
        case MeasurementUnit::Percent: return text + "%";
        case MeasurementUnit::Seconds: return text + "s";
    }
    // Reached when a number cast to the enum matches none of its three enumerators.
    throw Brannock::UI::ArgumentOutOfRangeException("unit", "Specified argument was out of the range of valid values.");
}

}  // namespace Geartide
