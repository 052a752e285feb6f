#pragma once

#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tweening/Tween.h"
#include "Scripts/Configs/CarriableType.h"
#include "Scripts/Core/Character/BaseCarryController.h"
#include "Scripts/Core/Detectors/TriggerDetector.h"
#include "Scripts/Core/Markers/BaseProgressMarkerActor.h"
#include "Scripts/Core/Markers/CarrierList.h"
#include "Scripts/UI/Animations/BaseUIAnimation.h"
#include "World/SceneActor.h"

namespace Geartide {

// A shelf that hands out one item of its type each time its loading pad fills, thrown onto the
// first carrier standing in its volume. The player with room goes before everybody.
class BaseCarriableStorageActor : public Brannock::SceneActor {
public:
    // After an item was handed out.
    Engine::Event<> Carried;

    CarriableType Type() const { return _type; }
    // Where carriers go to be served.
    Engine::Transform* TriggerTransform() const;
    // The carriers in the volume, first served first.
    std::vector<BaseCarryController*> CarryControllers() const { return _carryControllers.All(); }

    void SetType(CarriableType type) { _type = type; }
    void SetTrigger(TriggerDetector* trigger) { _trigger = trigger; }
    void SetPinAnimation(BaseUIAnimation* pin) { _pinAnimation = pin; }
    void SetMarker(BaseProgressMarkerActor* marker) { _marker = marker; }
    void SetAnimationStartPoint(Engine::SceneObject* point) { _animationStartPoint = point; }

    // Brings the pad and the volume into the world, listening to both.
    virtual void SetUp();
    // The shelf grows back from flat, overshooting a little.
    Engine::Tween PlaySpawn();
    void ShowMarker();
    void HideMarker();

    void Dispose() override;

    // Fields: _type, _trigger, _pinAnimation, _marker, _animationStartPoint.
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    BaseCarriableStorageActor() = default;
    // A copy starts with nobody in its volume, unsubscribed.
    BaseCarriableStorageActor(const BaseCarriableStorageActor& other)
        : IActor(other), SceneActor(other), _type(other._type), _trigger(other._trigger),
          _pinAnimation(other._pinAnimation), _marker(other._marker), _animationStartPoint(other._animationStartPoint) {}

    BaseUIAnimation* PinAnimation() const { return _pinAnimation.Get(); }

private:
    void OnEnter(Engine::SceneObject* entered);
    void OnExit(Engine::SceneObject* left);
    Engine::Task<void> HandOut();
    Engine::Task<void> HideMarkerAsync();

    CarriableType _type = CarriableType::Absorber;
    Engine::Ref<TriggerDetector> _trigger;
    Engine::Ref<BaseUIAnimation> _pinAnimation;
    Engine::Ref<BaseProgressMarkerActor> _marker;
    Engine::Ref<Engine::SceneObject> _animationStartPoint;
    CarrierList _carryControllers;
    std::vector<Engine::ScopedSubscription> _subscriptions;
};

}  // namespace Geartide
