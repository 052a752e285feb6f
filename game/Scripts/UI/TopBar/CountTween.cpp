/*
 * Builds an integer count on a tween that runs from 0 to 1, so the float carries just the fraction
 * and not the balance itself.
 */
#include "Scripts/UI/TopBar/CountTween.h"

#include <cmath>
#include <memory>
#include <utility>

#include "Engine/Tweening/Tweens.h"

namespace Geartide {

Engine::Tween CountTween(std::function<int32_t()> from, std::function<void(int32_t)> step, int32_t to,
                         float duration) {
    // Shared by both callbacks: the getter stores the starting number and the setter reads it.
    auto start = std::make_shared<int32_t>(0);
    return Engine::Tweens::To(
               [start, from = std::move(from)] {
                   *start = from();
                   return 0.0f;
               },
               [start, step = std::move(step), to](float fraction) {
                   if (fraction >= 1.0f) {
                       step(to);
                       return;
                   }
                   // From 10 to 15 at fraction 0.5 this gives 12.5, which is written as 12.
                   const double shown = *start + (static_cast<double>(to) - *start) * fraction;
                   step(static_cast<int32_t>(std::nearbyint(shown)));
               },
               1.0f, duration)
        .SetEase(Engine::Ease::Linear);
}

}  // namespace Geartide
