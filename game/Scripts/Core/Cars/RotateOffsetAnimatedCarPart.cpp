/*
 * Opens and shuts a car panel by tweening two different parts: the broken panel turns and slides
 * out by the offset, and later the regular panel is put in that open pose and brought back to zero
 * rotation. The link between the two is _openPosition, which the opening writes and the closing
 * reads, so PlayStart has to come before PlayEnd on the same object. Both methods await a plain
 * delay, not the sequence itself, so control can return while a panel still moves.
 */
#include "Scripts/Core/Cars/RotateOffsetAnimatedCarPart.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Engine/Async/Tasks.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweening/Sequence.h"
#include "Engine/Tweening/TransformTweens.h"
#include "Engine/Tweening/Tweens.h"

namespace Geartide {

namespace {
// Throws for a missing part as well as for one without a transform, so callers may dereference
// Transform() unchecked.
const CarVfxTransform& PanelFor(const std::vector<CarVfxTransform>& list, CarSide side) {
    const CarVfxTransform* part = CarVfxTransform::FirstFor(list, side);
    if (!part || !part->Transform()) throw std::out_of_range("the car has no panel for the side");
    return *part;
}

// Left-side panels mirror the turn.
glm::vec3 TurnFor(const CarVfxTransform& part, const glm::vec3& rotation) {
    // The whole vector is negated, not one axis: (0, 70, 0) becomes (0, -70, 0) on the left side.
    return part.Side() == CarSide::Left ? -rotation : rotation;
}
}  // namespace

Engine::Task<void> RotateOffsetAnimatedCarPart::PlayStart(CarSide carSide) {
    const CarVfxTransform& part = PanelFor(_broken, carSide);
    const glm::vec3 rotation = TurnFor(part, _rotation);
    Engine::Transform& transform = *part.Transform();
    transform.GetSceneObject()->SetActive(true);
    _openPosition = transform.LocalPosition() + _offset;

    // The completion callback runs 1.8 s later, so it holds a Ref, which reads null if the
    // transform is gone by then.
    Engine::Ref<Engine::Transform> moved(&transform);
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.AppendInterval(OpenLeadIn);
    sequence.Append(Engine::TransformTweens::LocalRotate(transform, rotation, OpenDuration).SetEase(Engine::Ease::OutBack));
    sequence.Join(Engine::TransformTweens::LocalMove(transform, _openPosition, OpenDuration).SetEase(Engine::Ease::Linear));
    // Replaces the local target with the world place reached, because PlayEnd hands it to
    // SetPosition, which works in world space.
    sequence.OnComplete([this, moved] {
        if (Engine::Transform* t = moved.Get()) _openPosition = t->Position();
    });
    sequence.SetTarget(transform.GetSceneObject());
    // 1.1 + 0.7 - 0.5 = 1.3 s, while the sequence runs for 1.8 s.
    co_await Engine::Tasks::DelaySeconds(OpenLeadIn + OpenDuration - OpenWaitShortening);
}

Engine::Task<void> RotateOffsetAnimatedCarPart::PlayEnd(CarSide carSide) {
    const CarVfxTransform& part = PanelFor(_regular, carSide);
    Engine::Transform& transform = *part.Transform();
    // The regular panel takes over the open pose first; the tweens below start from it.
    transform.SetLocalEulerAngles(TurnFor(part, _rotation));
    transform.SetPosition(_openPosition);
    Engine::Tweens::Kill(transform);
    Engine::Tweens::Kill(*transform.GetSceneObject());

    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.AppendInterval(CloseLeadIn);
    sequence.Append(
        Engine::TransformTweens::LocalRotate(transform, glm::vec3(0), CloseDuration).SetEase(Engine::Ease::InSine));
    // The target is worked out from the local position as it is now, so this must stay after
    // SetPosition above.
    sequence.Join(Engine::TransformTweens::LocalMove(transform, transform.LocalPosition() - _offset, CloseDuration)
                      .SetEase(Engine::Ease::Linear));
    sequence.SetTarget(transform.GetSceneObject());
    co_await Engine::Tasks::DelaySeconds(CloseDuration);
}

Engine::Task<void> RotateOffsetAnimatedCarPart::PlayIdle(CarSide) { co_return; }

std::unique_ptr<AnimatedCarPart> RotateOffsetAnimatedCarPart::Clone() const {
    auto copy = std::make_unique<RotateOffsetAnimatedCarPart>(*this);
    // The open place belongs to one played opening, so a clone starts without it.
    copy->_openPosition = glm::vec3(0);
    return copy;
}

void RotateOffsetAnimatedCarPart::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    AnimatedCarPart::ReadFields(fields, reader);
    reader.Read(fields, "_offset", _offset);
    reader.Read(fields, "_rotation", _rotation);
}

}  // namespace Geartide
