#pragma once

#include <vector>

#include "Engine/Core/Event.h"
#include "Scripts/Core/Markers/Repair/RepairMarkerActor.h"
#include "Scripts/Core/Staff/MechanicActor.h"
#include "World/BaseSystem.h"

namespace Geartide {

class IAgentsBehaviourSystem;

// Decides which repair pad each mechanic walks to: the next pad of the bay he is working in, else
// a free pad of a bay he serves that no other mechanic is busy in, else a rest spot through the
// router. Pads nobody took are handed out in the late frame as mechanics become free.
class MechanicsSystem : public Brannock::BaseSystem<MechanicActor, RepairMarkerActor> {
public:
    using BaseSystem::OnActorAdded;
    using BaseSystem::OnActorRemoved;

    void Setup(Brannock::World& world) override;
    void OnActorAdded(MechanicActor* mechanic) override;
    void OnActorRemoved(MechanicActor* mechanic) override;
    void OnActorAdded(RepairMarkerActor* marker) override;
    void OnActorRemoved(RepairMarkerActor* marker) override;
    void ManualLateUpdate(float deltaTime) override;
    void Dispose() override;

    // In registration order.
    const std::vector<MechanicActor*>& Mechanics() const { return _mechanics; }

private:
    struct Registered {
        MechanicActor* mechanic;
        Engine::ScopedSubscription workFinished;
    };

    void MoveToMarker(MechanicActor* mechanic);
    RepairMarkerActor* TryGetRepairMarkerFromCurrentGroup(const std::string& group) const;
    RepairMarkerActor* TryGetAvailableMarker(const MechanicActor& mechanic) const;
    bool IsGroupReserved(const std::string& group) const;
    bool IsMarkerReserved(const RepairMarkerActor* marker) const;

    IAgentsBehaviourSystem* _behaviourSystem = nullptr;
    std::vector<MechanicActor*> _mechanics;
    std::vector<Registered> _subscriptions;
    std::vector<RepairMarkerActor*> _markers;
    std::vector<RepairMarkerActor*> _reservedMarkers;
    // The late update's lists, kept between frames.
    std::vector<RepairMarkerActor*> _newMarkers;
    std::vector<MechanicActor*> _freeMechanics;
};

}  // namespace Geartide
