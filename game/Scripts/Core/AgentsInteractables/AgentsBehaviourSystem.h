#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Agents/AgentActor.h"
#include "Scripts/Core/AgentsInteractables/BaseAgentInteractableActor.h"
#include "Scripts/Core/AgentsInteractables/IAgentsBehaviourSystem.h"
#include "World/BaseSystem.h"

namespace Geartide {

class ClientActor;
class IAssistant;
class IBoxSystem;
class ILocationPoints;
class IRoomSlot;
class IRoomSlots;
class IRoutableBoxes;
class IStoreKeepers;
class IWandererRooms;
namespace Core::Configs::Markers {
class MarkerConfigs;
}

// The router of idle agents: a registered client goes to a rest room of its bay's zone (a chair,
// a machine or a wander area there), a wanderer to the room its keeper draws, a mechanic to a spot
// in one of its bays, a storekeeper to its point in the storage room. It holds every agent place of
// the world, ticks them, and takes agents back out of them when their owners need them.
//
// An agent is held by a place (its Contains is true), walking to a fallback point (listed as
// routing), or outside the router's care.
class AgentsBehaviourSystem : public Brannock::BaseSystem<BaseAgentInteractableActor>, public IAgentsBehaviourSystem {
public:
    using Filter = std::function<bool(BaseAgentInteractableActor*)>;

    explicit AgentsBehaviourSystem(const ILocationPoints& location);
    ~AgentsBehaviourSystem() override;

    // Throws std::logic_error for a kind of agent that has no rule.
    void HandleBehaviour(AgentActor* agent) override;
    void RequestAgent(AgentActor* agent, const glm::vec3& targetPosition, Action startAction,
                      Action completeAction) override;
    // Takes the agent out of where it is (waiting for it to stand up), then runs startAction, which
    // routes it anew.
    void RequestAgentOnSwitchRoom(AgentActor* agent, Action startAction);
    void ForceRequestAgent(AgentActor* agent) override;
    // Lists the agent as routing unless it is listed.
    void AddRoutingAgent(AgentActor* agent);
    bool IsRouting(const AgentActor* agent) const;
    // The snacks left in every machine.
    int GetSnacksCount() const;
    // The first bought rest room searching down from the zone to 0; null when none.
    IRoomSlot* GetRestRoom(int zone) const;

    // Set by the wanderers' keeper in its own setup.
    void SetWandererClientsSystem(IWandererRooms* system) { _wandererClientsSystem = system; }
    // Looked up in the world on first use; null while there is none.
    IStoreKeepers* KeepersSystem();

    void Setup(Brannock::World& world) override;
    void ManualUpdate(float deltaTime) override;
    void OnActorAdded(BaseAgentInteractableActor* interactable) override;
    void OnActorRemoved(BaseAgentInteractableActor* interactable) override;
    void Dispose() override;

private:
    struct Request {
        Engine::Ref<AgentActor> agent;
        glm::vec3 position;
        Action startAction;
        Action completeAction;
    };

    void Route(AgentActor* agent, const Filter& filter);
    void RouteWanderer(ClientActor* wanderer);
    void RouteClient(ClientActor* client, const Filter& filter);
    Engine::Task<void> RouteMechanic(Engine::Ref<AgentActor> mechanic);
    void RouteStorekeeper(AgentActor* keeper, IAssistant& assistant);
    void WalkToDefaultPoint(AgentActor* agent);
    void OnInteractionFinished(BaseAgentInteractableActor* interactable, AgentActor* agent);
    Engine::Task<void> Leave(Engine::Ref<BaseAgentInteractableActor> holder, Engine::Ref<AgentActor> agent,
                             glm::vec3 target, Action startAction, Action completeAction);
    Engine::Task<void> LeaveOnSwitchRoom(Engine::Ref<BaseAgentInteractableActor> holder, Engine::Ref<AgentActor> agent,
                                         Action startAction);
    Engine::Task<void> LoadMarkerConfigs();
    BaseAgentInteractableActor* FindHolder(const AgentActor* agent) const;
    bool TakeFromRouting(const AgentActor* agent);

    const ILocationPoints& _location;
    std::vector<Request> _requestedAgents;
    std::vector<Engine::Ref<AgentActor>> _routingAgents;
    IRoomSlots* _roomsSystem = nullptr;
    IBoxSystem* _boxesSystem = nullptr;
    IRoutableBoxes* _routableBoxes = nullptr;
    IWandererRooms* _wandererClientsSystem = nullptr;
    IStoreKeepers* _keepersSystem = nullptr;
    std::shared_ptr<Core::Configs::Markers::MarkerConfigs> _markerConfigs;
    std::vector<std::pair<BaseAgentInteractableActor*, Engine::ScopedSubscription>> _subscriptions;
    // Ends the tasks the router started when it goes.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Geartide
