/*
 * Builds scale punches and position shakes on the tween library. The scale changes work out a
 * peak, a dip and a resting scale and hand them to one shared three-step sequence, which has
 * already been told to play when it is returned. The shakes run a progress value from 0 to 1 and
 * compute x and y afresh from a fixed centre at each step, so offsets do not add up.
 */
#include "Scripts/Extensions/NiceAnimation.h"

#include <cmath>
#include <memory>

#include "Engine/Scene/Transform.h"
#include "Engine/Tweening/TransformTweens.h"
#include "Engine/Tweening/Tweens.h"

namespace Geartide {

namespace {

Engine::Sequence Punch(Engine::Transform& transform, std::function<void()> callback, float duration,
                       const glm::vec3& up, const glm::vec3& under, const glm::vec3& rest) {
    // Each of the three steps takes 0.375 × duration: with duration 0.4 that is 0.15 per step and
    // 0.45 in all.
    const float step = duration * 0.125f * 3;
    auto sequence = Engine::Tweens::NewSequence();
    sequence.Append(Engine::TransformTweens::Scale(transform, up, step).SetEase(Engine::Ease::OutCubic));
    sequence.Append(Engine::TransformTweens::Scale(transform, under, step).SetEase(Engine::Ease::InOutCubic));
    sequence.Append(Engine::TransformTweens::Scale(transform, rest, step).SetEase(Engine::Ease::InOutCubic));
    sequence.OnComplete([callback = std::move(callback)] {
        // Calling an empty std::function throws, so this test is what lets a caller pass no
        // callback.
        if (callback) callback();
    });
    sequence.Play();
    return sequence;
}

}  // namespace

Engine::Sequence NiceAnimation::Change(Engine::Transform& transform, std::function<void()> callback, float scale,
                                       float duration) {
    transform.SetLocalScale({1, 1, 1});
    // Scale 1.2 peaks at 1.2 and dips to 0.96 before settling on 1.
    const float u = 1 - 0.2f * (scale - 1);
    return Punch(transform, std::move(callback), duration, {scale, scale, 1}, {u, u, 1}, {1, 1, 1});
}

Engine::Sequence NiceAnimation::ChangeWithCurrentScale(Engine::Transform& transform, std::function<void()> callback,
                                                       float scale, float duration) {
    const glm::vec3 e = transform.LocalScale();
    const float under = 0.2f * (scale - 1);
    // The peak is `scale` itself; only the dip and the end build on the current scale. From 0.5
    // with scale 1.2 the steps are 1.2, 0.46 and 0.5.
    return Punch(transform, std::move(callback), duration, {scale, scale, e.z}, {e.x - under, e.y - under, e.z}, e);
}

Engine::Tween NiceAnimation::ShakeFrom(Engine::Transform& transform, const glm::vec2& from, const glm::vec2& vector,
                                       float duration, float phases) {
    Engine::Ref<Engine::Transform> ref(&transform);
    auto t = std::make_shared<float>(0);
    return Engine::Tweens::To(
        [t] { return *t; },
        [=](float value) {
            *t = value;
            if (!ref) return;
            // Zero at both ends: the sine at value 0, the fading factor at value 1. With phases 2
            // and value 0.25 it is 0.75 × sin(90°) = 0.75, so a vector.x of 10 shifts x by 7.5.
            const float wave = (1 - value) * std::sin(phases * value * 3.1415927f);
            const glm::vec3 p = ref->LocalPosition();
            ref->SetLocalPosition({from.x + wave * vector.x, from.y + wave * vector.y, p.z});
        },
        1.0f, duration);
}

Engine::Tween NiceAnimation::Shake(Engine::Transform& transform, const glm::vec2& vector, float duration,
                                   float phases) {
    // The centre is read once, here. A call made during a running shake takes the displaced
    // position as its centre, which ShakeFrom with a fixed `from` avoids.
    return ShakeFrom(transform, glm::vec2(transform.LocalPosition()), vector, duration, phases).SetTarget(&transform);
}

}  // namespace Geartide
