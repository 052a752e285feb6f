#pragma once

#include <cstddef>
#include <deque>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Scripts/Core/AgentsInteractables/IWandererClientsSystem.h"
#include "Scripts/Core/AgentsInteractables/IWandererRooms.h"
#include "Scripts/Core/NPC/WandererClientActor.h"
#include "World/BaseSystem.h"

namespace Geartide {

class AgentsBehaviourSystem;
class BaseRoomContainer;
class ILocationPoints;
class RestRoomContainerActor;
class RoomsSystem;
namespace Core::Configs::Visitors {
class VisitorsConfig;
}

// The keeper of the wanderers' stays. A wanderer the router sends to a rest room stays there for a
// drawn number of whole seconds, counted only while it is inside the room's volume; one with no
// rest room to go to waits one stay at the reception. Then it moves on to another room, with a
// chance that falls with every room visited, or walks out of the station.
class WandererClientsSystem : public Brannock::BaseSystem<WandererClientActor>,
                              public IWandererClientsSystem,
                              public IWandererRooms {
public:
    // One stay in one room.
    struct Model {
        float waiteTime = 0;
        float timer = 0;
        Engine::Ref<WandererClientActor> wanderer;
    };

    // Reads the visitors config from the configs already loaded; without it no wanderer is ever
    // made and every stay is 0 seconds.
    explicit WandererClientsSystem(const ILocationPoints& location);
    ~WandererClientsSystem() override;

    bool CanCreateWanderClient(float currentPercent) override;
    int CurrentWanderClientsCount() const override { return static_cast<int>(Actors1.Count()); }
    float MaxWanderersPercent() const;

    // A bought rest room other than currentRoom whose stay list is not at the per-room count,
    // drawn at random; null when there is none.
    RestRoomContainerActor* GetEnabledRoom(const std::string& currentRoom);
    // Starts a stay in the room and picks what the wanderer does there; a second stay at the
    // reception sends it out instead.
    void SetClientToRoom(WandererClientActor* client, BaseRoomContainer* room);
    void TryMoveToNextRoom(const Model& model, const std::string& roomId);
    void ExitCTO(WandererClientActor* client);

    // The router's calls, with its faces of the room slots.
    IRoomSlot* GetEnabledRoom(const IRoomSlot* except) override;
    void SetClientToRoom(ClientActor* client, IRoomSlot* room) override;

    // Stays at the reception, then per rest room by id; rooms in the order of their first stay.
    const std::vector<std::shared_ptr<Model>>& ReceptionWanderers() const { return _receptionWanderers; }
    const std::vector<std::shared_ptr<Model>>* RoomWanderers(const std::string& roomId) const;
    // The rooms visited so far; 0 for a wanderer that is not visiting.
    int VisitsAmount(const WandererClientActor* client) const;

    void Setup(Brannock::World& world) override;
    void ManualUpdate(float deltaTime) override;
    void OnActorRemoved(WandererClientActor* client) override;
    void Dispose() override;

private:
    struct RoomStays {
        std::string id;
        Engine::Ref<RestRoomContainerActor> room;
        std::vector<std::shared_ptr<Model>> stays;
    };

    // One stay of a pass over the stays: the index of its room in _wanderers, or NoRoom at the reception.
    static constexpr std::size_t NoRoom = std::numeric_limits<std::size_t>::max();
    struct PassStay {
        std::size_t room = NoRoom;
        std::shared_ptr<Model> stay;
    };

    void ChooseActivity(WandererClientActor* client, RestRoomContainerActor& room);
    RoomStays* FindStays(const std::string& roomId);
    const RoomStays* FindStays(const std::string& roomId) const;

    const ILocationPoints& _location;
    std::shared_ptr<const Core::Configs::Visitors::VisitorsConfig> _visitorsConfig;
    std::vector<std::shared_ptr<Model>> _receptionWanderers;
    std::deque<RoomStays> _wanderers;
    std::vector<PassStay> _pass;
    std::map<const WandererClientActor*, int> _visitsAmount;
    RoomsSystem* _roomsSystem = nullptr;
    AgentsBehaviourSystem* _behaviourSystem = nullptr;
};

}  // namespace Geartide
