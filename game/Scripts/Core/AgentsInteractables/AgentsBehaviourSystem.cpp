/*
 * Decides where clients, mechanics and storekeepers go next, and gives an agent up when something
 * else asks for it. Route picks the handling by agent kind; clients and mechanics that are sent
 * off without a spot are remembered in _routingAgents, while an agent at a spot is found by asking
 * the interactables. RequestAgent takes an agent from either place, or parks the request in
 * _requestedAgents while the agent is busy. OnInteractionFinished then serves a parked request
 * before it considers a new route. Some steps are coroutines, so the system or an agent may
 * disappear while they wait.
 */
#include "Scripts/Core/AgentsInteractables/AgentsBehaviourSystem.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Configs/Markers/MarkerConfigs.h"
#include "Scripts/Core/AgentsInteractables/IAssistant.h"
#include "Scripts/Core/AgentsInteractables/IRoomSlots.h"
#include "Scripts/Core/AgentsInteractables/IRoutableBox.h"
#include "Scripts/Core/AgentsInteractables/IWandererRooms.h"
#include "Scripts/Core/AgentsInteractables/RechargeableInteractableActor.h"
#include "Scripts/Core/Boxes/IBoxContainer.h"
#include "Scripts/Core/Boxes/IBoxSystem.h"
#include "Scripts/Core/Markers/Repair/RepairMarkerActor.h"
#include "Scripts/Core/NPC/ClientActor.h"
#include "Scripts/Core/NPC/ILocationPoints.h"
#include "Scripts/Extensions/ArrayExtensions.h"
#include "Scripts/Services/Services.h"
#include "World/World.h"

namespace Geartide {

namespace {

// The filter for an ordinary routing; after a finished interaction a stricter one takes its place.
bool NotOccupied(BaseAgentInteractableActor* interactable) { return !interactable->IsOccupied(); }

}  // namespace

AgentsBehaviourSystem::AgentsBehaviourSystem(const ILocationPoints& location) : _location(location) {}

// Suspended coroutines hold their own share of this flag, so it outlives the system and tells them
// not to touch its members.
AgentsBehaviourSystem::~AgentsBehaviourSystem() { *_alive = false; }

void AgentsBehaviourSystem::Setup(Brannock::World& world) {
    BaseSystem::Setup(world);
    // The routing code tests each of these three pointers before use and falls back to a simpler
    // destination when one is null.
    _roomsSystem = world.GetSystem<IRoomSlots>();
    _boxesSystem = world.GetSystem<IBoxSystem>();
    _routableBoxes = world.GetSystem<IRoutableBoxes>();
    // Not waited for: until the configs arrive, _markerConfigs is empty and clients search for a
    // rest room from zone 0.
    LoadMarkerConfigs().Forget();
}

Engine::Task<void> AgentsBehaviourSystem::LoadMarkerConfigs() {
    auto* configs = Tools::Services::FindService<ConfigsService>();
    if (!configs) co_return;
    // Copied before the wait, because afterwards the system may be gone and _alive could no longer
    // be read through it.
    std::shared_ptr<bool> alive = _alive;
    auto markerConfigs = co_await configs->GetAsync<Core::Configs::Markers::MarkerConfigs>();
    if (*alive) _markerConfigs = std::move(markerConfigs);
}

void AgentsBehaviourSystem::ManualUpdate(float deltaTime) {
    for (BaseAgentInteractableActor* interactable : Actors1) interactable->DoJob(deltaTime);
}

void AgentsBehaviourSystem::OnActorAdded(BaseAgentInteractableActor* interactable) {
    // Stored together with its interactable so that OnActorRemoved can find the subscription
    // again.
    _subscriptions.emplace_back(
        interactable, interactable->InteractionFinished.Subscribe(
                          [this](BaseAgentInteractableActor* from, AgentActor* agent) { OnInteractionFinished(from, agent); }));
}

void AgentsBehaviourSystem::OnActorRemoved(BaseAgentInteractableActor* interactable) {
    std::erase_if(_subscriptions, [interactable](const auto& entry) { return entry.first == interactable; });
}

void AgentsBehaviourSystem::Dispose() {
    _subscriptions.clear();
    _requestedAgents.clear();
    _routingAgents.clear();
    BaseSystem::Dispose();
}

// Looked up on first use instead of in Setup. A null result is not final: the next call tries
// again.
IStoreKeepers* AgentsBehaviourSystem::KeepersSystem() {
    if (!_keepersSystem && World()) _keepersSystem = World()->GetSystem<IStoreKeepers>();
    return _keepersSystem;
}

// ---- routing by kind ----

void AgentsBehaviourSystem::HandleBehaviour(AgentActor* agent) { Route(agent, NotOccupied); }

// The filter matters only to clients who are not wanderers. An assistant that is neither mechanic
// nor storekeeper is left where it is, while an agent that is neither client nor assistant throws.
void AgentsBehaviourSystem::Route(AgentActor* agent, const Filter& filter) {
    if (auto* client = dynamic_cast<ClientActor*>(agent)) {
        if (client->IsWanderer())
            RouteWanderer(client);
        else
            RouteClient(client, filter);
    } else if (auto* assistant = dynamic_cast<IAssistant*>(agent)) {
        if (assistant->Type() == AgentType::Mechanic) {
            RouteMechanic(Engine::Ref<AgentActor>(agent)).Forget();
        } else if (assistant->Type() == AgentType::Storekeeper) {
            RouteStorekeeper(agent, *assistant);
        }
    } else {
        throw std::logic_error("Behaviour for " + Engine::TypeRegistry::NameOf(*agent) + " not implemented");
    }
}

// When the wanderers' system offers no room, the client walks to the default point and is listed
// as routing, with the reception as its room.
void AgentsBehaviourSystem::RouteWanderer(ClientActor* wanderer) {
    IRoomSlot* room = _wandererClientsSystem ? _wandererClientsSystem->GetEnabledRoom(nullptr) : nullptr;
    if (!room) {
        room = _roomsSystem ? _roomsSystem->GetRoom(RoomType::Reception, "") : nullptr;
        WalkToDefaultPoint(wanderer);
        _routingAgents.emplace_back(wanderer);
    }
    // Runs for both outcomes. When an enabled room was found, no move is ordered here.
    if (_wandererClientsSystem) _wandererClientsSystem->SetClientToRoom(wanderer, room);
}

// Tries destinations from best to worst: a free spot in a rest room, or in the reception if there
// is no rest room, then the position of that room, then the default point. Clients who end up
// without a spot are listed as routing so that they can still be called away.
void AgentsBehaviourSystem::RouteClient(ClientActor* client, const Filter& filter) {
    if (client->IsIgnoring) {
        WalkToDefaultPoint(client);
        _routingAgents.emplace_back(client);
        return;
    }
    // A bay or a zone the router cannot tell searches from zone 0.
    int zone = 0;
    IRoutableBox* box = _routableBoxes ? _routableBoxes->GetBox(client->BoxId) : nullptr;
    if (box && _markerConfigs)
        if (const auto* config = _markerConfigs->GetConfig(box->MarkerId())) zone = config->ZoneId();

    IRoomSlot* room = GetRestRoom(zone);
    if (!room && _roomsSystem) room = _roomsSystem->GetRoom(RoomType::Reception, "");
    if (!room) {
        WalkToDefaultPoint(client);
        _routingAgents.emplace_back(client);
        return;
    }
    std::vector<BaseAgentInteractableActor*> candidates;
    for (BaseAgentInteractableActor* interactable : room->Interactables())
        if (interactable && filter(interactable)) candidates.push_back(interactable);
    // An empty candidate list has to yield null here, which leads on to the room's position. The
    // random choice spreads clients over the free spots.
    if (BaseAgentInteractableActor* chosen = ArrayExtensions::Random(candidates)) {
        // Not added to _routingAgents: a client with a spot is looked up through FindHolder
        // instead.
        chosen->MoveToTarget(client);
        return;
    }
    client->Move(room->Position(), nullptr);
    _routingAgents.emplace_back(client);
}

// Searches downwards only: from zone 2 it tries 2, 1 and 0, and never a zone above the client's
// own.
IRoomSlot* AgentsBehaviourSystem::GetRestRoom(int zone) const {
    if (!_roomsSystem) return nullptr;
    for (int z = zone; z >= 0; --z)
        if (IRoomSlot* room = _roomsSystem->GetRoomInZone(RoomType::Rest, z, true)) return room;
    return nullptr;
}

// Sends a mechanic to the bay of its repair marker, or else to a random empty bay among its
// groups. The agent is passed as a Ref because it may be destroyed during a wait.
Engine::Task<void> AgentsBehaviourSystem::RouteMechanic(Engine::Ref<AgentActor> mechanic) {
    std::shared_ptr<bool> alive = _alive;
    // Looks the assistant up anew at each use instead of keeping a raw pointer across waits. It is
    // dereferenced directly, so the mechanic must be checked after each co_await before calling
    // it.
    const auto assistant = [&mechanic] { return dynamic_cast<IAssistant*>(mechanic.Get()); };
    IRoutableBox* box = nullptr;
    // A repair marker settles the choice: if its bay cannot be found, no other bay is searched and
    // the mechanic goes to its spawn point.
    if (auto* repair = dynamic_cast<RepairMarkerActor*>(assistant()->Marker())) {
        box = _routableBoxes ? _routableBoxes->GetBox(repair->Group) : nullptr;
        // Comes after Group has been read, and uses the marker up so that it does not decide the
        // next routing too.
        assistant()->ClearMarker();
    } else if (_boxesSystem) {
        const std::vector<std::string> groups = assistant()->AvailableGroups();
        std::vector<IRoutableBox*> candidates;
        for (IBoxContainer* container : _boxesSystem->FindEmptyBoxes()) {
            if (std::find(groups.begin(), groups.end(), container->BoxId()) == groups.end()) continue;
            auto* bay = dynamic_cast<IRoutableBox*>(container);
            if (!bay) continue;
            // A bay qualifies only if every place exists and is free: with three places, a single
            // occupied one rules it out.
            const auto places = co_await bay->GetInteractables();
            // The system may be gone after the wait, so this test comes before any further use of
            // its members.
            if (!*alive || !mechanic.Get()) co_return;
            // A bay without places has no spot to send anybody to.
            if (!places.empty() && std::none_of(places.begin(), places.end(),
                                                [](BaseAgentInteractableActor* p) { return !p || p->IsOccupied(); }))
                candidates.push_back(bay);
        }
        box = ArrayExtensions::Random(candidates);
    }
    std::vector<BaseAgentInteractableActor*> places;
    if (box) {
        // Serves both ways of choosing a bay, since the marker path has not asked for the places
        // yet.
        places = co_await box->GetInteractables();
        if (!*alive || !mechanic.Get()) co_return;
        // Null entries are dropped so that Random can pick only a real spot.
        std::erase(places, nullptr);
    }
    if (BaseAgentInteractableActor* spot = ArrayExtensions::Random(places)) {
        spot->MoveToTarget(mechanic.Get());
        co_return;
    }
    // Reached without a bay or without a spot in it. Listing the mechanic as routing lets
    // RequestAgent find it on its way.
    assistant()->MoveToSpawnPoint();
    _routingAgents.push_back(mechanic);
}

// Sends the keeper to its point in the first bought storage room among its groups, or else to its
// spawn point. Unlike a mechanic, it is not added to _routingAgents in either case.
void AgentsBehaviourSystem::RouteStorekeeper(AgentActor* keeper, IAssistant& assistant) {
    if (_roomsSystem) {
        for (const std::string& group : assistant.AvailableGroups()) {
            IRoomSlot* room = _roomsSystem->GetBoughtRoom(RoomType::Storage, group);
            if (!room) continue;
            // Without a storekeepers' keeper every storekeeper takes the first point.
            IStoreKeepers* keepers = KeepersSystem();
            const int index = keepers ? keepers->GetKeeperIndex(keeper) : 0;
            if (const Engine::Transform* point = room->KeepersPoint(index)) {
                keeper->Move(point->Position(), nullptr);
                return;
            }
            // The first bought room decides: if it has no point for this index, the later groups
            // are not tried.
            break;
        }
    }
    assistant.MoveToSpawnPoint();
}

void AgentsBehaviourSystem::WalkToDefaultPoint(AgentActor* agent) {
    // Without a default point no move is ordered, though the callers still list the agent as
    // routing.
    if (const Engine::Transform* point = _location.DefaultClientPoint()) agent->Move(point->Position(), nullptr);
}

// ---- taking agents back ----

BaseAgentInteractableActor* AgentsBehaviourSystem::FindHolder(const AgentActor* agent) const {
    // Membership is kept by the interactables, not here, so this asks them in turn and the first
    // match wins.
    for (BaseAgentInteractableActor* interactable : Actors1)
        if (interactable->Contains(agent)) return interactable;
    return nullptr;
}

// Finding and removing are one step: true means the agent is off the list and the caller now
// decides its next move.
bool AgentsBehaviourSystem::TakeFromRouting(const AgentActor* agent) {
    // One entry at a time: an agent listed twice stays listed once.
    const auto found = std::find_if(_routingAgents.begin(), _routingAgents.end(),
                                    [agent](const Engine::Ref<AgentActor>& a) { return a.Get() == agent; });
    if (found == _routingAgents.end()) return false;
    _routingAgents.erase(found);
    return true;
}

bool AgentsBehaviourSystem::IsRouting(const AgentActor* agent) const {
    return std::any_of(_routingAgents.begin(), _routingAgents.end(),
                       [agent](const Engine::Ref<AgentActor>& a) { return a.Get() == agent; });
}

// Checks first, so adding the same agent twice through this method leaves one entry.
void AgentsBehaviourSystem::AddRoutingAgent(AgentActor* agent) {
    if (!IsRouting(agent)) _routingAgents.emplace_back(agent);
}

// An agent on its way is redirected at once, one at a spot leaves it first, and a busy one
// finishes before it goes. In all three cases the start action runs just before the move.
void AgentsBehaviourSystem::RequestAgent(AgentActor* agent, const glm::vec3& targetPosition, Action startAction,
                                         Action completeAction) {
    if (TakeFromRouting(agent)) {
        if (startAction) startAction();
        agent->Move(targetPosition, std::move(completeAction));
        return;
    }
    BaseAgentInteractableActor* holder = FindHolder(agent);
    // An agent that is neither routing nor held is ignored, and neither of the two actions is
    // called.
    if (!holder) return;
    if (holder->IsAgentBusy(agent)) {
        // The start action waits with the move: a client leaving a machine for its car must still
        // be told it is on its way there.
        std::erase_if(_requestedAgents, [agent](const Request& r) { return r.agent.Get() == agent; });
        // The agent's earlier request has just been removed, so the latest target wins and the
        // actions of the replaced request are never run.
        _requestedAgents.push_back({Engine::Ref<AgentActor>(agent), targetPosition, std::move(startAction),
                                    std::move(completeAction)});
        return;
    }
    Leave(Engine::Ref<BaseAgentInteractableActor>(holder), Engine::Ref<AgentActor>(agent), targetPosition,
          std::move(startAction), std::move(completeAction))
        .Forget();
}

// Target and actions are taken by value so that the coroutine owns them across the wait;
// references to the caller's variables could dangle by then.
Engine::Task<void> AgentsBehaviourSystem::Leave(Engine::Ref<BaseAgentInteractableActor> holder,
                                                Engine::Ref<AgentActor> agent, glm::vec3 target, Action startAction,
                                                Action completeAction) {
    co_await holder.Get()->OnAgentLeft(agent.Get());
    // The agent may have been destroyed while leaving; then neither the start action nor the move
    // happens.
    if (!agent.Get()) co_return;
    if (startAction) startAction();
    agent.Get()->Move(target, std::move(completeAction));
}

// Orders no move itself; that is left to the start action. Unlike RequestAgent, it does not wait
// for a busy agent, and it runs the action even if the agent is found nowhere.
void AgentsBehaviourSystem::RequestAgentOnSwitchRoom(AgentActor* agent, Action startAction) {
    BaseAgentInteractableActor* holder = TakeFromRouting(agent) ? nullptr : FindHolder(agent);
    LeaveOnSwitchRoom(Engine::Ref<BaseAgentInteractableActor>(holder), Engine::Ref<AgentActor>(agent),
                      std::move(startAction))
        .Forget();
}

Engine::Task<void> AgentsBehaviourSystem::LeaveOnSwitchRoom(Engine::Ref<BaseAgentInteractableActor> holder,
                                                            Engine::Ref<AgentActor> agent, Action startAction) {
    // An agent taken from routing has no holder, so there is no wait and the start action follows
    // directly.
    if (BaseAgentInteractableActor* h = holder.Get()) co_await h->OnAgentLeft(agent.Get());
    if (startAction) startAction();
}

// Frees the agent without a new target, without callbacks and without asking whether it is busy.
void AgentsBehaviourSystem::ForceRequestAgent(AgentActor* agent) {
    if (TakeFromRouting(agent)) return;
    if (BaseAgentInteractableActor* holder = FindHolder(agent)) holder->OnAgentLeft(agent).Forget();
}

void AgentsBehaviourSystem::OnInteractionFinished(BaseAgentInteractableActor* interactable, AgentActor* agent) {
    const auto found = std::find_if(_requestedAgents.begin(), _requestedAgents.end(),
                                    [agent](const Request& r) { return r.agent.Get() == agent; });
    if (found != _requestedAgents.end()) {
        // Moved out and erased before the actions run, because a start action may call
        // RequestAgent, which changes _requestedAgents and would invalidate the iterator.
        Request request = std::move(*found);
        _requestedAgents.erase(found);
        if (request.startAction) request.startAction();
        agent->Move(request.position, std::move(request.completeAction));
        return;
    }
    // Compares exact classes, so a client is sent to a different kind of interactable, not merely
    // to another one of the same kind. A derived class counts as different. Holding a reference is
    // fine, since type_info objects live until the program ends.
    const std::type_info& left = typeid(*interactable);
    Route(agent, [&left](BaseAgentInteractableActor* candidate) {
        return !candidate->IsOccupied() && typeid(*candidate) != left;
    });
}

// Adds up the remaining charges of the rechargeable interactables; the others count nothing. Two
// machines with 3 and 2 charges and a plain seat give 5.
int AgentsBehaviourSystem::GetSnacksCount() const {
    int snacks = 0;
    for (BaseAgentInteractableActor* interactable : Actors1)
        if (const auto* rechargeable = dynamic_cast<const RechargeableInteractableActor*>(interactable))
            snacks += rechargeable->CurrentChargesAmount();
    return snacks;
}

}  // namespace Geartide
