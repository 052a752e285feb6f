/*
 * Drives one bay body: its parts grow in when it is set up, its working spots join the world, and
 * its gate opens and closes by scaling along y. Init stores the world that Dispose later needs to
 * take the spots out again. The gate runs on a single tween at a time, and a new request replaces
 * the running one.
 */
#include "Scripts/Core/Boxes/CarBox.h"

#include "Engine/Async/Tasks.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Tweening/TransformTweens.h"
#include "Engine/Tweening/Tweens.h"
#include "EngineExtensions/Extensions/TransformExtensions.h"
#include "World/IWorld.h"

namespace Geartide {

using Brannock::TransformExtensions;

// Only the scene references are copied. The world pointer, tweens and animation flags start fresh,
// so a copy needs its own Init.
CarBox::CarBox(const CarBox& other)
    : Engine::Behaviour(other),
      _interactables(other._interactables),
      _animatedParts(other._animatedParts),
      _collider(other._collider),
      _gateView(other._gateView),
      _repairSign(other._repairSign) {}

glm::vec3 CarBox::CurrentScale() const {
    const Engine::Transform* gate = _gateView.Get();
    return gate ? gate->LocalScale() : glm::vec3(1.0f);
}

Engine::Task<void> CarBox::Init(const std::string& containerId, Brannock::IWorld& world) {
    (void)containerId;
    _world = &world;
    std::vector<Engine::Task<void>> tasks;
    for (const auto& part : _animatedParts) {
        Engine::Transform* transform = part.Get();
        if (!transform) continue;
        // Read before the scale is zeroed: a part authored at 1.2 starts at 0 and grows back to
        // 1.2.
        const float targetY = transform->LocalScale().y;
        TransformExtensions::SetLocalScaleY(*transform, 0.0f);
        Engine::Tween grow = Engine::TransformTweens::ScaleY(*transform, targetY, SpawnDuration);
        grow.SetEase(Engine::Ease::OutBack);
        _spawnTweens.push_back(grow);
        // The tween is passed as a parameter because parameters are copied into the coroutine's
        // frame, while a capture would die with the temporary lambda.
        tasks.push_back([](Engine::Tween tween) -> Engine::Task<void> { co_await tween.AwaitCompletion(); }(grow));
    }
    for (const auto& spot : _interactables)
        if (Brannock::SceneActor* actor = spot.Get()) tasks.push_back(world.AddActor(actor));
    // Completes only when the parts have finished growing and the spots have been added.
    co_await Engine::Tasks::WhenAll(tasks);
}

void CarBox::Dispose() {
    for (auto& tween : _spawnTweens)
        if (tween.IsValid()) tween.Kill();
    _spawnTweens.clear();
    // Without a world there is nothing to remove, which covers a body that was never initialised
    // and a second Dispose.
    if (!_world) return;
    for (const auto& spot : _interactables)
        if (Brannock::SceneActor* actor = spot.Get()) _world->RemoveActor(actor);
    _world = nullptr;
}

void CarBox::Setup(const glm::vec3& currentScale) {
    // Counterpart of CurrentScale: passing the old body's scale here lets a new body take over a
    // gate that is open, closed or halfway.
    if (Engine::Transform* gate = _gateView.Get()) gate->SetLocalScale(currentScale);
}

Engine::Tween CarBox::PlayOpenAnimation() { return PlayGate(OpenGateScale, true); }

Engine::Tween CarBox::PlayCloseAnimation() { return PlayGate(ClosedGateScale, false); }

Engine::Tween CarBox::PlayGate(float scaleY, bool isOpening) {
    _isPlayAnyAnimation = true;
    // Holds the direction of the latest request and is not reset when the animation ends, so it
    // has to be read together with _isPlayAnyAnimation.
    _isPlayOpenAnimation = isOpening;
    // Two live tweens would both write the gate's scale, so the old one ends first; the new one
    // starts from wherever the gate stands.
    if (_gateTween.IsValid()) _gateTween.Kill();
    Engine::Transform* gate = _gateView.Get();
    if (!gate) {
        _isPlayAnyAnimation = false;
        return {};
    }
    // The callback holds a reference instead of this, since the body may be gone by the time the
    // tween completes.
    Engine::Ref<CarBox> self(this);
    _gateTween = Engine::TransformTweens::ScaleY(*gate, scaleY, GateDuration);
    _gateTween.SetEase(Engine::Ease::InOutBack).OnComplete([self] {
        if (CarBox* box = self.Get()) box->_isPlayAnyAnimation = false;
    });
    return _gateTween;
}

void CarBox::StopAnimation() {
    // Cleared here directly, so the flag does not depend on the completion callback of a killed
    // tween.
    _isPlayAnyAnimation = false;
    if (_gateTween.IsValid()) _gateTween.Kill();
}

void CarBox::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Engine::Behaviour::ReadFields(fields, reader);
    reader.ReadRefs(fields, "_interactables", _interactables);
    reader.ReadRefs(fields, "_animatedParts", _animatedParts);
    reader.ReadRef(fields, "_collider", _collider);
    reader.ReadRef(fields, "_gateView", _gateView);
    reader.ReadRef(fields, "_repairSign", _repairSign);
}

void CarBox::RemapReferences(const Engine::ReferenceMap& map) {
    Engine::Behaviour::RemapReferences(map);
    for (auto& spot : _interactables) map.Remap(spot);
    for (auto& part : _animatedParts) map.Remap(part);
    map.Remap(_collider, _gateView, _repairSign);
}

}  // namespace Geartide
