#pragma once

#include "Scripts/Core/Markers/UnloadingProgressMarkerActor.h"

namespace Geartide {

// A car's pad for the one part it waits for: only the player brings it, once. An absorber pays
// the spring reward.
class DeliveryMarkerActor : public UnloadingProgressMarkerActor {
    ENGINE_COMPONENT(DeliveryMarkerActor)

public:
    DeliveryMarkerActor() = default;
    DeliveryMarkerActor(const DeliveryMarkerActor& other)
        : IActor(other), UnloadingProgressMarkerActor(other), _wanted(other._wanted) {}

    CarriableType WantedType() const { return _wanted; }
    bool ItemReceived() const { return _itemReceived; }
    // A car calls it on a pooled pad before adding it to the world.
    void Init(CarriableType type);

    bool CanStartWork(const BaseCarryController* carrier) const override;
    void OnDetectorEnter(Engine::SceneObject* entered) override;
    // Takes the part, pays for it and gives the item back to the pool.
    void OnInteractFinished() override;

private:
    void PayReward() const;

    CarriableType _wanted = CarriableType::Absorber;
    bool _itemReceived = false;
};

}  // namespace Geartide
