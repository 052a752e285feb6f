/*
 * Maps a configured modifier kind to a new modifier object. The value's meaning depends on the
 * kind: 10 adds ten, grows by ten percent, or multiplies by ten.
 */
#include "Scripts/Core/Stats/StatModifierExtensions.h"

#include "Scripts/Core/Stats/StatModifiers.h"
#include "UIFramework/Utilities/Exceptions.h"

namespace Geartide {

std::shared_ptr<BaseStatModifier> StatModifierExtensions::GetModifier(StatModifierType type, float value) {
    switch (type) {
        case StatModifierType::Add: return std::make_shared<AddFlatStatModifier>(value);
        case StatModifierType::MpyInitial: return std::make_shared<MpyInitialStatModifier>(value);
        case StatModifierType::MpyTotal: return std::make_shared<MpyTotalStatModifier>(value);
        case StatModifierType::SimpleMpy: return std::make_shared<SimpleMpyModifier>(value);
    }
    // Reached when the enum holds a number outside the four kinds, which a cast or a numeric
    // config entry can produce.
    throw Brannock::UI::ArgumentOutOfRangeException("type", "Specified argument was out of the range of valid values.");
}

}  // namespace Geartide
