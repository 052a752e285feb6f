#pragma once

#include "Engine/Core/Ref.h"
#include "Scripts/UI/Animations/BaseUIAnimation.h"

namespace Engine {
class LegacyAnimation;
}

namespace Geartide {

// Plays the default clip of the clip-animation component on its own object: forwards to show,
// backwards from its end to hide. A run lasts the longest clip's length whatever the speed.
// Fields: _showDelay, _showSpeed, _hideDelay, _hideSpeed.
class ClipAnimation : public BaseUIAnimation {
    ENGINE_COMPONENT(ClipAnimation)

public:
    ClipAnimation() = default;
    ClipAnimation(const ClipAnimation& other)
        : BaseUIAnimation(other),
          _showDelay(other._showDelay),
          _showSpeed(other._showSpeed),
          _hideDelay(other._hideDelay),
          _hideSpeed(other._hideSpeed) {}
    ~ClipAnimation() override;

    void Show() override { Freeze(1); }
    void Hide() override { Freeze(0); }
    Engine::Task<void> DoShow(float delay) override;
    Engine::Task<void> DoHide(float delay) override;

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;

private:
    Engine::LegacyAnimation& Clips();
    // Every clip at that normalized time with speed 0.
    void Freeze(float normalizedTime);
    // Plays the default clip with every clip at the speed (and, when given, the time); the
    // longest clip's length.
    float Play(float speed, const float* normalizedTime);

    float _showDelay = 0;
    float _showSpeed = 1;
    float _hideDelay = 0;
    float _hideSpeed = 1;
    Engine::Ref<Engine::LegacyAnimation> _animation;
};

}  // namespace Geartide
