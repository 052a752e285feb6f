#pragma once

#include <memory>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Scripts/Core/NPC/ClientActor.h"
#include "Scripts/Core/NPC/IClientRegistrations.h"
#include "Scripts/Core/RegistrationTable/IRegistrationTableContainer.h"
#include "World/BaseSystem.h"

namespace Engine {
class Transform;
}

namespace Geartide {

class IAgentsBehaviourSystem;
class IBoxContainer;
class IBoxSystem;
class ILocationPoints;
class IRegistrationTable;
class IRoomsSystem;
class IWandererClientsSystem;
class SkinsConfig;

// Owns the station's clients and the lines in front of the reception desks: spawns a client about
// once a second of world time while the lines hold fewer than the limit, sends each to the least
// busy desk's line, reserves a free bay for the head of a line and starts its registration, hands
// registered clients on, and walks them back to their cars when the job is done.
class ClientsQueueSystem : public Brannock::BaseSystem<ClientActor, IRegistrationTableContainer>,
                           public IClientRegistrations {
public:
    // The reception the clients queue at; null before it has joined the world.
    IRegistrationTableContainer* RegistrationTableContainer() const { return _registrationTableContainer; }
    static constexpr int DefaultMaxQueueSize = 6;
    static constexpr float ClientsSpawnCooldown = 1.0f;
    // The spacing of two places when a line runs straight along z.
    static constexpr float QueueOffset = 1.5f;

    // One desk's line.
    struct TableRouteData {
        // Walking to their place, in the order sent.
        std::vector<ClientActor*> RoutingClients;
        // Reached the line; the first is the head, the one being registered.
        std::vector<ClientActor*> QueuedClients;

        int Count() const { return static_cast<int>(RoutingClients.size() + QueuedClients.size()); }
    };

    explicit ClientsQueueSystem(const ILocationPoints& location);
    ~ClientsQueueSystem() override;

    // A new client was spawned and added to the world.
    Engine::Event<ClientActor*> ClientSpawned;

    using BaseSystem::OnActorAdded;
    using BaseSystem::OnActorRemoved;

    void Setup(Brannock::World& world) override;
    void OnActorAdded(ClientActor* client) override;
    void OnActorRemoved(ClientActor* client) override;
    void OnActorAdded(IRegistrationTableContainer* container) override;
    void OnActorRemoved(IRegistrationTableContainer* container) override;
    void ManualUpdate(float deltaTime) override;
    void Dispose() override;

    // Starts one client's spawn without waiting for it.
    void SpawnClient();
    // A wanderer when a rest room is open and the wanderers agree, else a plain client; from the
    // pool, placed at the spawn position.
    ClientActor* GetClient(const glm::vec3& spawnPosition);
    // Slots the client into the least busy line at the position; the reservations move to the front.
    void Apply(ClientActor* newClient, int queuePosition);

    void SetMaxQueueSize(int amount) { _maxQueueSize = amount; }
    void ResetMaxQueueSize() { _maxQueueSize = DefaultMaxQueueSize; }
    int MaxQueueSize() const { return _maxQueueSize; }

    // The first active client, or null.
    ClientActor* GetAnyClient() const;
    // Nearest desk by squared distance, the first on ties; null without desks.
    IRegistrationTable* FindClosestTable(const glm::vec3& position) const;
    // The desk with the fewest clients in its line, the first on ties; null without desks.
    IRegistrationTable* FindTableWithMinClients() const;
    Engine::Transform* CashContainerTransform() const;

    // The line of a desk, or null when the desk has none.
    const TableRouteData* Line(const IRegistrationTable* table) const;
    // The bay reserved by the client, or null.
    IBoxContainer* ReservedBox(const ClientActor* client) const;
    const std::vector<ClientActor*>& ActiveClients() const { return _activeClients; }
    // The place of the n-th client (0 the head) of a desk's line.
    glm::vec3 QueuePlace(const IRegistrationTable* table, int index) const;

private:
    struct TableLine {
        IRegistrationTable* table = nullptr;
        TableRouteData data;
        Engine::ScopedSubscription triggered;
    };

    Engine::Task<void> SpawnClientAsync();
    template <class T>
    T* CreateClientActor(const char* key, const glm::vec3& spawnPosition);
    glm::vec3 CalculatePositionOffset(const glm::vec3& clientPoint) const;

    TableLine* FindLine(const IRegistrationTable* table);
    const TableLine* FindLine(const IRegistrationTable* table) const;
    void AddLine(IRegistrationTable* table);
    std::vector<IRegistrationTable*> Tables() const;
    void UpdateMaxQueueSizeFromTables();

    void OnClientReachedTable(ClientActor* client, IRegistrationTable* table);
    void OnRegistrationTableTriggered(IRegistrationTable* table);
    void MoveClientsLine(IRegistrationTable* table);
    void SetNext(IRegistrationTable* table);
    void OnBoxPrepared(IBoxContainer* box);
    void OnBoxJobFinished(IBoxContainer* box);
    void OnTableContainerUpgraded();
    void OnRestRoomChanged();
    void HandleBehaviour(ClientActor* client);
    void StartIdleTimer(ClientActor* client);

    IBoxContainer* GetAvailableBox() const;
    bool IsBoxEmpty(const IBoxContainer* box) const;
    void Reserve(ClientActor* client, IBoxContainer* box);
    void RemoveReservation(const ClientActor* client);
    bool IsAllAdminsBusy() const;

    const ILocationPoints& _location;
    std::shared_ptr<SkinsConfig> _skinsConfig;
    // In the order the desks were registered.
    std::vector<std::unique_ptr<TableLine>> _tablesData;
    std::vector<std::pair<ClientActor*, IBoxContainer*>> _reservedBoxes;
    std::vector<ClientActor*> _activeClients;
    IRegistrationTable* _nextRegistrationTable = nullptr;
    IRegistrationTableContainer* _registrationTableContainer = nullptr;
    Engine::ScopedSubscription _containerUpgraded;
    Engine::ScopedSubscription _restRoomChanged;
    Engine::ScopedSubscription _boxPrepared;
    Engine::ScopedSubscription _boxJobFinished;
    IRoomsSystem* _roomsSystem = nullptr;
    IBoxSystem* _boxesSystem = nullptr;
    IAgentsBehaviourSystem* _behaviourSystem = nullptr;
    IWandererClientsSystem* _wandererClientsSystem = nullptr;
    float _timeToSpawnClient = 0;
    int _maxQueueSize = DefaultMaxQueueSize;
};

}  // namespace Geartide
