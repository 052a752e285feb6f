/*
 * Builds tweens that drive a transform's position, scale or rotation through getter and setter
 * lambdas. Plain moves go to Tweens::To; punches, shakes, jumps, rotations and paths go to
 * detail::ShapeTween as a pair of lambdas, one that captures the start state and one that writes
 * the value for an eased fraction. The pair shares its state through a shared_ptr, and the step
 * lambda relies on the start lambda having run. The lambdas hold the transform by reference or raw
 * pointer, so SetTarget, which ends the tween with the transform, is what keeps them from
 * dangling.
 */
#include "Engine/Tweening/TransformTweens.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>

#include <glm/geometric.hpp>
#include <glm/gtx/rotate_vector.hpp>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Random.h"
#include "Engine/Math/MathUtil.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweening/Tweens.h"

namespace Engine {
namespace {

using Vec3Get = glm::vec3 (Transform::*)() const;

glm::vec3 Snap(const glm::vec3& v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }

// Accessors of one vector property of a transform.
struct Property {
    std::function<glm::vec3()> get;
    std::function<void(glm::vec3)> set;
};

Property WorldPosition(Transform& t) {
    return {[&t] { return t.Position(); }, [&t](glm::vec3 v) { t.SetPosition(v); }};
}
Property LocalPosition(Transform& t) {
    return {[&t] { return t.LocalPosition(); }, [&t](glm::vec3 v) { t.SetLocalPosition(v); }};
}
Property LocalScale(Transform& t) {
    return {[&t] { return t.LocalScale(); }, [&t](glm::vec3 v) { t.SetLocalScale(v); }};
}
Property LocalEuler(Transform& t) {
    return {[&t] { return t.LocalEulerAngles(); }, [&t](glm::vec3 v) { t.SetLocalEulerAngles(v); }};
}

Tween MoveOf(Transform& t, Property p, const glm::vec3& to, float duration, bool snapping) {
    auto set = snapping ? std::function<void(glm::vec3)>([set = p.set](glm::vec3 v) { set(Snap(v)); }) : p.set;
    return Tweens::To(p.get, std::move(set), to, duration).SetTarget(&t);
}

// Offsets from the start value, reached one after another at even steps of the eased time; the
// first and the last are zero.
struct Offsets {
    glm::vec3 base{0};
    std::vector<glm::vec3> points;

    // Picks the segment that holds the eased time and interpolates within it. With 4 points there
    // are 3 segments, so 0.5 gives x = 1.5, k = 1 and the midpoint of points[1] and points[2]. At
    // 1.0, x is 3 and the min keeps k at 2, so points[k + 1] stays in range. The clamp does the
    // same for eases that overshoot 0..1. Needs at least two points.
    glm::vec3 At(float eased) const {
        const int segments = static_cast<int>(points.size()) - 1;
        const float x = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(segments);
        const int k = std::min(segments - 1, static_cast<int>(x));
        return points[k] + (points[k + 1] - points[k]) * (x - static_cast<float>(k));
    }
};

Tween OffsetTween(Transform& t, Property p, float duration, bool snapping,
                  std::function<std::vector<glm::vec3>()> makePoints) {
    // Shared because the two lambdas are stored apart: the first fills it, the second reads it.
    // The points are made when the tween starts, not here, which is also when a shake draws its
    // random directions.
    auto state = std::make_shared<Offsets>();
    return detail::ShapeTween(
               [state, get = p.get, makePoints = std::move(makePoints)] {
                   state->base = get();
                   state->points = makePoints();
               },
               [state, set = p.set, snapping](float e) {
                   // Added to the stored base rather than to the current value, so steps do not
                   // accumulate; the zero last offset brings the value back to the base, rounded
                   // to whole units when snapping.
                   const glm::vec3 v = state->base + state->At(e);
                   set(snapping ? Snap(v) : v);
               },
               duration)
        .SetTarget(&t);
}

// Alternates full swings out with elasticity-scaled swings back, shrinking linearly. A punch of 1
// with vibrato 4 and elasticity 0.5 gives 0, 1, -0.375, 0.5, -0.125, 0. Here vibrato counts swings
// over the whole tween, whereas ShakePoints takes it per second.
std::vector<glm::vec3> PunchPoints(const glm::vec3& punch, int vibrato, float elasticity) {
    const int swings = std::max(1, vibrato);
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    std::vector<glm::vec3> points{glm::vec3(0)};
    for (int i = 0; i < swings; ++i) {
        const float decay = 1 - static_cast<float>(i) / static_cast<float>(swings);
        points.push_back(punch * decay * (i % 2 == 0 ? 1.0f : -elasticity));
    }
    points.emplace_back(0);
    return points;
}

std::vector<glm::vec3> ShakePoints(float duration, const glm::vec3& strength, int vibrato, float randomness,
                                   bool fadeOut) {
    // Vibrato 10 over 0.5 seconds gives 5 segments, hence 4 shaken points between the two zeros.
    // The minimum of 2 leaves one shaken point even for a tiny duration or a vibrato of 0.
    const int segments = std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
    std::vector<glm::vec3> points{glm::vec3(0)};
    glm::vec3 dir = Random::OnUnitSphere();
    for (int i = 1; i < segments; ++i) {
        if (i > 1) {
            // Turn away from the opposite of the last direction about a random axis across it.
            glm::vec3 axis = glm::cross(dir, Random::OnUnitSphere());
            // The cross product vanishes when the random vector lies along dir, and normalizing it
            // would give NaN. The z axis replaces the random vector, and the x axis takes over
            // when dir itself runs along z.
            if (glm::length(axis) < 1e-4f) axis = glm::cross(dir, glm::vec3(0, 0, 1));
            if (glm::length(axis) < 1e-4f) axis = glm::vec3(1, 0, 0);
            const float angle = glm::radians(Random::Range(-randomness, randomness));
            // dir keeps unit length, so multiplying by strength below stays within strength on
            // each axis. With randomness 0 the angle is 0 and the shake swings back and forth
            // along one line.
            dir = glm::rotate(-dir, angle, glm::normalize(axis));
        }
        const float fade = fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(segments) : 1;
        points.push_back(dir * strength * fade);
    }
    points.emplace_back(0);
    return points;
}

Tween Shake(Transform& t, Property p, float duration, const glm::vec3& strength, int vibrato, float randomness,
            bool snapping, bool fadeOut) {
    // The negated test refuses NaN too, which duration <= 0 would let through. The caller gets an
    // empty handle, so a setting chained onto it throws std::logic_error.
    if (!(duration > 0)) {
        Debug::LogWarning("A shake tween needs a duration above 0: no tween was made.");
        return Tween();
    }
    return OffsetTween(t, std::move(p), duration, snapping, [=] {
        return ShakePoints(duration, strength, vibrato, randomness, fadeOut);
    });
}

Tween RotateOf(Transform& t, bool local, const glm::vec3& euler, float duration, RotateMode mode) {
    struct State {
        glm::quat from{1, 0, 0, 0};
        glm::vec3 fromEuler{0};
    };
    auto state = std::make_shared<State>();
    auto read = [&t, local] { return local ? t.LocalRotation() : t.Rotation(); };
    auto write = [&t, local](const glm::quat& q) { local ? t.SetLocalRotation(q) : t.SetRotation(q); };
    const glm::quat to = MathUtil::Euler(euler);
    return detail::ShapeTween(
               [state, read] {
                   state->from = read();
                   state->fromEuler = MathUtil::ToEuler(state->from);
               },
               [state, write, to, euler, mode](float e) {
                   if (mode == RotateMode::Fast) {
                       write(glm::slerp(state->from, to, e));
                   } else {
                       // Euler angles are interpolated as plain numbers, so full turns survive:
                       // from y = 90 to 450, half way is 270. As quaternions 90 and 450 are the
                       // same orientation, so the slerp above would not turn at all.
                       write(MathUtil::Euler(state->fromEuler + (euler - state->fromEuler) * e));
                   }
               },
               duration)
        .SetTarget(&t);
}

}  // namespace

Tween TransformTweens::Move(Transform& t, const glm::vec3& to, float duration, bool snapping) {
    return MoveOf(t, WorldPosition(t), to, duration, snapping);
}

Tween TransformTweens::LocalMove(Transform& t, const glm::vec3& to, float duration, bool snapping) {
    return MoveOf(t, LocalPosition(t), to, duration, snapping);
}

Tween TransformTweens::Scale(Transform& t, const glm::vec3& to, float duration) {
    return MoveOf(t, LocalScale(t), to, duration, false);
}

Tween TransformTweens::Scale(Transform& t, float to, float duration) { return Scale(t, glm::vec3(to), duration); }

Tween TransformTweens::ScaleY(Transform& t, float to, float duration) {
    Transform* held = &t;
    return Tweens::To([held] { return held->LocalScale().y; },
                      [held](float y) {
                          // Reads the whole scale anew at each step, so x and z changes made
                          // elsewhere during the tween are kept.
                          glm::vec3 s = held->LocalScale();
                          s.y = y;
                          held->SetLocalScale(s);
                      },
                      to, duration)
        .SetTarget(held);
}

Tween TransformTweens::LocalMoveY(Transform& t, float to, float duration) {
    Transform* held = &t;
    return Tweens::To([held] { return held->LocalPosition().y; },
                      [held](float y) {
                          glm::vec3 p = held->LocalPosition();
                          p.y = y;
                          held->SetLocalPosition(p);
                      },
                      to, duration)
        .SetTarget(held);
}

Tween TransformTweens::Rotate(Transform& t, const glm::vec3& euler, float duration, RotateMode mode) {
    return RotateOf(t, false, euler, duration, mode);
}

Tween TransformTweens::LocalRotate(Transform& t, const glm::vec3& euler, float duration, RotateMode mode) {
    return RotateOf(t, true, euler, duration, mode);
}

Tween TransformTweens::Jump(Transform& t, const glm::vec3& to, float jumpPower, int numJumps, float duration,
                            bool snapping) {
    auto from = std::make_shared<glm::vec3>(0);
    // Below 1 counts as one hop; with 0 the hop term would vanish and leave a straight slide.
    const float jumps = static_cast<float>(std::max(1, numJumps));
    return detail::ShapeTween(
               [from, &t] { *from = t.Position(); },
               [from, &t, to, jumpPower, jumps, snapping](float e) {
                   // Parabolic hops over the straight line.
                   const float hop = e * jumps;
                   // f runs from 0 to 1 within each hop, and 4 * f * (1 - f) peaks at 1 halfway,
                   // so the hop is jumpPower high. With 2 jumps, e = 0.25 gives hop 0.5 and the
                   // full height above the line; e = 1 gives hop 2, f = 0 and a landing on the end
                   // position.
                   const float f = hop - std::floor(hop);
                   glm::vec3 p = *from + (to - *from) * e;
                   p.y += jumpPower * 4 * f * (1 - f);
                   t.SetPosition(snapping ? Snap(p) : p);
               },
               duration)
        .SetTarget(&t);
}

Tween TransformTweens::PunchPosition(Transform& t, const glm::vec3& punch, float duration, int vibrato,
                                     float elasticity, bool snapping) {
    return OffsetTween(t, LocalPosition(t), duration, snapping, [=] { return PunchPoints(punch, vibrato, elasticity); });
}

Tween TransformTweens::PunchScale(Transform& t, const glm::vec3& punch, float duration, int vibrato, float elasticity) {
    return OffsetTween(t, LocalScale(t), duration, false, [=] { return PunchPoints(punch, vibrato, elasticity); });
}

Tween TransformTweens::PunchRotation(Transform& t, const glm::vec3& punch, float duration, int vibrato,
                                     float elasticity) {
    return OffsetTween(t, LocalEuler(t), duration, false, [=] { return PunchPoints(punch, vibrato, elasticity); });
}

Tween TransformTweens::ShakePosition(Transform& t, float duration, const glm::vec3& strength, int vibrato,
                                     float randomness, bool snapping, bool fadeOut) {
    return Shake(t, LocalPosition(t), duration, strength, vibrato, randomness, snapping, fadeOut);
}

Tween TransformTweens::ShakeScale(Transform& t, float duration, const glm::vec3& strength, int vibrato,
                                  float randomness, bool fadeOut) {
    return Shake(t, LocalScale(t), duration, strength, vibrato, randomness, false, fadeOut);
}

Tween TransformTweens::ShakeRotation(Transform& t, float duration, const glm::vec3& strength, int vibrato,
                                     float randomness, bool fadeOut) {
    // The offsets are added to local Euler angles, so strength is in degrees here.
    return Shake(t, LocalEuler(t), duration, strength, vibrato, randomness, false, fadeOut);
}

namespace {
Tween PathOf(Transform& t, Property p, std::vector<glm::vec3> waypoints, float duration, PathType type,
             int resolution) {
    // Checked now, with a stand-in start, so that a bad path fails at the call.
    std::vector<glm::vec3> check{glm::vec3(0)};
    check.insert(check.end(), waypoints.begin(), waypoints.end());
    TweenPath{check, type, resolution};
    // Empty until the start lambda builds the path from the real start position; the step lambda
    // dereferences it without a check. A second start replaces the earlier path.
    auto path = std::make_shared<std::optional<TweenPath>>();
    return detail::ShapeTween(
               [path, get = p.get, waypoints = std::move(waypoints), type, resolution] {
                   std::vector<glm::vec3> points{get()};
                   points.insert(points.end(), waypoints.begin(), waypoints.end());
                   path->emplace(std::move(points), type, resolution);
               },
               [path, set = p.set](float e) { set((*path)->PointAt(e)); }, duration)
        .SetTarget(&t);
}
}  // namespace

Tween TransformTweens::Path(Transform& t, std::vector<glm::vec3> waypoints, float duration, PathType type,
                            int resolution) {
    return PathOf(t, WorldPosition(t), std::move(waypoints), duration, type, resolution);
}

Tween TransformTweens::LocalPath(Transform& t, std::vector<glm::vec3> waypoints, float duration, PathType type,
                                 int resolution) {
    return PathOf(t, LocalPosition(t), std::move(waypoints), duration, type, resolution);
}

}  // namespace Engine
