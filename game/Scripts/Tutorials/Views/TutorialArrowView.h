#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweening/Tween.h"

namespace Geartide::Tutorials {

// A 3D arrow hovering over a place of the station. From its creation it spins and bobs in a loop
// while it stays invisible (scale 0) until shown. Fields: _moveContainer, _scaleContainer,
// _rotationContainer (child transforms).
class TutorialArrowView : public Engine::Behaviour {
    ENGINE_COMPONENT(TutorialArrowView)

public:
    TutorialArrowView() = default;
    TutorialArrowView(const TutorialArrowView& other);

    // Grows to 1.25 in 0.3 s, shrinks to 0 in 0.2 s (OutBack), after the delay in seconds.
    Engine::Task<void> DoShow(float delay);
    Engine::Task<void> DoHide(float delay);

    Engine::Transform* ScaleContainer() const { return _scaleContainer.Get(); }
    bool IsLooping() const;

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Task<void> ScaleTo(float scale, float duration, float delay);

    Engine::Ref<Engine::Transform> _moveContainer;
    Engine::Ref<Engine::Transform> _scaleContainer;
    Engine::Ref<Engine::Transform> _rotationContainer;
    Engine::Tween _tween;
};

}  // namespace Geartide::Tutorials
