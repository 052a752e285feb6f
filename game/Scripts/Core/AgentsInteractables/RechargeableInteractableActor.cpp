/*
 * Runs an agent place on a stock of charges. StartInteraction takes a charge and sets IsWorking,
 * DoJob then adds up progress until OnInteractionFinished, which reports the place empty if the
 * last charge is gone. The refill is the other half: the trigger volume's enter and exit events
 * keep _carryControllers, and the marker's Triggered event calls Refill, which takes an item from
 * a listed carrier and restores the charges. Subclasses hook in through the virtual On... methods,
 * so the order in which those run matters to them.
 */
#include "Scripts/Core/AgentsInteractables/RechargeableInteractableActor.h"

#include <nlohmann/json.hpp>

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweening/Ease.h"
#include "Engine/Tweening/TransformTweens.h"
#include "ObjectPool/Pool.h"
#include "Scripts/Core/Character/CarriableObjectActor.h"
#include "Scripts/Core/Character/CharacterCarryController.h"
#include "Scripts/Pool/CorePool.h"
#include "World/IWorld.h"

namespace Geartide {

// A function-local static gives one event for all instances, created on first use; listeners tell
// the places apart by the first argument.
Engine::Event<RechargeableInteractableActor*, bool>& RechargeableInteractableActor::ChargesOver() {
    static Engine::Event<RechargeableInteractableActor*, bool> event;
    return event;
}

Engine::Event<RechargeableInteractableActor*>& RechargeableInteractableActor::ChargesRestored() {
    static Engine::Event<RechargeableInteractableActor*> event;
    return event;
}

Engine::Event<RechargeableInteractableActor*, BaseCarryController*>& RechargeableInteractableActor::ObjectCarried() {
    static Engine::Event<RechargeableInteractableActor*, BaseCarryController*> event;
    return event;
}

// The early return keeps OnChargesAmountChanged to real changes. The amount is not clamped to
// MaxCharges.
void RechargeableInteractableActor::SetCurrentChargesAmount(int amount) {
    if (amount == _chargesAmount) return;
    _chargesAmount = amount;
    OnChargesAmountChanged();
}

Engine::Transform* RechargeableInteractableActor::TriggerTransform() const {
    TriggerDetector* detector = _triggerDetector.Get();
    return detector ? detector->GetTransform() : nullptr;
}

Engine::Task<void> RechargeableInteractableActor::OnInit(Brannock::IWorld& world) {
    co_await BaseAgentInteractableActor::OnInit(world);
    // The handlers are subscribed before the detector joins the world. They capture a raw this, so
    // the subscriptions must not outlive the actor; Dispose clears them.
    if (TriggerDetector* detector = _triggerDetector.Get()) {
        _subscriptions.emplace_back(detector->TriggerEnter.Subscribe([this](Engine::SceneObject* o) { OnEnter(o); }));
        _subscriptions.emplace_back(detector->TriggerExit.Subscribe([this](Engine::SceneObject* o) { OnExit(o); }));
        world.AddActor(detector).Forget();
    }
    if (UnloadingProgressMarkerActor* marker = _marker.Get()) {
        _subscriptions.emplace_back(marker->Triggered.Subscribe([this](BaseProgressMarkerActor*) { Refill(); }));
        world.AddActor(marker).Forget();
    }
    // The stock is read here, so a subclass that restores a saved amount must set it before
    // calling this OnInit.
    if (IsEmpty()) {
        ShowMarker(false);
        ChargesOver().Raise(this, false);
    } else {
        HideMarker(false);
    }
}

void RechargeableInteractableActor::Dispose() {
    _subscriptions.clear();
    _carryControllers.Clear();
    BaseAgentInteractableActor::Dispose();
}

void RechargeableInteractableActor::ShowMarker(bool withAnimation) {
    UnloadingProgressMarkerActor* marker = _marker.Get();
    if (!marker) return;
    if (withAnimation) {
        marker->ShowAnimated().Forget();
    } else {
        marker->Show();
    }
}

void RechargeableInteractableActor::HideMarker(bool withAnimation) {
    UnloadingProgressMarkerActor* marker = _marker.Get();
    if (!marker) return;
    if (withAnimation) {
        marker->HideAnimated().Forget();
    } else {
        marker->Hide();
    }
}

void RechargeableInteractableActor::OnEnter(Engine::SceneObject* entered) {
    // Only an empty one waits for carriers; one that came by while it was stocked is not listed.
    if (!IsEmpty()) return;
    auto* carrier = entered ? entered->GetComponent<BaseCarryController>() : nullptr;
    if (!carrier || _carryControllers.Contains(carrier)) return;
    // The flag is true for a CharacterCarryController that already holds a matching item on entry,
    // and false for other carriers.
    _carryControllers.Add(carrier, dynamic_cast<CharacterCarryController*>(carrier) && carrier->HasObject(_type));
}

void RechargeableInteractableActor::OnExit(Engine::SceneObject* left) {
    if (auto* carrier = left ? left->GetComponent<BaseCarryController>() : nullptr) _carryControllers.Remove(carrier);
}

void RechargeableInteractableActor::Refill() {
    if (!IsEmpty() || _carryControllers.Empty()) return;
    // The giver is the first listed carrier that holds an item of the type: one without (the player
    // who walked in empty-handed ahead of a storekeeper) is never taken from.
    BaseCarryController* giver = nullptr;
    for (BaseCarryController* carrier : _carryControllers.All()) {
        if (carrier && carrier->HasObject(_type)) {
            giver = carrier;
            break;
        }
    }
    if (!giver) return;
    // The whole list is dropped, not just the giver: once stocked, the place waits for nobody.
    _carryControllers.Clear();

    if (CarriableObjectActor* item = giver->GetObjet(_type)) {
        item->OnLoad();
        // The flight takes 0.3 seconds, and the item may be gone by its end, so the callback looks
        // it up again before giving it back to the pool.
        Engine::Ref<CarriableObjectActor> flying(item);
        Engine::TransformTweens::Move(*item->Transform(), Transform()->Position() + glm::vec3(0, 1, 0), 0.3f)
            .SetEase(Engine::Ease::InOutSine)
            .OnComplete([flying] {
                if (CarriableObjectActor* landed = flying.Get()) Brannock::ObjectPool::CorePool::Release(*landed);
            });
    }
    ObjectCarried().Raise(this, giver);
    // Set before OnChargesRestored, because VendingActor's override reads it. Both that hook and
    // the ChargesRestored event still see the old, empty amount; the new one is set after them.
    IsRefillByPlayer = dynamic_cast<CharacterCarryController*>(giver) != nullptr;
    OnChargesRestored();
    ChargesRestored().Raise(this);
    SetCurrentChargesAmount(MaxCharges);
    if (CanStartInteraction()) StartInteraction();
}

void RechargeableInteractableActor::StartInteraction() {
    if (IsEmpty() || IsWorking) return;
    IsWorking = true;
    // The charge is paid at the start. With MaxCharges 1 the place is already IsEmpty during its
    // single interaction, while ChargesOver waits for the end of it.
    SetCurrentChargesAmount(_chargesAmount - 1);
    OnInteractionStarted();
}

void RechargeableInteractableActor::DoJob(float deltaTime) {
    if (!IsWorking || _progress >= 1) return;
    // At a ProgressSpeed of 0.5 a step of 0.25 seconds adds 0.125, so an interaction takes eight
    // such steps, or 2 seconds. Progress beyond 1 is not carried into the next one.
    _progress += deltaTime * ProgressSpeed();
    if (_progress >= 1) OnInteractionFinished();
}

void RechargeableInteractableActor::OnInteractionFinished() {
    // IsWorking is cleared first, so code that runs after this in an override can start the next
    // interaction.
    IsWorking = false;
    _progress = 0;
    if (IsEmpty()) OnChargesOver();
}

void RechargeableInteractableActor::OnChargesOver() {
    ShowMarker(true);
    ChargesOver().Raise(this, true);
}

void RechargeableInteractableActor::OnChargesRestored() { HideMarker(true); }

void RechargeableInteractableActor::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    BaseAgentInteractableActor::ReadFields(fields, reader);
    reader.Read(fields, "_type", _type);
    reader.ReadRef(fields, "_triggerDetector", _triggerDetector);
    reader.ReadRef(fields, "_marker", _marker);
}

// A copy starts out with the source's detector and marker references, and this passes them through
// the map. A new reference field has to be added here as well as in ReadFields.
void RechargeableInteractableActor::RemapReferences(const Engine::ReferenceMap& map) {
    BaseAgentInteractableActor::RemapReferences(map);
    map.Remap(_triggerDetector, _marker);
}

}  // namespace Geartide
