/*
 * Plays the timed show and hide of a blur: one coroutine waits out the delay, starts the fade for
 * the asked direction with that direction's duration, and ends with it.
 */
#include "Scripts/UI/Animations/BlurAnimation.h"

#include <nlohmann/json.hpp>

#include "Engine/Scene/TemplateReader.h"

namespace Geartide {

BlurAnimation::~BlurAnimation() = default;

Engine::Task<void> BlurAnimation::Run(float delay, bool show) {
    Engine::Ref<BlurAnimation> self(this);
    co_await WaitDelay(delay);
    // The blur is tested apart from this object, since either may be gone after the wait.
    if (!self || !_blur) co_return;
    auto fade = show ? _blur->DoShow(_feature, _showDuration) : _blur->DoHide(_feature, _hideDuration);
    co_await Await(fade);
}

void BlurAnimation::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    BaseUIAnimation::ReadFields(fields, reader);
    reader.Read(fields, "_feature", _feature);
    reader.Read(fields, "_showDuration", _showDuration);
    reader.Read(fields, "_hideDuration", _hideDuration);
}

}  // namespace Geartide
