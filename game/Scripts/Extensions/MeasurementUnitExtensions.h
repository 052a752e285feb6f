#pragma once

#include <string>

#include "Scripts/Extensions/MeasurementUnit.h"

namespace Geartide {

// Stat values with their unit: at most one decimal, "%" for percent and "s" for seconds.
class MeasurementUnitExtensions {
public:
    MeasurementUnitExtensions() = delete;

    // "+3", "+1.5s", "+20%". Any other unit throws Brannock::UI::ArgumentOutOfRangeException on "unit".
    static std::string GetIncreaseLabel(MeasurementUnit unit, float value);
    // The same without the "+".
    static std::string GetStatDisplayLabel(MeasurementUnit unit, float value);
};

}  // namespace Geartide
