/*
 * Brings the x and y scale of its object to a configured value, at once or over time. Both ways
 * first kill the tweens that target this component, so an older run cannot write over a newer
 * state.
 */
#include "Scripts/UI/Animations/ScaleAnimation.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "Engine/Scene/TemplateReader.h"
#include "Engine/Tweening/Tweens.h"
#include "EngineExtensions/Extensions/TransformExtensions.h"
#include "Scripts/Extensions/TweenShortcuts.h"

namespace Geartide {

namespace {
// A missing block leaves params as they were.
void ReadParams(const nlohmann::json& fields, const char* key, ScaleAnimation::Params& params,
                Engine::TemplateReader& reader) {
    auto it = fields.find(key);
    if (it == fields.end()) return;
    params.Read(*it, reader);
    reader.Read(*it, "_scale", params._scale);
}
}  // namespace

ScaleAnimation::~ScaleAnimation() = default;

void ScaleAnimation::SetState(const Params& params) {
    Engine::Tweens::Kill(*this);
    Brannock::TransformExtensions::SetLocalScaleXY(*GetTransform(), params.Scale());
}

Engine::Task<void> ScaleAnimation::Run(const Params& params, float delay) {
    Engine::Tweens::Kill(*this);
    auto tween = TweenShortcuts::ScaleXYTo(*GetTransform(), params.Scale(), params.Duration());
    // The sum is clamped at zero, so a caller can cancel the configured wait: 0.2 configured and
    // -0.5 passed gives 0, not -0.3.
    params.SetupEase(tween).SetTarget(this).SetDelay(std::max(0.0f, delay + params.Delay()));
    return Await(tween);
}

void ScaleAnimation::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    BaseUIAnimation::ReadFields(fields, reader);
    ReadParams(fields, "_showParams", _showParams, reader);
    ReadParams(fields, "_hideParams", _hideParams, reader);
}

}  // namespace Geartide
