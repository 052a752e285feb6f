#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Engine/Tweening/Tween.h"

class PoolableFx;

namespace Geartide::Extensions {

// Moves of pooled effects. The last move of each effect is remembered, and killed (not completed)
// when the effect is reset for reuse, so a recycled effect is never dragged by its old move.
struct PoolableFxExtensions {
    static Engine::Tween MoveTo(PoolableFx& fx, const glm::vec3& position, float duration, bool snapping = false);
    // World x and y only; z is left as it is.
    static Engine::Tween MoveXYTo(PoolableFx& fx, const glm::vec2& position, float duration, bool snapping = false);
    static Engine::Tween LocalMoveTo(PoolableFx& fx, const glm::vec3& position, float duration,
                                     bool snapping = false);
    static Engine::Tween LocalMoveXYTo(PoolableFx& fx, const glm::vec2& position, float duration,
                                       bool snapping = false);

    // Remembers the tween as the effect's move, replacing (not killing) an earlier one.
    static Engine::Tween AddTweener(PoolableFx& fx, Engine::Tween tween);
    // Kills the effect's remembered move when it is still running.
    static void OnResetFx(PoolableFx& fx);
};

}  // namespace Geartide::Extensions
