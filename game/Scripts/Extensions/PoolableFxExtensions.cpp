/*
 * Starts moves on pooled effects and ties them to the effect's life in the pool. Each move
 * function builds a tween on the effect's transform and passes it through AddTweener, which files
 * it under the effect's address in a host-local map. Creating that map also subscribes to the
 * manager's reset event, and the event leads back to OnResetFx, which looks the effect up and
 * stops its move.
 */
#include "Scripts/Extensions/PoolableFxExtensions.h"

#include <cmath>
#include <stdexcept>
#include <unordered_map>

#include "Engine/Core/HostLocal.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweening/TransformTweens.h"
#include "Engine/Tweening/Tweens.h"
#include "FxManager/FxManager.h"
#include "FxManager/PoolableFx.h"

namespace Geartide::Extensions {

namespace {

// The remembered moves of one run, with the reset hook it adds on first use.
struct UsedMoves {
    // The keys are only compared, not dereferenced. An entry stays after its tween ends, until the
    // next move of the same effect overwrites it.
    std::unordered_map<const PoolableFx*, Engine::Tween> used;
    // Declared after the map, so the map exists before the hook does. The handler captures nothing
    // and finds the map again through s_used.
    Engine::Subscription onReset = FxManager::ResetFx.Subscribe([](PoolableFx& fx) { PoolableFxExtensions::OnResetFx(fx); });
    ~UsedMoves() { onReset.Unsubscribe(); }
};

Engine::HostLocal<UsedMoves> s_used;

// Throws before any tween is made, so a failing move leaves the remembered one untouched.
Engine::Transform& TransformOf(PoolableFx& fx) {
    Engine::Transform* transform = fx.Transform();
    if (!transform) throw std::logic_error("[PoolableFxExtensions] the effect has no transform");
    return *transform;
}

// std::round takes halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
float Snap(float value, bool snapping) { return snapping ? std::round(value) : value; }

// A move of x and y alone: z is read anew at every step, so other writers of z are kept.
Engine::Tween MoveXY(Engine::Transform& transform, const glm::vec2& to, float duration, bool snapping, bool local) {
    // Both the getter and the setter go through this one reader, so the start value, the kept z
    // and the write all use the same space, local or world.
    const auto read = [&transform, local] { return local ? transform.LocalPosition() : transform.Position(); };
    Engine::Tween tween = Engine::Tweens::To(
        [read] { return glm::vec2(read()); },
        [&transform, read, local, snapping](glm::vec2 v) {
            // Snapping rounds x and y only; the z just read passes through unrounded.
            const glm::vec3 p(Snap(v.x, snapping), Snap(v.y, snapping), read().z);
            if (local) {
                transform.SetLocalPosition(p);
            } else {
                transform.SetPosition(p);
            }
        },
        to, duration);
    tween.SetTarget(&transform);
    return tween;
}

}  // namespace

Engine::Tween PoolableFxExtensions::MoveTo(PoolableFx& fx, const glm::vec3& position, float duration, bool snapping) {
    return AddTweener(fx, Engine::TransformTweens::Move(TransformOf(fx), position, duration, snapping));
}

Engine::Tween PoolableFxExtensions::MoveXYTo(PoolableFx& fx, const glm::vec2& position, float duration, bool snapping) {
    return AddTweener(fx, MoveXY(TransformOf(fx), position, duration, snapping, false));
}

Engine::Tween PoolableFxExtensions::LocalMoveTo(PoolableFx& fx, const glm::vec3& position, float duration,
                                                bool snapping) {
    return AddTweener(fx, Engine::TransformTweens::LocalMove(TransformOf(fx), position, duration, snapping));
}

Engine::Tween PoolableFxExtensions::LocalMoveXYTo(PoolableFx& fx, const glm::vec2& position, float duration,
                                                  bool snapping) {
    return AddTweener(fx, MoveXY(TransformOf(fx), position, duration, snapping, true));
}

Engine::Tween PoolableFxExtensions::AddTweener(PoolableFx& fx, Engine::Tween tween) {
    // Assignment through the index adds the first move of an effect and overwrites a later one;
    // from then on a reset reaches only the newest tween.
    s_used.Get().used[&fx] = tween;
    return tween;
}

void PoolableFxExtensions::OnResetFx(PoolableFx& fx) {
    auto& used = s_used.Get().used;
    auto it = used.find(&fx);
    // find adds no entry for an effect that was never moved, and the activity test skips a move
    // that has already ended.
    if (it != used.end() && it->second.IsActive()) it->second.Kill(false);
}

}  // namespace Geartide::Extensions
