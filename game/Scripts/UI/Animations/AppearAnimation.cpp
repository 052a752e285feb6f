/*
 * Pops a container in and out by tweening its scale and its content's opacity together. The
 * instant and the animated calls first kill the tweens that target this component, so the latest
 * call wins. Both _container and _fade must be set before any of them, as they are used without a
 * test.
 */
#include "Scripts/UI/Animations/AppearAnimation.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweening/Tweens.h"
#include "EngineExtensions/Extensions/TransformExtensions.h"
#include "Scripts/Extensions/TweenShortcuts.h"
#include "UIFramework/Groups/FadeGroup.h"

namespace Geartide {

AppearAnimation::~AppearAnimation() = default;

// The kill comes first; a tween still running would overwrite these values on its next step.
void AppearAnimation::SetState(float scale, float alpha) {
    Engine::Tweens::Kill(*this);
    Brannock::TransformExtensions::SetLocalScaleXY(*_container, scale);
    _fade->SetAlpha(alpha);
}

Engine::Task<void> AppearAnimation::DoShow(float delay) {
    return Run(1, _targetAlpha, _showDuration, Engine::Ease::OutBack, delay + _showDelay);
}

// _showDelay applies to showing only; hiding waits just the caller's delay.
Engine::Task<void> AppearAnimation::DoHide(float delay) {
    return Run(HiddenScale, 0, _hideDuration, Engine::Ease::InBack, delay);
}

Engine::Task<void> AppearAnimation::Run(float scale, float alpha, float duration, Engine::Ease ease, float delay) {
    Engine::Tweens::Kill(*this);
    auto sequence = Engine::Tweens::NewSequence();
    auto grow = TweenShortcuts::ScaleXYTo(*_container, scale, duration);
    grow.SetEase(ease);
    sequence.Insert(0, grow);
    // Both tweens sit at time 0 and so run side by side; the overshooting ease is set on the scale
    // alone.
    sequence.Insert(0, _fade->FadeTo(alpha, duration, Brannock::UI::FadeGroup::FadeElements::All));
    // The target is what lets the kill above find this sequence later. A delay of -0.5 with a
    // _showDelay of 0.2 sums to -0.3 and is raised to 0.
    sequence.SetTarget(this).SetDelay(std::max(0.0f, delay));
    return Await(sequence);
}

void AppearAnimation::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    BaseUIAnimation::ReadFields(fields, reader);
    reader.ReadRef(fields, "_container", _container);
    reader.ReadRef(fields, "_fade", _fade);
    reader.Read(fields, "_targetAlpha", _targetAlpha);
    reader.Read(fields, "_showDuration", _showDuration);
    reader.Read(fields, "_hideDuration", _hideDuration);
    reader.Read(fields, "_showDelay", _showDelay);
}

void AppearAnimation::RemapReferences(const Engine::ReferenceMap& map) {
    BaseUIAnimation::RemapReferences(map);
    map.Remap(_container, _fade);
}

}  // namespace Geartide
