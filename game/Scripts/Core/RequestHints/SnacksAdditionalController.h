#pragma once

#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Core/RequestHints/BaseAdditionalController.h"

namespace Geartide {

class RechargeableInteractableActor;

// The snacks request: the vending machines that ran out, in the order they did, from the
// machines' class-wide events.
class SnacksAdditionalController : public BaseAdditionalController {
public:
    SnacksAdditionalController();

    Engine::Transform* CurrentObjectPoint() const override;
    Engine::Transform* StoragePoint() const override { return FindStoragePoint(); }
    int ObjetsCount() const override { return static_cast<int>(_needToSnacksEngine.size()); }
    CarriableType TargetType() const override { return CarriableType::Snack; }

private:
    void OnChargesOver(RechargeableInteractableActor* machine, bool playSound);
    void OnChargesRestored(RechargeableInteractableActor* machine);
    bool IsListed(const RechargeableInteractableActor* machine) const;

    std::vector<Engine::Ref<RechargeableInteractableActor>> _needToSnacksEngine;
    Engine::ScopedSubscription _chargesOver;
    Engine::ScopedSubscription _chargesRestored;
};

}  // namespace Geartide
