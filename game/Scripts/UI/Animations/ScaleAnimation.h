#pragma once

#include "Scripts/UI/Animations/BaseUIAnimation.h"

namespace Geartide {

// The x and y scale of its own object to a show or a hide scale. A new run or an instant state
// stops the run before it, pending delay included (the delay is the tween's own). Fields:
// _showParams, _hideParams (the shared tuning plus _scale).
class ScaleAnimation : public BaseUIAnimation {
    ENGINE_COMPONENT(ScaleAnimation)

public:
    struct Params : BaseAnimationParams {
        float _scale = 1;

        float Scale() const { return _scale; }
        void SetScale(float scale) { _scale = scale; }
        void SetParams(float duration, float delay, Engine::Ease ease, float scale) {
            _duration = duration;
            _delay = delay;
            _ease = ease;
            _scale = scale;
        }
    };

    ScaleAnimation() = default;
    ScaleAnimation(const ScaleAnimation& other) = default;
    ~ScaleAnimation() override;

    const Params& ShowParams() const { return _showParams; }
    const Params& HideParams() const { return _hideParams; }

    void Show() override { SetState(_showParams); }
    void Hide() override { SetState(_hideParams); }
    Engine::Task<void> DoShow(float delay) override { return Run(_showParams, delay); }
    Engine::Task<void> DoHide(float delay) override { return Run(_hideParams, delay); }

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;

private:
    void SetState(const Params& params);
    Engine::Task<void> Run(const Params& params, float delay);

    Params _showParams;
    Params _hideParams;
};

}  // namespace Geartide
