#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Scripts/Core/AgentsInteractables/IAssistant.h"
#include "Scripts/Core/AgentsInteractables/VendingActor.h"
#include "Scripts/Core/Carriable/BaseCarriableStorageActor.h"
#include "Scripts/Core/Staff/StorekeeperActor.h"
#include "World/BaseSystem.h"

namespace Geartide {

class IAgentsBehaviourSystem;

// Keeps the snack machines stocked: a storekeeper without work takes up to his capacity of empty
// machines in the rooms he serves, loads a snack per machine at the snack storage and walks from
// machine to machine; the loading and the refills happen in their trigger volumes. Without work
// he goes to his post through the router.
class StoreKeepersSystem : public Brannock::BaseSystem<StorekeeperActor, VendingActor, BaseCarriableStorageActor>,
                           public IStoreKeepers {
public:
    using BaseSystem::OnActorAdded;
    using BaseSystem::OnActorRemoved;

    void Setup(Brannock::World& world) override;
    void OnActorAdded(StorekeeperActor* keeper) override;
    void OnActorRemoved(StorekeeperActor* keeper) override;
    void OnActorAdded(VendingActor* vending) override;
    void OnActorRemoved(VendingActor* vending) override;
    void OnActorAdded(BaseCarriableStorageActor* storage) override;
    void OnActorRemoved(BaseCarriableStorageActor* storage) override;
    void ManualUpdate(float deltaTime) override;
    void Dispose() override;

    // 0 for a keeper who is not registered.
    int GetKeeperIndex(const AgentActor* keeper) const override;
    // The keeper's work list, in serving order; empty for an unknown keeper.
    const std::vector<VendingActor*>& WorkList(const StorekeeperActor* keeper) const;

private:
    using WorkEntry = std::pair<StorekeeperActor*, std::vector<VendingActor*>>;

    std::vector<VendingActor*> FindUnchargedVendings(const StorekeeperActor& keeper) const;
    bool IsOccupied(const VendingActor* vending) const;
    void HandleFreeKeeper(StorekeeperActor& keeper);
    std::vector<VendingActor*>* WorkListOf(const StorekeeperActor* keeper);

    IAgentsBehaviourSystem* _behaviourSystem = nullptr;
    std::vector<StorekeeperActor*> _keepers;
    // The snapshot a frame walks, kept between frames.
    std::vector<StorekeeperActor*> _keepersWalked;
    std::vector<WorkEntry> _occupiedVendings;
    std::vector<BaseCarriableStorageActor*> _snacksActors;
    std::vector<std::pair<std::string, std::vector<VendingActor*>>> _vendingsContainers;
};

}  // namespace Geartide
