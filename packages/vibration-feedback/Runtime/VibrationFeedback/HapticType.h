/*
 * Haptic kinds, whose values index the Android provider's pattern table.
 */
#pragma once

namespace Brannock {

enum class HapticType { Selection = 0, Success = 1, Warning = 2, Failure = 3, LightImpact = 4, MediumImpact = 5, HeavyImpact = 6 };

}  // namespace Brannock
