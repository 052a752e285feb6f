/*
 * Draws the masking offsets; End is exclusive, so 7776 is the largest.
 */
#include "SafeValues/Offset.h"

#include "Engine/Core/Random.h"

namespace Brannock::SafeValues {

int32_t Offset::RandomOffset() { return Engine::Random::Range(RandomRange.Start, RandomRange.End); }

}  // namespace Brannock::SafeValues
