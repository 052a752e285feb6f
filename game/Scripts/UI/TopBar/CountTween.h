#pragma once

#include <cstdint>
#include <functional>

#include "Engine/Tweening/Tween.h"

namespace Geartide {

// A linear count of an integer to `to` over the duration, from what `from` answers when the tween
// starts; each step hands the rounded value (halves to even) to `step`, the last one `to` itself.
// Counted in double precision, so large balances land on every integer a float would skip.
Engine::Tween CountTween(std::function<int32_t()> from, std::function<void(int32_t)> step, int32_t to,
                         float duration);

}  // namespace Geartide
