#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/AnimationCurve.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Tweening/Tween.h"

namespace Engine {
class RectTransform;
}

namespace Geartide {
class BaseUIAnimation;
}

namespace Geartide::Tutorials {

// The hint that tells the player to drag the joystick: a hand that moves along two curves in a
// 4 s loop from the hint's creation, seen only while the hint is shown. Fields: _handContainer
// (the hand's rectangle), _xMovementCurve and _yMovementCurve (its anchored position over the
// loop, 0..1), _appearAnimation (shows and hides the whole hint).
class TutorialMovingView : public Engine::Behaviour {
    ENGINE_COMPONENT(TutorialMovingView)

public:
    static constexpr float LoopDuration = 4.0f;

    TutorialMovingView() = default;
    TutorialMovingView(const TutorialMovingView& other);

    Engine::Task<void> DoShow();
    Engine::Task<void> DoHide();

    Engine::RectTransform* HandContainer() const { return _handContainer.Get(); }

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::RectTransform> _handContainer;
    Engine::AnimationCurve _xMovementCurve;
    Engine::AnimationCurve _yMovementCurve;
    Engine::Ref<BaseUIAnimation> _appearAnimation;
    Engine::Tween _tween;
};

}  // namespace Geartide::Tutorials
