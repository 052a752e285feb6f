/*
 * Serves carriers from a shelf by joining two streams of events. The trigger volume keeps
 * _carryControllers up to date as carriers enter and leave, and each time the pad's marker fires,
 * HandOut takes an item from the pool, loads its model and gives it to the carrier at the front.
 * SetUp connects both once World and the references are in place, and Dispose disconnects them.
 */
#include "Scripts/Core/Carriable/BaseCarriableStorageActor.h"

#include <nlohmann/json.hpp>

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweening/Ease.h"
#include "Engine/Tweening/TransformTweens.h"
#include "Engine/Tweening/Tweens.h"
#include "ObjectPool/Pool.h"
#include "Scripts/Core/Character/CarriableObjectActor.h"
#include "Scripts/Core/Character/CharacterCarryController.h"
#include "Scripts/Pool/CorePool.h"
#include "Scripts/Pool/PoolKeys.h"
#include "World/IWorld.h"

namespace Geartide {

Engine::Transform* BaseCarriableStorageActor::TriggerTransform() const {
    TriggerDetector* trigger = _trigger.Get();
    return trigger ? trigger->GetTransform() : nullptr;
}

// Call it once before each Dispose: a second call would subscribe again, and one filled pad would
// then start two hand-outs.
void BaseCarriableStorageActor::SetUp() {
    if (!World) return;
    if (BaseProgressMarkerActor* marker = _marker.Get()) {
        _subscriptions.emplace_back(marker->Triggered.Subscribe([this](BaseProgressMarkerActor*) { HandOut().Forget(); }));
        World->AddActor(marker).Forget();
    }
    if (TriggerDetector* trigger = _trigger.Get()) {
        _subscriptions.emplace_back(trigger->TriggerEnter.Subscribe([this](Engine::SceneObject* o) { OnEnter(o); }));
        _subscriptions.emplace_back(trigger->TriggerExit.Subscribe([this](Engine::SceneObject* o) { OnExit(o); }));
        World->AddActor(trigger).Forget();
    }
}

Engine::Tween BaseCarriableStorageActor::PlaySpawn() {
    Engine::Transform* t = Transform();
    // Read before the shelf is flattened, since it is the height the tween must return to; read
    // afterwards it would be 0.
    const float height = t->LocalScale().y;
    t->SetLocalScale({t->LocalScale().x, 0, t->LocalScale().z});
    Engine::Tween tween = Engine::TransformTweens::ScaleY(*t, height, 0.3f);
    tween.SetEase(Engine::Ease::OutBack);
    return tween;
}

void BaseCarriableStorageActor::ShowMarker() {
    BaseUIAnimation* pin = _pinAnimation.Get();
    if (!pin) return;
    pin->GetSceneObject()->SetActive(true);
    pin->DoShow(0).Forget();
}

void BaseCarriableStorageActor::HideMarker() { HideMarkerAsync().Forget(); }

Engine::Task<void> BaseCarriableStorageActor::HideMarkerAsync() {
    // The local reference lets the rest of the coroutine run without touching the shelf, which may
    // be gone by the time the pin has hidden.
    Engine::Ref<BaseUIAnimation> pin = _pinAnimation;
    if (!pin.Get()) co_return;
    co_await pin.Get()->DoHide(0);
    if (BaseUIAnimation* still = pin.Get()) still->GetSceneObject()->SetActive(false);
}

void BaseCarriableStorageActor::OnEnter(Engine::SceneObject* entered) {
    auto* carrier = entered ? entered->GetComponent<BaseCarryController>() : nullptr;
    if (!carrier || _carryControllers.Contains(carrier)) return;
    // The flag is worked out once, on entering: true for a CharacterCarryController that can carry
    // at that moment, false for other carriers.
    _carryControllers.Add(carrier, dynamic_cast<CharacterCarryController*>(carrier) && carrier->CanCarry());
}

void BaseCarriableStorageActor::OnExit(Engine::SceneObject* left) {
    if (auto* carrier = left ? left->GetComponent<BaseCarryController>() : nullptr) _carryControllers.Remove(carrier);
}

Engine::Task<void> BaseCarriableStorageActor::HandOut() {
    // With nobody in the volume the filled pad is spent and no item leaves the pool.
    if (_carryControllers.Empty()) co_return;
    auto* item = Brannock::ObjectPool::CorePool::Get<CarriableObjectActor>(PoolKeys::CarriableObjectActor);
    if (!item) co_return;
    Engine::Ref<CarriableObjectActor> held(item);
    Engine::Ref<BaseCarriableStorageActor> self(this);
    co_await item->Init(_type);
    // The shelf or the item may be destroyed during the load, so both are checked before any
    // member is used.
    if (!self.Get() || !held.Get()) co_return;
    // The carriers may have left while the model loaded; with nobody to take it, it goes back.
    _carryControllers.Remove(nullptr);
    if (_carryControllers.Empty()) {
        Brannock::ObjectPool::CorePool::Release(*item);
        co_return;
    }
    // Placed before Add, so the item's way to the carrier begins at the start point. Without one
    // it keeps the transform it came with.
    if (Engine::SceneObject* start = _animationStartPoint.Get()) {
        Engine::Transform* from = start->GetTransform();
        item->Transform()->SetPositionAndRotation(from->Position(), from->Rotation());
        item->Transform()->SetLocalScale(from->LocalScale());
    }
    BaseCarryController* carrier = _carryControllers.Front();
    carrier->Add(item);
    // Raised before a full carrier is removed, so listeners still find the receiver in
    // CarryControllers().
    Carried.Raise();
    // A carrier that is now full makes way for the next. With room for two, it stays after the
    // first item and is removed after the second, and must enter the volume again to be listed.
    if (!carrier->CanCarry()) _carryControllers.Remove(carrier);
}

void BaseCarriableStorageActor::Dispose() {
    _subscriptions.clear();
    SceneActor::Dispose();
}

void BaseCarriableStorageActor::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    SceneActor::ReadFields(fields, reader);
    reader.Read(fields, "_type", _type);
    reader.ReadRef(fields, "_trigger", _trigger);
    reader.ReadRef(fields, "_pinAnimation", _pinAnimation);
    reader.ReadRef(fields, "_marker", _marker);
    reader.ReadRef(fields, "_animationStartPoint", _animationStartPoint);
}

// These are the references the copy constructor takes over; a new one has to be added there, in
// ReadFields and here.
void BaseCarriableStorageActor::RemapReferences(const Engine::ReferenceMap& map) {
    SceneActor::RemapReferences(map);
    map.Remap(_trigger, _pinAnimation, _marker, _animationStartPoint);
}

}  // namespace Geartide
