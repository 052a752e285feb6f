#pragma once

#include <optional>

#include "Engine/Scene/Behaviour.h"
#include "Engine/Tweening/Sequence.h"
#include "Scripts/UI/Animations/BaseUIAnimation.h"

namespace Geartide {

// A looping attention pulse of its own x and y scale, with a pause after each pulse. With
// _autoPlay it pulses while its object is on. Fields: _scale, _autoPlay, _isYoyoType (out and back
// in one pulse), _loops (-1: endless), _interval, _animationParams.
class PulseAnimation : public Engine::Behaviour {
    ENGINE_COMPONENT(PulseAnimation)

public:
    PulseAnimation() = default;
    // A copy has no pulse yet.
    PulseAnimation(const PulseAnimation& other)
        : Behaviour(other),
          _scale(other._scale),
          _autoPlay(other._autoPlay),
          _isYoyoType(other._isYoyoType),
          _loops(other._loops),
          _interval(other._interval),
          _animationParams(other._animationParams) {}
    ~PulseAnimation() override;

    // Without arguments: the configured start delay and loops. An earlier pulse is not stopped.
    void Play(std::optional<float> delay = std::nullopt, std::optional<int> loops = std::nullopt);
    // Back to the start of the pulse, delay included, and stopped.
    void Stop();

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { Stop(); }

private:
    float _scale = 1;
    bool _autoPlay = false;
    bool _isYoyoType = true;
    int _loops = -1;
    float _interval = 0;
    BaseUIAnimation::BaseAnimationParams _animationParams;
    Engine::Sequence _tween;
};

}  // namespace Geartide
