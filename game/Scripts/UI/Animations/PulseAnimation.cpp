/*
 * Builds a looping sequence out of one scale tween and a pause, and keeps its handle so that the
 * pulse can be rewound and killed later. With auto play the enable and disable callbacks drive it;
 * otherwise callers do.
 */
#include "Scripts/UI/Animations/PulseAnimation.h"

#include <nlohmann/json.hpp>

#include "Engine/Scene/TemplateReader.h"
#include "Engine/Tweening/Tweens.h"
#include "Scripts/Extensions/TweenShortcuts.h"

namespace Geartide {

PulseAnimation::~PulseAnimation() = default;

void PulseAnimation::OnEnable() {
    if (_autoPlay) Play();
}

void PulseAnimation::OnDisable() {
    if (_autoPlay) Stop();
}

void PulseAnimation::Play(std::optional<float> delay, std::optional<int> loops) {
    auto sequence = Engine::Tweens::NewSequence();
    sequence.SetDelay(delay.value_or(_animationParams.Delay()));
    auto pulse = TweenShortcuts::ScaleXYTo(*GetTransform(), _scale, _animationParams.Duration());
    _animationParams.SetupEase(pulse);
    // Two yoyo loops are one trip out and one back, so a duration of 0.5 with an interval of 1
    // makes a cycle of 2.
    if (_isYoyoType) pulse.SetLoops(2, Engine::LoopType::Yoyo);
    sequence.Append(pulse).AppendInterval(_interval);
    sequence.SetLoops(loops.value_or(_loops), Engine::LoopType::Restart).SetTarget(this);
    _tween = sequence;
}

void PulseAnimation::Stop() {
    if (!_tween.IsValid()) return;
    // The rewind has to come first: a killed tween can no longer put the scale back.
    _tween.Rewind();
    _tween.Kill();
}

void PulseAnimation::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Behaviour::ReadFields(fields, reader);
    reader.Read(fields, "_scale", _scale);
    reader.Read(fields, "_autoPlay", _autoPlay);
    reader.Read(fields, "_isYoyoType", _isYoyoType);
    reader.Read(fields, "_loops", _loops);
    reader.Read(fields, "_interval", _interval);
    if (auto it = fields.find("_animationParams"); it != fields.end()) _animationParams.Read(*it, reader);
}

}  // namespace Geartide
