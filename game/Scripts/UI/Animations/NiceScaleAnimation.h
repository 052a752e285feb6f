#pragma once

#include "Scripts/UI/Animations/BaseUIAnimation.h"

namespace Geartide {

// A springy scale of its own object: the axes move with different eases so that it wobbles into
// its new size. Its tweens belong to the transform, so any call stops a run in progress, but a run
// still waiting its caller's delay takes over when the wait ends. Fields: _showParams,
// _hideParams ({ _duration, _delay, _scale }).
class NiceScaleAnimation : public BaseUIAnimation {
    ENGINE_COMPONENT(NiceScaleAnimation)

public:
    struct NiceScaleAnimationParams {
        float _duration = 0.3f;
        float _delay = 0;
        float _scale = 1;

        float Duration() const { return _duration; }
        float Delay() const { return _delay; }
        float Scale() const { return _scale; }
    };

    NiceScaleAnimation() = default;
    NiceScaleAnimation(const NiceScaleAnimation& other) = default;
    ~NiceScaleAnimation() override;

    void Show() override { SetState(_showParams); }
    void Hide() override { SetState(_hideParams); }
    Engine::Task<void> DoShow(float delay) override;
    Engine::Task<void> DoHide(float delay) override;

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;

private:
    void SetState(const NiceScaleAnimationParams& params);
    Engine::Task<void> Run(NiceScaleAnimationParams params, float delay, Engine::Ease x, Engine::Ease y,
                           Engine::Ease z);

    NiceScaleAnimationParams _showParams;
    NiceScaleAnimationParams _hideParams;
};

}  // namespace Geartide
