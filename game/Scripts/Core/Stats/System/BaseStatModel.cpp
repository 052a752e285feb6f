/*
 * Builds the modifier once from the config's kind and value; an unknown kind throws.
 */
#include "Scripts/Core/Stats/System/BaseStatModel.h"

#include "Scripts/Core/Stats/StatModifierExtensions.h"

namespace Geartide {

BaseStatModel::BaseStatModel(const BonusStatConfig& config)
    : _modifier(StatModifierExtensions::GetModifier(config.GetStatModifierType(), config.Value())) {}

}  // namespace Geartide
