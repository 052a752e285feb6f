#pragma once

#include <nlohmann/json_fwd.hpp>

#include "Engine/Math/AnimationCurve.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Tweening/Ease.h"
#include "Engine/Tweening/Tween.h"
#include "Scripts/UI/Animations/IUIAnimation.h"

namespace Engine {
class TemplateReader;
}

namespace Geartide {

// The component every show/hide animation derives from. Its tweens take it as their target, so
// destroying it stops them (which also ends their awaits).
class BaseUIAnimation : public Engine::Behaviour, public IUIAnimation {
public:
    // The tuning most animations share. Fields: _delay, _duration, _ease (the tween library's ease
    // number), _customEase (a curve, used with the custom-curve ease).
    struct BaseAnimationParams {
        float _delay = 0;
        float _duration = 0.3f;
        Engine::Ease _ease = Engine::Ease::InOutSine;
        Engine::AnimationCurve _customEase;

        float Delay() const { return _delay; }
        float Duration() const { return _duration; }
        Engine::Ease Ease() const { return _ease; }
        const Engine::AnimationCurve& CustomEase() const { return _customEase; }

        template <class T>
        T& SetupEase(T& tween) const {
            if (_ease == Engine::Ease::CustomCurve)
                tween.SetEase(_customEase);
            else
                tween.SetEase(_ease);
            return tween;
        }
        template <class T>
        T&& SetupEase(T&& tween) const {
            SetupEase(tween);
            return std::move(tween);
        }

        void Read(const nlohmann::json& fields, Engine::TemplateReader& reader);
    };

    ~BaseUIAnimation() override;

    // Waits the delay when it is above zero, as whole milliseconds (truncated) of scaled frame time;
    // otherwise completes within the call.
    static Engine::Task<void> WaitDelay(float seconds);
    // Ends when the tween completes or is stopped.
    static Engine::Task<void> Await(Engine::Tween tween);

protected:
    BaseUIAnimation() = default;
    BaseUIAnimation(const BaseUIAnimation& other) = default;

    // Stops, without completing, every tween that targets this component.
    void OnDestroy() override;
};

}  // namespace Geartide
