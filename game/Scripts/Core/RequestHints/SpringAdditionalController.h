#pragma once

#include "Engine/Core/Event.h"
#include "Scripts/Core/Carriable/SpringAdditionalEvents.h"
#include "Scripts/Core/RequestHints/BaseAdditionalController.h"
#include "Scripts/Core/RequestHints/WaitingObjects.h"

namespace Geartide {

class DeliveryMarkerActor;

// The absorber request: the cars' delivery pads that wait for an absorber, in the order they
// asked, from the cars' class-wide events. It announces the first (NeedToBringEngine) and the end
// of the wait (EngineBrought), which the car-part shelf's pin follows.
class SpringAdditionalController : public BaseAdditionalController, public SpringAdditionalEvents {
public:
    SpringAdditionalController();

    Engine::Transform* CurrentObjectPoint() const override;
    Engine::Transform* StoragePoint() const override { return FindStoragePoint(); }
    int ObjetsCount() const override;
    CarriableType TargetType() const override { return CarriableType::Absorber; }

private:
    void OnNeedToBringEngine(DeliveryMarkerActor* pad);
    void OnEngineBrought(DeliveryMarkerActor* pad);

    WaitingObjects<DeliveryMarkerActor> _needToSpringsEngine;
    Engine::ScopedSubscription _needToBringEngine;
    Engine::ScopedSubscription _engineBrought;
};

}  // namespace Geartide
