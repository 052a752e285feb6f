#pragma once

#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Effects/ParticleSystem.h"
#include "Scripts/UI/Animations/BaseUIAnimation.h"

namespace Geartide {

// Fades the particles of a UI effect through their renderers' own materials (and their trails').
// At once it sets the alpha of "_FadeColor"; animated it tweens "_Color", else "_TintColor". A
// material with neither property of a kind is left alone, and so are that system's trails. Fields:
// _particleSystems, _showParams, _hideParams (delay, duration, ease).
class PSFadeAnimation : public BaseUIAnimation {
    ENGINE_COMPONENT(PSFadeAnimation)

public:
    static constexpr const char* FadeColor = "_FadeColor";

    PSFadeAnimation() = default;
    PSFadeAnimation(const PSFadeAnimation& other)
        : BaseUIAnimation(other),
          _particleSystems(other._particleSystems),
          _showParams(other._showParams),
          _hideParams(other._hideParams) {}
    ~PSFadeAnimation() override;

    void Show() override { SetAlpha(1); }
    void Hide() override { SetAlpha(0); }
    // The task ends when the fade completes or is killed.
    Engine::Task<void> DoShow(float delay) override { return Fade(_showParams, 1, delay); }
    Engine::Task<void> DoHide(float delay) override { return Fade(_hideParams, 0, delay); }

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    void SetAlpha(float alpha);
    Engine::Task<void> Fade(const BaseAnimationParams& params, float alpha, float delay);

    std::vector<Engine::Ref<Engine::ParticleSystem>> _particleSystems;
    BaseAnimationParams _showParams;
    BaseAnimationParams _hideParams;
};

}  // namespace Geartide
