/*
 * Gives each storekeeper a list of empty machines and steers him by comparing its length with the
 * snacks he carries. The lists in _occupiedVendings are both his route and the claim that keeps
 * other keepers off those machines. Each update first drops refilled machines, then sends each
 * keeper to the storage, to the first machine on his list or, without work, to the router.
 * Machines are found through _vendingsContainers, grouped by id and matched against the keeper's
 * groups.
 */
#include "Scripts/Core/Staff/StoreKeepersSystem.h"

#include <algorithm>

#include "Scripts/Core/AgentsInteractables/IAgentsBehaviourSystem.h"
#include "World/World.h"

namespace Geartide {

void StoreKeepersSystem::Setup(Brannock::World& world) {
    BaseSystem::Setup(world);
    _behaviourSystem = world.GetSystem<IAgentsBehaviourSystem>();
}

void StoreKeepersSystem::OnActorAdded(StorekeeperActor* keeper) {
    _keepers.push_back(keeper);
    // Every registered keeper has an entry, even without work; ManualUpdate skips a keeper who has
    // none.
    _occupiedVendings.emplace_back(keeper, std::vector<VendingActor*>{});
}

void StoreKeepersSystem::OnActorRemoved(StorekeeperActor* keeper) {
    std::erase(_keepers, keeper);
    std::erase_if(_occupiedVendings, [keeper](const WorkEntry& e) { return e.first == keeper; });
}

void StoreKeepersSystem::OnActorAdded(VendingActor* vending) {
    // Listed by the room it stands in, which is what a keeper's groups name; not by its stock key.
    const std::string& id = vending->Id();
    auto found = std::find_if(_vendingsContainers.begin(), _vendingsContainers.end(),
                              [&id](const auto& entry) { return entry.first == id; });
    if (found == _vendingsContainers.end()) {
        _vendingsContainers.emplace_back(id, std::vector<VendingActor*>{vending});
        return;
    }
    found->second.push_back(vending);
}

void StoreKeepersSystem::OnActorRemoved(VendingActor* vending) {
    // A room whose last machine goes keeps its empty entry, which a later machine with the same id
    // joins.
    for (auto& entry : _vendingsContainers) std::erase(entry.second, vending);
    // The work lists must let go of it too, since ManualUpdate calls every machine on them.
    for (auto& entry : _occupiedVendings) std::erase(entry.second, vending);
}

void StoreKeepersSystem::OnActorAdded(BaseCarriableStorageActor* storage) {
    // Other storages are ignored here, so removing one of them later simply finds nothing to
    // erase.
    if (storage->Type() == CarriableType::Snack) _snacksActors.push_back(storage);
}

void StoreKeepersSystem::OnActorRemoved(BaseCarriableStorageActor* storage) { std::erase(_snacksActors, storage); }

void StoreKeepersSystem::Dispose() {
    _keepers.clear();
    _occupiedVendings.clear();
    _snacksActors.clear();
    _vendingsContainers.clear();
    BaseSystem::Dispose();
}

int StoreKeepersSystem::GetKeeperIndex(const AgentActor* keeper) const {
    const auto found = std::find(_keepers.begin(), _keepers.end(), keeper);
    return found == _keepers.end() ? 0 : static_cast<int>(found - _keepers.begin());
}

std::vector<VendingActor*>* StoreKeepersSystem::WorkListOf(const StorekeeperActor* keeper) {
    const auto found = std::find_if(_occupiedVendings.begin(), _occupiedVendings.end(),
                                    [keeper](const WorkEntry& e) { return e.first == keeper; });
    return found == _occupiedVendings.end() ? nullptr : &found->second;
}

const std::vector<VendingActor*>& StoreKeepersSystem::WorkList(const StorekeeperActor* keeper) const {
    // The result is a reference, so an unknown keeper needs an empty list that outlives the call.
    static const std::vector<VendingActor*> none;
    const auto found = std::find_if(_occupiedVendings.begin(), _occupiedVendings.end(),
                                    [keeper](const WorkEntry& e) { return e.first == keeper; });
    return found == _occupiedVendings.end() ? none : found->second;
}

void StoreKeepersSystem::ManualUpdate(float) {
    // Done before any keeper is handled, so a list holds only machines that still need a snack and
    // refilled ones are free to be claimed again.
    for (auto& entry : _occupiedVendings)
        std::erase_if(entry.second, [](const VendingActor* v) { return !v->IsEmpty(); });
    // A snapshot: the router may move keepers around while they are walked.
    _keepersWalked = _keepers;
    for (StorekeeperActor* keeper : _keepersWalked) {
        // Looked up anew for each keeper, because a router call earlier in the walk may have
        // removed him or moved the entries.
        std::vector<VendingActor*>* list = WorkListOf(keeper);
        if (!list) continue;
        if (list->empty()) {
            std::vector<VendingActor*> found = FindUnchargedVendings(*keeper);
            // The list is stored before the next keeper searches, so he sees these machines as
            // taken. Walking starts with the next update.
            if (!found.empty())
                *list = std::move(found);
            else
                HandleFreeKeeper(*keeper);
            continue;
        }
        keeper->EnableCollider(true);
        Engine::Transform* target = nullptr;
        // With three machines listed and one snack carried he goes to the storage; with three he
        // goes to the first machine. Once that is refilled, two machines against two snacks send
        // him straight to the next.
        if (keeper->CarriedItemsCount() < static_cast<int>(list->size())) {
            // With no snack storage he has nowhere to load and stays where he is.
            if (!_snacksActors.empty()) target = _snacksActors.front()->TriggerTransform();
        } else {
            target = list->front()->TriggerTransform();
        }
        if (target) keeper->Move(target->Position(), nullptr);
    }
}

// Fills up in the order of the keeper's groups: with a capacity of 3, two empty machines in the
// first room and four in the second, he takes two and then one. The list never exceeds his
// capacity, so he can carry a snack for each machine.
std::vector<VendingActor*> StoreKeepersSystem::FindUnchargedVendings(const StorekeeperActor& keeper) const {
    std::vector<VendingActor*> taken;
    // Clamped before the cast, since a negative capacity would become a huge unsigned number and
    // lift the limit.
    const auto capacity = static_cast<std::size_t>(std::max(0, keeper.Capacity()));
    if (capacity == 0) return taken;
    for (const std::string& group : keeper.AvailableGroups()) {
        const auto found = std::find_if(_vendingsContainers.begin(), _vendingsContainers.end(),
                                        [&group](const auto& entry) { return entry.first == group; });
        if (found == _vendingsContainers.end()) continue;
        for (VendingActor* vending : found->second) {
            if (IsOccupied(vending) || !vending->IsEmpty()) continue;
            taken.push_back(vending);
            if (taken.size() >= capacity) return taken;
        }
    }
    return taken;
}

// Searches every keeper's list, so a machine stays claimed until it is refilled or removed, or its
// keeper leaves.
bool StoreKeepersSystem::IsOccupied(const VendingActor* vending) const {
    return std::any_of(_occupiedVendings.begin(), _occupiedVendings.end(), [vending](const WorkEntry& e) {
        return std::find(e.second.begin(), e.second.end(), vending) != e.second.end();
    });
}

void StoreKeepersSystem::HandleFreeKeeper(StorekeeperActor& keeper) {
    // Without work he keeps his collider only while he still carries something; ManualUpdate
    // switches it on again once he has a list.
    keeper.EnableCollider(keeper.CarriedItemsCount() > 0);
    // Without a router he walks back to his spawn point instead.
    if (_behaviourSystem) _behaviourSystem->HandleBehaviour(&keeper);
    else keeper.MoveToSpawnPoint();
}

}  // namespace Geartide
