/*
 * Shows and hides an object by setting the time and speed of its clip states. Instant states pin
 * the clips at one end with speed 0; timed ones give them a running speed and wait for the length
 * that Play returns. Both ways start the component first and then adjust its states.
 */
#include "Scripts/UI/Animations/ClipAnimation.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "Engine/Animation/LegacyAnimation.h"
#include "Engine/Async/Tasks.h"
#include "Engine/Scene/TemplateReader.h"

namespace Geartide {

ClipAnimation::~ClipAnimation() = default;

Engine::LegacyAnimation& ClipAnimation::Clips() {
    if (!_animation) _animation = GetComponent<Engine::LegacyAnimation>();
    return *_animation;
}

void ClipAnimation::Freeze(float normalizedTime) {
    auto& clips = Clips();
    clips.Play();
    for (auto& state : clips.States()) {
        state.SetNormalizedTime(normalizedTime);
        state.SetSpeed(0);
    }
}

float ClipAnimation::Play(float speed, const float* normalizedTime) {
    auto& clips = Clips();
    clips.Play();
    float longest = 0;
    for (auto& state : clips.States()) {
        state.SetSpeed(speed);
        if (normalizedTime) state.SetNormalizedTime(*normalizedTime);
        // Speed is left out: clips of 0.5 and 2 seconds give 2, even at speed 2.
        longest = std::max(longest, state.Length());
    }
    return longest;
}

Engine::Task<void> ClipAnimation::DoShow(float delay) {
    Engine::Ref<ClipAnimation> self(this);
    const float total = _showDelay + delay;
    // A show with no delay still gives up one frame before the clips start.
    if (total > 0)
        co_await WaitDelay(total);
    else
        co_await Engine::Tasks::NextFrame();
    if (!self) co_return;
    co_await WaitDelay(Play(_showSpeed, nullptr));
}

Engine::Task<void> ClipAnimation::DoHide(float delay) {
    Engine::Ref<ClipAnimation> self(this);
    co_await WaitDelay(_hideDelay + delay);
    if (!self) co_return;
    // Negative speed runs towards 0, so hiding has to begin at 1. Showing passes null and leaves
    // the time alone.
    const float end = 1;
    co_await WaitDelay(Play(-_hideSpeed, &end));
}

void ClipAnimation::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    BaseUIAnimation::ReadFields(fields, reader);
    reader.Read(fields, "_showDelay", _showDelay);
    reader.Read(fields, "_showSpeed", _showSpeed);
    reader.Read(fields, "_hideDelay", _hideDelay);
    reader.Read(fields, "_hideSpeed", _hideSpeed);
}

}  // namespace Geartide
