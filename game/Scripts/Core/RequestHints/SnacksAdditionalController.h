#pragma once

#include "Engine/Core/Event.h"
#include "Scripts/Core/RequestHints/BaseAdditionalController.h"
#include "Scripts/Core/RequestHints/WaitingObjects.h"

namespace Geartide {

class RechargeableInteractableActor;

// The snacks request: the vending machines that ran out, in the order they did, from the
// machines' class-wide events.
class SnacksAdditionalController : public BaseAdditionalController {
public:
    SnacksAdditionalController();

    Engine::Transform* CurrentObjectPoint() const override;
    Engine::Transform* StoragePoint() const override { return FindStoragePoint(); }
    int ObjetsCount() const override;
    CarriableType TargetType() const override { return CarriableType::Snack; }

private:
    void OnChargesOver(RechargeableInteractableActor* machine, bool playSound);
    void OnChargesRestored(RechargeableInteractableActor* machine);

    WaitingObjects<RechargeableInteractableActor> _needToSnacksEngine;
    Engine::ScopedSubscription _chargesOver;
    Engine::ScopedSubscription _chargesRestored;
};

}  // namespace Geartide
