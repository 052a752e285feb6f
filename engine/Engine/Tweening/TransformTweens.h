#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "Engine/Tweening/Tween.h"
#include "Engine/Tweening/TweenPath.h"

namespace Engine {

class Transform;

enum class RotateMode {
    Fast,           // the shortest way to the end rotation
    FastBeyond360,  // each Euler angle from the current one to the given one, full turns included
};

// Tweens of a transform, each with the transform as its target (they die with it). Positions,
// rotations and scales are read when the tween starts. snapping rounds positions to whole units.
struct TransformTweens {
    static Tween Move(Transform& transform, const glm::vec3& to, float duration, bool snapping = false);
    static Tween LocalMove(Transform& transform, const glm::vec3& to, float duration, bool snapping = false);
    static Tween Scale(Transform& transform, const glm::vec3& to, float duration);
    static Tween Scale(Transform& transform, float to, float duration);
    // One axis only; the other two stay as they are while the tween runs.
    static Tween ScaleY(Transform& transform, float to, float duration);
    static Tween LocalMoveY(Transform& transform, float to, float duration);
    // Euler angles in degrees, as the engine's Math has them.
    static Tween Rotate(Transform& transform, const glm::vec3& eulerDegrees, float duration,
                        RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(Transform& transform, const glm::vec3& eulerDegrees, float duration,
                             RotateMode mode = RotateMode::Fast);
    // The world position to `to` in numJumps hops of jumpPower height (world up).
    static Tween Jump(Transform& transform, const glm::vec3& to, float jumpPower, int numJumps, float duration,
                      bool snapping = false);

    // Out by punch and back, swinging vibrato times; elasticity 0..1 scales the swings past the
    // start. They end where they began: the local position, the local scale, the local Euler angles.
    static Tween PunchPosition(Transform& transform, const glm::vec3& punch, float duration, int vibrato = 10,
                               float elasticity = 1, bool snapping = false);
    static Tween PunchScale(Transform& transform, const glm::vec3& punch, float duration, int vibrato = 10,
                            float elasticity = 1);
    static Tween PunchRotation(Transform& transform, const glm::vec3& punch, float duration, int vibrato = 10,
                               float elasticity = 1);

    // Random shakes up to strength per axis (0 leaves an axis out), vibrato a second; each
    // direction turns from the opposite of the last by up to randomness degrees; fadeOut shrinks
    // them towards the end. They end where they began. A duration of 0 or less makes no tween (an
    // empty handle) and logs a warning.
    static Tween ShakePosition(Transform& transform, float duration, const glm::vec3& strength, int vibrato = 10,
                               float randomness = 90, bool snapping = false, bool fadeOut = true);
    static Tween ShakeScale(Transform& transform, float duration, const glm::vec3& strength, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);
    static Tween ShakeRotation(Transform& transform, float duration, const glm::vec3& strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);

    // From the position at the start through the waypoints at constant speed (world or local),
    // each curved segment sampled `resolution` times for it.
    static Tween Path(Transform& transform, std::vector<glm::vec3> waypoints, float duration,
                      PathType type = PathType::Linear, int resolution = TweenPath::DefaultResolution);
    static Tween LocalPath(Transform& transform, std::vector<glm::vec3> waypoints, float duration,
                           PathType type = PathType::Linear, int resolution = TweenPath::DefaultResolution);
};

}  // namespace Engine
