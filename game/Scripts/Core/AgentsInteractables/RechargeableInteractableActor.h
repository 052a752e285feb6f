#pragma once

#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Configs/CarriableType.h"
#include "Scripts/Core/AgentsInteractables/BaseAgentInteractableActor.h"
#include "Scripts/Core/Character/BaseCarryController.h"
#include "Scripts/Core/Detectors/TriggerDetector.h"
#include "Scripts/Core/Markers/CarrierList.h"
#include "Scripts/Core/Markers/UnloadingProgressMarkerActor.h"

namespace Geartide {

// An agent place with charges: each interaction uses one, and an empty one is refilled to full
// when a carrier brings an item of its type to its unloading pad.
class RechargeableInteractableActor : public BaseAgentInteractableActor {
public:
    // With false when one enters the world empty, with true when an interaction used its last charge.
    static Engine::Event<RechargeableInteractableActor*, bool>& ChargesOver();
    static Engine::Event<RechargeableInteractableActor*>& ChargesRestored();
    // A carrier handed its item over.
    static Engine::Event<RechargeableInteractableActor*, BaseCarryController*>& ObjectCarried();

    bool IsWorking = false;
    int MaxCharges = 0;
    // The last refill came from the player's stack.
    bool IsRefillByPlayer = false;

    int CurrentChargesAmount() const { return _chargesAmount; }
    void SetCurrentChargesAmount(int amount);
    bool IsEmpty() const { return _chargesAmount <= 0; }
    CarriableType Type() const { return _type; }
    float Progress() const { return _progress; }
    // Where carriers stand to refill it.
    Engine::Transform* TriggerTransform() const;
    UnloadingProgressMarkerActor* Marker() const { return _marker.Get(); }
    // The carriers that may refill it, first served first.
    std::vector<BaseCarryController*> CarryControllers() const { return _carryControllers.All(); }

    void SetType(CarriableType type) { _type = type; }
    void SetTriggerDetector(TriggerDetector* detector) { _triggerDetector = detector; }
    void SetMarker(UnloadingProgressMarkerActor* marker) { _marker = marker; }

    // Uses a charge and starts, when charges are left and nothing runs.
    void StartInteraction();
    void ShowMarker(bool withAnimation);
    void HideMarker(bool withAnimation);

    void DoJob(float deltaTime) override;
    Engine::Task<void> OnInit(Brannock::IWorld& world) override;
    void Dispose() override;

    // Fields: those of the base, _type, _triggerDetector, _marker.
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    RechargeableInteractableActor() = default;
    // A copy has no charges and nobody in its volume.
    RechargeableInteractableActor(const RechargeableInteractableActor& other)
        : IActor(other), BaseAgentInteractableActor(other), _type(other._type),
          _triggerDetector(other._triggerDetector), _marker(other._marker) {}

    virtual void OnInteractionStarted() {}
    virtual void OnInteractionFinished();
    virtual void OnChargesAmountChanged() {}
    virtual void OnChargesOver();
    virtual void OnChargesRestored();
    virtual bool CanStartInteraction() const { return !IsWorking && !IsEmpty(); }
    // Progress per second of world time of one interaction.
    virtual float ProgressSpeed() const { return 1; }

private:
    void OnEnter(Engine::SceneObject* entered);
    void OnExit(Engine::SceneObject* left);
    void Refill();

    CarriableType _type = CarriableType::Snack;
    Engine::Ref<TriggerDetector> _triggerDetector;
    Engine::Ref<UnloadingProgressMarkerActor> _marker;
    CarrierList _carryControllers;
    float _progress = 0;
    int _chargesAmount = 0;
    std::vector<Engine::ScopedSubscription> _subscriptions;
};

}  // namespace Geartide
