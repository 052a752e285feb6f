/*
 * Keeps an ordered queue of the carriers inside the trigger volume and empties it one item at a
 * time. The detector's enter and exit events edit the queue, and the marker's Triggered event runs
 * TakeIn, which serves only the front entry. Start does this wiring and Dispose undoes it. The
 * marker's visibility is a separate matter, switched from outside by ShowMarker and HideMarker.
 */
#include "Scripts/Core/Carriable/TrashBinActor.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "DelayedCalls/DelayedCall.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "FxManager/FxManager.h"
#include "FxManager/PoolableFx.h"
#include "Scripts/Core/Character/CarriableObjectActor.h"
#include "Scripts/Core/Character/CharacterCarryController.h"
#include "World/IWorld.h"

namespace Geartide {

// One function-local static event is shared by all bins, so a subscriber can't tell from it which
// bin raised it.
Engine::Event<>& TrashBinActor::ObjectDropped() {
    static Engine::Event<> event;
    return event;
}

Engine::Transform* TrashBinActor::TriggerTransform() const {
    TriggerDetector* trigger = _triggerDetector.Get();
    return trigger ? trigger->GetTransform() : nullptr;
}

std::vector<BaseCarryController*> TrashBinActor::CarryControllers() const {
    std::vector<BaseCarryController*> carriers;
    for (const auto& c : _carryControllers) carriers.push_back(c.Get());
    return carriers;
}

// Without a world nothing is wired. The handlers are subscribed before the detector and the marker
// join the world, so nothing they raise on joining is missed.
void TrashBinActor::Start() {
    if (!World) return;
    if (TriggerDetector* trigger = _triggerDetector.Get()) {
        _subscriptions.emplace_back(trigger->TriggerEnter.Subscribe([this](Engine::SceneObject* o) { OnEnter(o); }));
        _subscriptions.emplace_back(trigger->TriggerExit.Subscribe([this](Engine::SceneObject* o) { OnExit(o); }));
        World->AddActor(trigger).Forget();
    }
    if (TrashBinProgressMarkerActor* marker = _markerActor.Get()) {
        _subscriptions.emplace_back(marker->Triggered.Subscribe([this](BaseProgressMarkerActor*) { TakeIn(); }));
        World->AddActor(marker).Forget();
    }
}

// The flag is set before the animation is looked up, so IsMarkerShown gives the last request even
// when no animation is assigned.
void TrashBinActor::ShowMarker(bool withAnimation) {
    _isMarkerShown = true;
    BaseUIAnimation* animation = _markerAnimation.Get();
    if (!animation) return;
    if (withAnimation) {
        animation->DoShow(0).Forget();
    } else {
        animation->Show();
    }
}

void TrashBinActor::HideMarker(bool withAnimation) {
    _isMarkerShown = false;
    BaseUIAnimation* animation = _markerAnimation.Get();
    if (!animation) return;
    if (withAnimation) {
        animation->DoHide(0).Forget();
    } else {
        animation->Hide();
    }
}

void TrashBinActor::OnEnter(Engine::SceneObject* entered) {
    auto* carrier = entered ? entered->GetComponent<BaseCarryController>() : nullptr;
    if (!carrier) return;
    // A carrier that is already listed keeps its place; a second entry would let it be served
    // after Unlist was meant to let it go.
    if (std::any_of(_carryControllers.begin(), _carryControllers.end(), [carrier](const auto& c) { return c.Get() == carrier; }))
        return;
    const bool playerWithItems = dynamic_cast<CharacterCarryController*>(carrier) && carrier->CarriedItemsCount() > 0;
    // The place is decided once, on entry. With A and B waiting, a player holding two items gives
    // P, A, B, while one with empty hands gives A, B, P and isn't moved forward by picking
    // something up inside.
    _carryControllers.insert(playerWithItems ? _carryControllers.begin() : _carryControllers.end(), Engine::Ref(carrier));
}

void TrashBinActor::OnExit(Engine::SceneObject* left) {
    if (auto* carrier = left ? left->GetComponent<BaseCarryController>() : nullptr) Unlist(carrier);
}

void TrashBinActor::Unlist(const BaseCarryController* carrier) {
    std::erase_if(_carryControllers, [carrier](const auto& c) { return c.Get() == carrier; });
}

void TrashBinActor::TakeIn() {
    if (_carryControllers.empty()) return;
    BaseCarryController* carrier = _carryControllers.front().Get();
    if (!carrier) {
        // The front carrier is gone and its reference reads null. Passing nullptr drops all such
        // dead entries at once; this trigger takes nothing and the next one serves whoever is then
        // first.
        Unlist(nullptr);
        return;
    }
    CarriableObjectActor* item = carrier->GetTopObject();
    if (!item) return;
    if (PoolableFx* effect = FxManager::Get(DropEffect, Transform(), {0, 0.4f, 0}, true)) {
        Engine::Ref<PoolableFx> held(effect);
        // The effect plays a quarter of a second later and may be gone by then, so the delayed
        // call holds a reference and checks it again.
        Brannock::DelayedCall::Run(0.25f, [held] {
            if (PoolableFx* fx = held.Get()) fx->Play();
        });
    }
    carrier->ThrowObject(item, GetSceneObject());
    item->OnDropped();
    ObjectDropped().Raise();
    // Counted after the throw: a carrier left with nothing leaves the queue although it may still
    // stand in the volume, and has to enter again to be served.
    if (carrier->CarriedItemsCount() == 0) Unlist(carrier);
}

// The handlers capture this, so they are dropped before the base class tears the actor down.
void TrashBinActor::Dispose() {
    _subscriptions.clear();
    SceneActor::Dispose();
}

void TrashBinActor::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    SceneActor::ReadFields(fields, reader);
    reader.ReadRef(fields, "_markerAnimation", _markerAnimation);
    reader.ReadRef(fields, "_triggerDetector", _triggerDetector);
    reader.ReadRef(fields, "_markerActor", _markerActor);
}

void TrashBinActor::RemapReferences(const Engine::ReferenceMap& map) {
    SceneActor::RemapReferences(map);
    map.Remap(_markerAnimation, _triggerDetector, _markerActor);
}

}  // namespace Geartide
