/*
 * Scales an object with a separate tween per axis, so that y can ease differently from x and z.
 * Instant states and timed runs both kill the tweens targeting the transform before they write or
 * animate the scale. A timed run then starts three tweens together and ends when all have ended.
 */
#include "Scripts/UI/Animations/NiceScaleAnimation.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "Engine/Async/Tasks.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweening/Tweens.h"

namespace Geartide {

namespace {
void ReadParams(const nlohmann::json& fields, const char* key, NiceScaleAnimation::NiceScaleAnimationParams& params,
                Engine::TemplateReader& reader) {
    auto it = fields.find(key);
    if (it == fields.end()) return;
    // Values read from the template are held in range: a duration of 0 becomes 0.1, and 3 becomes
    // 1.
    if (reader.Read(*it, "_duration", params._duration)) params._duration = std::clamp(params._duration, 0.1f, 1.0f);
    if (reader.Read(*it, "_delay", params._delay)) params._delay = std::clamp(params._delay, 0.0f, 1.0f);
    reader.Read(*it, "_scale", params._scale);
}

// One axis of the local scale from its value at the call to the end value.
Engine::Tween Axis(Engine::Transform& transform, int axis, float end, float duration) {
    Engine::Ref<Engine::Transform> ref(&transform);
    // Taken when the tween is made, not when its delay ends.
    const float start = transform.LocalScale()[axis];
    return Engine::Tweens::To([start] { return start; },
                              [ref, axis](float value) {
                                  if (!ref) return;
                                  // The scale is read afresh and one component replaced, because
                                  // the other two axes are being written by their own tweens.
                                  glm::vec3 scale = ref->LocalScale();
                                  scale[axis] = value;
                                  ref->SetLocalScale(scale);
                              },
                              end, duration)
        .SetTarget(&transform);
}
}  // namespace

NiceScaleAnimation::~NiceScaleAnimation() = default;

void NiceScaleAnimation::SetState(const NiceScaleAnimationParams& params) {
    // Axis sets the transform as its tweens' target, which is how this finds them. A run still in
    // its caller's delay has no tweens yet, so it isn't stopped and will play later.
    Engine::Tweens::Kill(*GetTransform());
    GetTransform()->SetLocalScale(glm::vec3(params.Scale()));
}

Engine::Task<void> NiceScaleAnimation::DoShow(float delay) {
    // OutBack carries y past its end value before it settles, while x and z approach theirs
    // without overshoot.
    return Run(_showParams, delay, Engine::Ease::InCubic, Engine::Ease::OutBack, Engine::Ease::InCubic);
}

Engine::Task<void> NiceScaleAnimation::DoHide(float delay) {
    return Run(_hideParams, delay, Engine::Ease::OutCubic, Engine::Ease::InBack, Engine::Ease::OutCubic);
}

Engine::Task<void> NiceScaleAnimation::Run(NiceScaleAnimationParams params, float delay, Engine::Ease x,
                                           Engine::Ease y, Engine::Ease z) {
    Engine::Ref<Engine::Transform> transform(GetTransform());
    if (delay > 0) co_await WaitDelay(delay);
    if (!transform) co_return;
    // Must come before the loop: afterwards it would kill the new tweens as well, since they share
    // this target.
    Engine::Tweens::Kill(*transform);
    const Engine::Ease eases[] = {x, y, z};
    std::vector<Engine::Task<void>> runs;
    for (int axis = 0; axis < 3; ++axis) {
        auto tween = Axis(*transform, axis, params.Scale(), params.Duration());
        // This delay belongs to the tween, unlike the caller's delay above, so a kill during it
        // does stop the run's scaling.
        tween.SetEase(eases[axis]).SetDelay(params.Delay());
        runs.push_back(Await(tween));
    }
    co_await Engine::Tasks::WhenAll(runs);
}

void NiceScaleAnimation::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    BaseUIAnimation::ReadFields(fields, reader);
    ReadParams(fields, "_showParams", _showParams, reader);
    ReadParams(fields, "_hideParams", _hideParams, reader);
}

}  // namespace Geartide
