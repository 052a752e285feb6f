#pragma once

#include "Engine/Core/Ref.h"
#include "Scripts/UI/Animations/BaseUIAnimation.h"
#include "VFX/Scripts/Blur.h"

namespace Geartide {

// The blur on its own object faded in and out; its fade belongs to the blur's image, and nothing
// stops a running one. Only the caller's delay is waited. Fields: _feature, _showDuration,
// _hideDuration.
class BlurAnimation : public BaseUIAnimation {
    ENGINE_COMPONENT(BlurAnimation)

public:
    BlurAnimation() = default;
    BlurAnimation(const BlurAnimation& other)
        : BaseUIAnimation(other),
          _feature(other._feature),
          _showDuration(other._showDuration),
          _hideDuration(other._hideDuration) {}
    ~BlurAnimation() override;

    void Show() override { _blur->Show(_feature); }
    void Hide() override { _blur->Hide(_feature); }
    Engine::Task<void> DoShow(float delay) override { return Run(delay, true); }
    Engine::Task<void> DoHide(float delay) override { return Run(delay, false); }

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;

protected:
    void Awake() override { _blur = GetComponent<Blur>(); }

private:
    Engine::Task<void> Run(float delay, bool show);

    Blur::Feature _feature = Blur::Feature::GrabScreenFeature;
    float _showDuration = 0.4f;
    float _hideDuration = 0.2f;
    Engine::Ref<Blur> _blur;
};

}  // namespace Geartide
