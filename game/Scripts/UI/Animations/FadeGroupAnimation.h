#pragma once

#include "Engine/Core/Ref.h"
#include "Scripts/UI/Animations/BaseUIAnimation.h"

namespace Brannock::UI {
class FadeGroup;
}

namespace Geartide {

// The alpha of the fade group on its own object, to a show or a hide alpha. Stops nothing: two
// overlapping runs both drive the alpha until the later one ends. Fields: _showParams,
// _hideParams ({ _duration, _delay }), _showAlpha, _hideAlpha.
class FadeGroupAnimation : public BaseUIAnimation {
    ENGINE_COMPONENT(FadeGroupAnimation)

public:
    struct Params {
        float _duration = 0.3f;
        float _delay = 0;
    };

    FadeGroupAnimation() = default;
    FadeGroupAnimation(const FadeGroupAnimation& other)
        : BaseUIAnimation(other),
          _showParams(other._showParams),
          _hideParams(other._hideParams),
          _showAlpha(other._showAlpha),
          _hideAlpha(other._hideAlpha) {}
    ~FadeGroupAnimation() override;

    float ShowAlpha() const { return _showAlpha; }
    void SetShowAlpha(float alpha);
    float HideAlpha() const { return _hideAlpha; }
    void SetHideAlpha(float alpha);
    float ShowDuration() const { return _showParams._duration; }

    void Show() override;
    void Hide() override;
    Engine::Task<void> DoShow(float delay) override { return Run(_showParams, _showAlpha, delay); }
    Engine::Task<void> DoHide(float delay) override { return Run(_hideParams, _hideAlpha, delay); }

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;

private:
    Brannock::UI::FadeGroup& Fade();
    Engine::Task<void> Run(Params params, float alpha, float delay);

    Params _showParams;
    Params _hideParams;
    float _showAlpha = 1;
    float _hideAlpha = 0;
    Engine::Ref<Brannock::UI::FadeGroup> _fade;
};

}  // namespace Geartide
