#pragma once

#include "Engine/Core/Ref.h"
#include "Scripts/UI/Animations/BaseUIAnimation.h"

namespace Engine {
class Transform;
}
namespace Brannock::UI {
class FadeGroup;
}

namespace Geartide {

// A pop-in: the container grows from half size with an overshoot while its content fades in.
// Every call stops the run before it, pending delay included (the delay is the sequence's own).
// Fields: _container, _fade, _targetAlpha, _showDuration, _hideDuration, _showDelay.
class AppearAnimation : public BaseUIAnimation {
    ENGINE_COMPONENT(AppearAnimation)

public:
    static constexpr float HiddenScale = 0.5f;

    AppearAnimation() = default;
    AppearAnimation(const AppearAnimation& other) = default;
    ~AppearAnimation() override;

    void Show() override { SetState(1, _targetAlpha); }
    void Hide() override { SetState(HiddenScale, 0); }
    Engine::Task<void> DoShow(float delay) override;
    Engine::Task<void> DoHide(float delay) override;

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    void SetState(float scale, float alpha);
    Engine::Task<void> Run(float scale, float alpha, float duration, Engine::Ease ease, float delay);

    Engine::Ref<Engine::Transform> _container;
    Engine::Ref<Brannock::UI::FadeGroup> _fade;
    float _targetAlpha = 1;
    float _showDuration = 0.3f;
    float _hideDuration = 0.2f;
    float _showDelay = 0;
};

}  // namespace Geartide
