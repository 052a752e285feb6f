/*
 * Moves a fade group's alpha to a configured show or hide value, at once or over time. Instant
 * states set it directly, while a timed run waits and then awaits the group's own fade. Both reach
 * the group through Fade, which looks it up on first use and keeps it.
 */
#include "Scripts/UI/Animations/FadeGroupAnimation.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "Engine/Scene/TemplateReader.h"
#include "UIFramework/Groups/FadeGroup.h"

namespace Geartide {

namespace {
void ReadParams(const nlohmann::json& fields, const char* key, FadeGroupAnimation::Params& params,
                Engine::TemplateReader& reader) {
    auto it = fields.find(key);
    if (it == fields.end()) return;
    reader.Read(*it, "_duration", params._duration);
    reader.Read(*it, "_delay", params._delay);
}
}  // namespace

FadeGroupAnimation::~FadeGroupAnimation() = default;

// Kept within 0 to 1: 1.5 is stored as 1.
void FadeGroupAnimation::SetShowAlpha(float alpha) { _showAlpha = std::clamp(alpha, 0.0f, 1.0f); }
void FadeGroupAnimation::SetHideAlpha(float alpha) { _hideAlpha = std::clamp(alpha, 0.0f, 1.0f); }

Brannock::UI::FadeGroup& FadeGroupAnimation::Fade() {
    if (!_fade) _fade = GetComponent<Brannock::UI::FadeGroup>();
    return *_fade;
}

void FadeGroupAnimation::Show() { Fade().SetAlpha(_showAlpha); }
void FadeGroupAnimation::Hide() { Fade().SetAlpha(_hideAlpha); }

// Params and alpha are copies taken at the call, so a setter used during the delay affects later
// runs, not this one.
Engine::Task<void> FadeGroupAnimation::Run(Params params, float alpha, float delay) {
    Engine::Ref<FadeGroupAnimation> self(this);
    co_await WaitDelay(delay + params._delay);
    if (!self) co_return;
    co_await Await(Fade().FadeTo(alpha, params._duration, Brannock::UI::FadeGroup::FadeElements::All));
}

void FadeGroupAnimation::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    BaseUIAnimation::ReadFields(fields, reader);
    ReadParams(fields, "_showParams", _showParams, reader);
    ReadParams(fields, "_hideParams", _hideParams, reader);
    // Read writes the raw value into the field, so it is passed through the setter to be clamped.
    if (reader.Read(fields, "_showAlpha", _showAlpha)) SetShowAlpha(_showAlpha);
    if (reader.Read(fields, "_hideAlpha", _hideAlpha)) SetHideAlpha(_hideAlpha);
}

}  // namespace Geartide
