#pragma once

#include <optional>

#include <glm/vec3.hpp>

#include "Engine/Tweening/Tween.h"
#include "Scripts/UI/Animations/BaseUIAnimation.h"

namespace Geartide {

// The local position to an offset from where the object stood when first used. A run stops the
// one before it only once its own delay is over; instant states stop nothing. Fields:
// _showParams, _hideParams (the shared tuning plus _offset).
class MoveAnimation : public BaseUIAnimation {
    ENGINE_COMPONENT(MoveAnimation)

public:
    struct Params : BaseAnimationParams {
        glm::vec3 _offset{0};
        const glm::vec3& Offset() const { return _offset; }
    };

    MoveAnimation() = default;
    // A copy records its own default position.
    MoveAnimation(const MoveAnimation& other)
        : BaseUIAnimation(other), _showParams(other._showParams), _hideParams(other._hideParams) {}
    ~MoveAnimation() override;

    void Show() override { SetState(_showParams); }
    void Hide() override { SetState(_hideParams); }
    Engine::Task<void> DoShow(float delay) override { return Run(_showParams, delay); }
    Engine::Task<void> DoHide(float delay) override { return Run(_hideParams, delay); }

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;

private:
    const glm::vec3& DefaultPosition();
    void SetState(const Params& params);
    Engine::Task<void> Run(Params params, float delay);

    Params _showParams;
    Params _hideParams;
    std::optional<glm::vec3> _defaultPosition;
    Engine::Tween _animation;
};

}  // namespace Geartide
