/*
 * Gives the show and hide animations their shared tuning reader, delay, tween await and clean-up
 * on destruction.
 */
#include "Scripts/UI/Animations/BaseUIAnimation.h"

#include <nlohmann/json.hpp>

#include "Engine/Async/Tasks.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Tweening/Tweens.h"

namespace Geartide {

BaseUIAnimation::~BaseUIAnimation() = default;

void BaseUIAnimation::BaseAnimationParams::Read(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    reader.Read(fields, "_delay", _delay);
    reader.Read(fields, "_duration", _duration);
    reader.Read(fields, "_ease", _ease);
    reader.Read(fields, "_customEase", _customEase);
}

Engine::Task<void> BaseUIAnimation::WaitDelay(float seconds) {
    if (seconds <= 0) return {};
    // Float product, so that e.g. 0.7 s is 700 ms.
    const float milliseconds = seconds * 1000.0f;
    return Engine::Tasks::Delay(static_cast<int>(milliseconds));
}

// The tween handle is taken by value, so the coroutine keeps its own while suspended.
Engine::Task<void> BaseUIAnimation::Await(Engine::Tween tween) { co_await tween.AwaitCompletion(); }

// Reaches only tweens given this component as target; an override must call this one to keep that
// clean-up.
void BaseUIAnimation::OnDestroy() { Engine::Tweens::Kill(*this); }

}  // namespace Geartide
