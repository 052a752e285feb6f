/*
 * Animates the arrow through separate child transforms, so showing and hiding do not disturb the
 * spin and the bobbing. Awake sets the scale to 0 and starts one endless loop on the rotation and
 * move containers; DoShow and DoHide both go through ScaleTo on the scale container. A container
 * that is not set is left out, and the loop runs until OnDestroy kills it.
 */
#include "Scripts/Tutorials/Views/TutorialArrowView.h"

#include <glm/gtc/quaternion.hpp>

#include "Engine/Async/Tasks.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Tweening/Sequence.h"
#include "Engine/Tweening/TransformTweens.h"
#include "Engine/Tweening/Tweens.h"

namespace Geartide::Tutorials {

// The tween is not copied: a copy makes its own loop in its own Awake.
TutorialArrowView::TutorialArrowView(const TutorialArrowView& other)
    : Engine::Behaviour(other),
      _moveContainer(other._moveContainer),
      _scaleContainer(other._scaleContainer),
      _rotationContainer(other._rotationContainer) {}

void TutorialArrowView::Awake() {
    if (auto* scale = _scaleContainer.Get()) scale->SetLocalScale(glm::vec3(0.0f));
    Engine::Sequence loop = Engine::Tweens::NewSequence();
    if (auto* rotation = _rotationContainer.Get()) {
        // One full turn about the world's up axis, added to the rotation it starts from.
        Engine::Ref<Engine::Transform> kept(rotation);
        // Shared pointers, so the getter and the setter work on the same angle and start rotation
        // however often the lambdas are copied.
        auto angle = std::make_shared<float>(0.0f);
        auto start = std::make_shared<glm::quat>(rotation->Rotation());
        Engine::Tween turn = Engine::Tweens::To(
            [angle] { return *angle; },
            [kept, angle, start](float value) {
                *angle = value;
                // Multiplying from the left turns about the world axis, whatever the start
                // rotation. At 90 the arrow stands a quarter turn from its start; at 360 it is
                // back there, so the restart shows no jump.
                if (auto* t = kept.Get())
                    t->SetRotation(glm::angleAxis(glm::radians(value), glm::vec3(0, 1, 0)) * *start);
            },
            360.0f, 2.0f);
        turn.SetTarget(rotation);
        loop.Join(turn);
    }
    if (auto* move = _moveContainer.Get()) {
        // The two yoyo legs take 0.8 s each, 1.6 s in all against the turn's 2 s, and end at the
        // starting height.
        loop.Join(Engine::TransformTweens::LocalMoveY(*move, 0.75f, 0.8f).SetLoops(2, Engine::LoopType::Yoyo));
    }
    loop.SetLoops(-1, Engine::LoopType::Restart).SetTarget(this);
    _tween = loop;
}

void TutorialArrowView::OnDestroy() {
    // The loop has no end of its own, so it must be stopped with the arrow.
    if (_tween.IsActive()) _tween.Kill();
}

bool TutorialArrowView::IsLooping() const { return _tween.IsActive(); }

Engine::Task<void> TutorialArrowView::DoShow(float delay) { return ScaleTo(1.25f, 0.3f, delay); }

Engine::Task<void> TutorialArrowView::DoHide(float delay) { return ScaleTo(0.0f, 0.2f, delay); }

Engine::Task<void> TutorialArrowView::ScaleTo(float scale, float duration, float delay) {
    // The arrow may be destroyed during the delay, so the reference is checked before any member
    // is read. A delay of 0 or less skips the wait.
    Engine::Ref<TutorialArrowView> self(this);
    if (delay > 0) co_await Engine::Tasks::DelaySeconds(delay);
    if (!self) co_return;
    Engine::Transform* container = _scaleContainer.Get();
    if (!container) co_return;
    Engine::Tween tween = Engine::TransformTweens::Scale(*container, glm::vec3(scale), duration);
    tween.SetEase(Engine::Ease::OutBack);
    co_await tween.AwaitCompletion();
}

void TutorialArrowView::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Behaviour::ReadFields(fields, reader);
    reader.ReadRef(fields, "_moveContainer", _moveContainer);
    reader.ReadRef(fields, "_scaleContainer", _scaleContainer);
    reader.ReadRef(fields, "_rotationContainer", _rotationContainer);
}

void TutorialArrowView::RemapReferences(const Engine::ReferenceMap& map) {
    Behaviour::RemapReferences(map);
    map.Remap(_moveContainer);
    map.Remap(_scaleContainer);
    map.Remap(_rotationContainer);
}

}  // namespace Geartide::Tutorials
