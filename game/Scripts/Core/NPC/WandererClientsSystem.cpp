/*
 * Tracks how long each wanderer stays in the reception or a rest room and decides where it goes
 * next. SetClientToRoom counts a visit and opens a stay of random length, ManualUpdate ages the
 * stays, and a finished one goes to TryMoveToNextRoom, which either has the router place the
 * wanderer again or sends it out through ExitCTO. The visit count ties these together: it starts
 * with the first room, is dropped on exit or removal, and a stay whose wanderer has no count ends
 * without further action. Setup has to run first, as it fetches the rooms and the router.
 */
#include "Scripts/Core/NPC/WandererClientsSystem.h"

#include <algorithm>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Configs/Visitors/VisitorsConfig.h"
#include "Scripts/Core/AgentsInteractables/AgentsBehaviourSystem.h"
#include "Scripts/Core/AgentsInteractables/AreaRouteActor.h"
#include "Scripts/Core/AgentsInteractables/RoomsSystem.h"
#include "Scripts/Core/AgentsInteractables/VendingActor.h"
#include "Scripts/Core/NPC/ILocationPoints.h"
#include "Scripts/Core/Rooms/ReceptionRoomContainerActor.h"
#include "Scripts/Core/Rooms/RestRoomContainerActor.h"
#include "Scripts/Extensions/ArrayExtensions.h"
#include "Scripts/Pool/CorePool.h"
#include "Scripts/Services/Services.h"
#include "World/World.h"

namespace Geartide {

using Core::Configs::Visitors::VisitorsConfig;

namespace {

// Config chances are whole percents; 25 becomes 0.25, which can be compared with Random::Value().
float Percent(int32_t value) { return static_cast<float>(value) / 100.0f; }

bool IsInside(const RestRoomContainerActor& room, const WandererClientActor* wanderer) {
    // Converted to the interface first, so that both sides of the comparison point to the same
    // base; with two base classes the addresses of the actor and of its interface can differ.
    const IRoomWanderer* self = wanderer;
    const auto& inside = room.ObjectsInRoom();
    return std::any_of(inside.begin(), inside.end(), [self](const auto& w) { return w.Get() == self; });
}

}  // namespace

WandererClientsSystem::WandererClientsSystem(const ILocationPoints& location) : _location(location) {
    auto* configs = Tools::Services::FindService<ConfigsService>();
    _visitorsConfig = configs ? configs->Get<VisitorsConfig>() : nullptr;
    // Reached both when the service is missing and when it has no such config. The blank config
    // lets the rest of the class use the pointer without null checks.
    if (!_visitorsConfig) {
        Engine::Debug::LogError("[WandererClientsSystem] VisitorsConfig is not loaded; a blank one is used.");
        _visitorsConfig = std::make_shared<VisitorsConfig>();
    }
}

WandererClientsSystem::~WandererClientsSystem() = default;

void WandererClientsSystem::Setup(Brannock::World& world) {
    BaseSystem::Setup(world);
    _roomsSystem = world.GetSystem<RoomsSystem>();
    _behaviourSystem = world.GetSystem<AgentsBehaviourSystem>();
    // The router keeps a plain pointer to this system, which Dispose takes back.
    if (_behaviourSystem) _behaviourSystem->SetWandererClientsSystem(this);
}

void WandererClientsSystem::Dispose() {
    // The router may stay in the world without this system.
    if (_behaviourSystem && World() && World()->GetSystem<AgentsBehaviourSystem>() == _behaviourSystem)
        _behaviourSystem->SetWandererClientsSystem(nullptr);
    _behaviourSystem = nullptr;
    _roomsSystem = nullptr;
    // Open stays are simply dropped; no wanderer is walked out here.
    _receptionWanderers.clear();
    _wanderers.clear();
    _pass.clear();
    _visitsAmount.clear();
    BaseSystem::Dispose();
}

void WandererClientsSystem::OnActorRemoved(WandererClientActor* client) {
    // A wanderer taken out of the world some other way than walking out must not be counted on
    // when its actor comes back from the pool.
    _visitsAmount.erase(client);
}

// ---- spawning ----

bool WandererClientsSystem::CanCreateWanderClient(float currentPercent) {
    // The random value is drawn on every call, even when the ratio already rules a wanderer out.
    const bool drawn = Engine::Random::Value() <= Percent(_visitorsConfig->SpawnChance());
    // The current share is a fraction, not a percent, and the limit itself is excluded: with a
    // maximum of 40, a share of 0.39 passes and 0.4 does not.
    return drawn && currentPercent < Percent(_visitorsConfig->MaxWanderersRatio());
}

float WandererClientsSystem::MaxWanderersPercent() const { return Percent(_visitorsConfig->MaxWanderersRatio()); }

// ---- rooms ----

WandererClientsSystem::RoomStays* WandererClientsSystem::FindStays(const std::string& roomId) {
    const auto found = std::find_if(_wanderers.begin(), _wanderers.end(), [&](const RoomStays& r) { return r.id == roomId; });
    // Null means that no stay was ever opened in that room; a room whose wanderers have all left
    // still has its entry, with an empty list.
    return found == _wanderers.end() ? nullptr : &*found;
}

const WandererClientsSystem::RoomStays* WandererClientsSystem::FindStays(const std::string& roomId) const {
    // The cast only shares the search: the other overload modifies nothing, and the result is
    // const again.
    return const_cast<WandererClientsSystem*>(this)->FindStays(roomId);
}

const std::vector<std::shared_ptr<WandererClientsSystem::Model>>* WandererClientsSystem::RoomWanderers(
    const std::string& roomId) const {
    const RoomStays* stays = FindStays(roomId);
    return stays ? &stays->stays : nullptr;
}

int WandererClientsSystem::VisitsAmount(const WandererClientActor* client) const {
    const auto found = _visitsAmount.find(client);
    return found == _visitsAmount.end() ? 0 : found->second;
}

RestRoomContainerActor* WandererClientsSystem::GetEnabledRoom(const std::string& currentRoom) {
    if (!_roomsSystem) return nullptr;
    std::vector<RestRoomContainerActor*> candidates;
    for (RestRoomContainerActor* room : _roomsSystem->GetAllUnclockedRestRooms()) {
        // The room the wanderer is leaving is never offered again straight away.
        if (room->Id() == currentRoom) continue;
        // Only a list of exactly the per-room count is full.
        const RoomStays* stays = FindStays(room->Id());
        if (!stays || static_cast<int>(stays->stays.size()) != _visitorsConfig->MaxWanderersPerZone())
            candidates.push_back(room);
    }
    return ArrayExtensions::Random(candidates);
}

IRoomSlot* WandererClientsSystem::GetEnabledRoom(const IRoomSlot* except) {
    const BaseRoomContainer* current = RoomsSystem::ContainerOf(except);
    RestRoomContainerActor* room = GetEnabledRoom(current ? current->Id() : std::string());
    return room && _roomsSystem ? _roomsSystem->SlotOf(room) : nullptr;
}

void WandererClientsSystem::SetClientToRoom(ClientActor* client, IRoomSlot* room) {
    // The static_cast relies on IsWanderer() being true only for WandererClientActor and classes
    // derived from it.
    if (client && client->IsWanderer())
        SetClientToRoom(static_cast<WandererClientActor*>(client), RoomsSystem::ContainerOf(room));
}

void WandererClientsSystem::SetClientToRoom(WandererClientActor* client, BaseRoomContainer* room) {
    auto model = std::make_shared<Model>();
    model->waiteTime =
        static_cast<float>(Engine::Random::Range(_visitorsConfig->MinZoneStayTime(), _visitorsConfig->MaxZoneStayTime()));
    model->wanderer = client;
    // A missing entry starts at 0, so the first room gives 1. The count goes up before the room is
    // looked at, so a call with a null room counts as well.
    const int visits = ++_visitsAmount[client];
    if (!room) return;

    if (dynamic_cast<ReceptionRoomContainerActor*>(room)) {
        // The reception is a waiting place only on the first visit. A wanderer sent there later
        // has nowhere else to go and walks out, and its new stay is discarded.
        if (visits == 1) {
            _receptionWanderers.push_back(std::move(model));
        } else {
            ExitCTO(client);
        }
        return;
    }
    auto* rest = dynamic_cast<RestRoomContainerActor*>(room);
    if (!rest) return;
    RoomStays* stays = FindStays(rest->Id());
    if (!stays) stays = &_wanderers.emplace_back(RoomStays{rest->Id(), Engine::Ref<RestRoomContainerActor>(rest), {}});
    // Recorded before the wanderer sets off, so it takes up a place in the room's limit while
    // still on its way.
    stays->stays.push_back(std::move(model));
    ChooseActivity(client, *rest);
}

void WandererClientsSystem::ChooseActivity(WandererClientActor* client, RestRoomContainerActor& room) {
    const std::vector<BaseAgentInteractableActor*> places = RoomsSystem::InteractablesOf(room);
    BaseAgentInteractableActor* fallback = nullptr;
    for (BaseAgentInteractableActor* place : places)
        if (dynamic_cast<AreaRouteActor*>(place)) {
            // The first AreaRouteActor is the fallback whether or not it is occupied; only the
            // random draw below is limited to free places.
            fallback = place;
            break;
        }
    std::vector<BaseAgentInteractableActor*> candidates;
    std::copy_if(places.begin(), places.end(), std::back_inserter(candidates),
                 [](BaseAgentInteractableActor* place) { return !place->IsOccupied(); });
    BaseAgentInteractableActor* chosen = ArrayExtensions::Random(candidates);
    // A machine is kept only when the wanderer fancies a snack; otherwise it strolls.
    if (dynamic_cast<VendingActor*>(chosen) &&
        !(Engine::Random::Value() <= Percent(_visitorsConfig->SnackPurchaseChance())))
        chosen = fallback;
    // Null when the draw gave nothing, or when a machine was turned down in a room without an area
    // route. The wanderer then walks to the room's own position and is handed to the router.
    if (chosen) {
        chosen->MoveToTarget(client);
        return;
    }
    client->Move(room.Transform()->Position(), nullptr);
    if (_behaviourSystem) _behaviourSystem->AddRoutingAgent(client);
}

// ---- stays ----

void WandererClientsSystem::ManualUpdate(float deltaTime) {
    // Each pass goes over the stays as they stand at its start: one that begins during it waits for
    // the next frame. The pass list keeps its storage between frames.
    _pass.clear();
    for (const auto& stay : _receptionWanderers) _pass.push_back({NoRoom, stay});
    for (const PassStay& entry : _pass) {
        const auto& stay = entry.stay;
        // Time in the reception runs from the moment the stay is opened, wherever the wanderer is.
        stay->timer += deltaTime;
        if (stay->timer < stay->waiteTime) continue;
        // The pass list holds its own shared pointer, so the stay outlives its removal from the
        // list and can still be used on the next line.
        std::erase(_receptionWanderers, stay);
        TryMoveToNextRoom(*stay, std::string());
    }

    _pass.clear();
    for (std::size_t room = 0; room < _wanderers.size(); ++room)
        for (const auto& stay : _wanderers[room].stays) _pass.push_back({room, stay});
    for (const PassStay& entry : _pass) {
        // Rooms are only ever added, and the deque keeps them in place as it grows.
        if (entry.room >= _wanderers.size()) break;
        RoomStays& room = _wanderers[entry.room];
        const auto& stay = entry.stay;
        const RestRoomContainerActor* container = room.room.Get();
        // The clock stands still while the wanderer is outside the room or the room is gone. With
        // a stay of 10 and frames of 0.5, it moves on after 20 frames inside.
        if (container && IsInside(*container, stay->wanderer.Get())) stay->timer += deltaTime;
        if (stay->timer < stay->waiteTime) continue;
        std::erase(room.stays, stay);
        TryMoveToNextRoom(*stay, room.id);
    }
    // Clearing drops the extra references, so finished stays are freed now and not in the next
    // frame.
    _pass.clear();
}

void WandererClientsSystem::TryMoveToNextRoom(const Model& model, const std::string& roomId) {
    WandererClientActor* wanderer = model.wanderer.Get();
    if (!wanderer) return;
    const auto found = _visitsAmount.find(wanderer);
    // No count means the wanderer was removed from the world or is already leaving, so its
    // leftover stay must not move it.
    if (found == _visitsAmount.end()) return;
    const int visits = found->second;

    // The room found here only proves that there is one to go to. With a maximum of 3 zones, a
    // wanderer may go on after visits 1 and 2 and leaves after the third.
    if (_behaviourSystem && visits < _visitorsConfig->MaxZonePerVisit() && GetEnabledRoom(roomId)) {
        // The chance falls with each visit made: with 80 and a decay of 20 it is 80% after the
        // first, 60% after the second and 40% after the third.
        const float chance =
            Percent(_visitorsConfig->NextZoneVisitChance() - _visitorsConfig->NextZoneVisitChanceDecay() * (visits - 1));
        if (Engine::Random::Value() <= chance) {
            AgentsBehaviourSystem* router = _behaviourSystem;
            // The callback may run later, when the actor no longer exists, so it holds a Ref and
            // checks it.
            Engine::Ref<WandererClientActor> ref(wanderer);
            // Routed anew once it has left its place: the router draws its next room.
            router->RequestAgentOnSwitchRoom(wanderer, [router, ref] {
                if (WandererClientActor* w = ref.Get()) router->HandleBehaviour(w);
            });
            return;
        }
    }
    ExitCTO(wanderer);
}

void WandererClientsSystem::ExitCTO(WandererClientActor* client) {
    // Dropped before the walk starts, so that no other stay can reroute the wanderer on its way
    // out and the pooled actor starts again from zero.
    _visitsAmount.erase(client);
    const Engine::Transform* exit = _location.ClientsSpawnPoint();
    // Without an exit point the target is where the wanderer already stands.
    const glm::vec3 target = exit ? exit->Position() : client->Transform()->Position();
    Engine::Ref<WandererClientActor> ref(client);
    auto start = [ref] {
        if (WandererClientActor* w = ref.Get()) w->SetState(ClientState::ExitCTO);
    };
    auto left = [ref] {
        WandererClientActor* w = ref.Get();
        if (!w) return;
        // Must come before the release, after which the actor belongs to the pool and may be
        // reused.
        w->OnClientLeft();
        Brannock::ObjectPool::CorePool::Release(*w);
    };
    if (_behaviourSystem) {
        _behaviourSystem->RequestAgent(client, target, start, left);
        return;
    }
    // Nobody routed it: it walks out from where it is.
    start();
    // Here the exit state is set by hand first, and Move gets only the step that runs on arrival.
    client->Move(target, left);
}

}  // namespace Geartide
