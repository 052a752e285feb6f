#pragma once

#include <memory>

#include "Scripts/Core/Stats/BaseStatModifier.h"
#include "Scripts/Core/Stats/StatType.h"

namespace Geartide {

class StatModifierExtensions {
public:
    StatModifierExtensions() = delete;

    // The modifier of that kind for a config value, at the kind's own order. Any other type throws
    // Brannock::UI::ArgumentOutOfRangeException on "type".
    static std::shared_ptr<BaseStatModifier> GetModifier(StatModifierType type, float value);
};

}  // namespace Geartide
