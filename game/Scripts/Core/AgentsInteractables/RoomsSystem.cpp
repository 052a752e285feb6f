/*
 * Answers questions about the location's room slots for the router, the clients queue and the
 * unlock triggers. The lookups scan the registered containers through the First template with a
 * predicate for type, id, level or zone. Results for the router then pass through SlotOf, which
 * swaps the container for its RoomSlot. OnActorAdded and OnActorRemoved keep _slots in step with
 * the containers, so a face lasts as long as its room is registered.
 */
#include "Scripts/Core/AgentsInteractables/RoomsSystem.h"

#include <algorithm>

#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Configs/Markers/MarkerConfigs.h"
#include "Scripts/Core/AgentsInteractables/AreaRouteActor.h"
#include "Scripts/Core/Rooms/AnimatedRoom.h"
#include "Scripts/Core/Rooms/ReceptionRoomContainerActor.h"
#include "Scripts/Core/Rooms/RestRoomContainerActor.h"
#include "Scripts/Core/Rooms/StorageRoomContainer.h"
#include "Scripts/Services/Services.h"

namespace Geartide {

// ---- a slot as the router sees it ----

glm::vec3 RoomsSystem::RoomSlot::Position() const {
    // The container is held by reference and may be gone; the position is then the world origin,
    // not an error.
    const BaseRoomContainer* room = _container.Get();
    return room ? room->Transform()->Position() : glm::vec3(0);
}

std::vector<BaseAgentInteractableActor*> RoomsSystem::RoomSlot::Interactables() const {
    const BaseRoomContainer* room = _container.Get();
    return room ? InteractablesOf(*room) : std::vector<BaseAgentInteractableActor*>();
}

Engine::Transform* RoomsSystem::RoomSlot::KeepersPoint(int index) const {
    // The cast gives null both for a missing container and for a room of another kind. With two
    // points, indexes 0 and 1 give a point, while -1 and 2 give null.
    const auto* storage = dynamic_cast<const StorageRoomContainer*>(_container.Get());
    if (!storage || index < 0 || index >= static_cast<int>(storage->KeepersPoints().size())) return nullptr;
    return storage->KeepersPoints()[static_cast<std::size_t>(index)].Get();
}

// ---- lookups ----

std::vector<BaseAgentInteractableActor*> RoomsSystem::InteractablesOf(const BaseRoomContainer& room) {
    std::vector<BaseAgentInteractableActor*> places;
    const auto* view = dynamic_cast<const InteractableRoom*>(room.CurrentRoom());
    // Returning here also leaves out a rest room's own places, which are added further down.
    if (!view) return places;
    // Entries that are null or not agent places fail the cast and are left out.
    const auto add = [&places](const std::vector<Engine::Ref<IRoomInteractable>>& listed) {
        for (const auto& interactable : listed)
            if (auto* place = dynamic_cast<BaseAgentInteractableActor*>(interactable.Get())) places.push_back(place);
    };
    add(view->Interactables());
    // A rest room's places in the location itself stand whichever look it has.
    if (const auto* rest = dynamic_cast<const RestRoomContainerActor*>(&room)) add(rest->Interactables());
    return places;
}

// The room's id doubles as the key of its marker config. If the service, the configs or the entry
// is missing, the room counts as outside the zone.
bool RoomsSystem::IsInZone(const BaseRoomContainer& room, int zone) {
    auto* configs = Tools::Services::FindService<ConfigsService>();
    const auto markers = configs ? configs->Get<Core::Configs::Markers::MarkerConfigs>() : nullptr;
    const auto* config = markers ? markers->GetConfig(room.Id()) : nullptr;
    return config && config->ZoneId() == zone;
}

BaseRoomContainer* RoomsSystem::FindRoomByType(RoomType type) const {
    return First<BaseRoomContainer>([type](BaseRoomContainer& room) { return room.RoomType() == type; });
}

// Level 0 means not bought yet.
BaseRoomContainer* RoomsSystem::FindAnyLockedRoomApartFromReception() const {
    return First<BaseRoomContainer>(
        [](BaseRoomContainer& room) { return room.Level() == 0 && room.RoomType() != RoomType::Reception; });
}

bool RoomsSystem::HasAnyUnlockedRoom(RoomType type) const {
    return First<BaseRoomContainer>([type](BaseRoomContainer& room) {
               return room.RoomType() == type && room.Level() > 0;
           }) != nullptr;
}

std::vector<RestRoomContainerActor*> RoomsSystem::GetAllUnclockedRestRooms() const {
    std::vector<RestRoomContainerActor*> rooms;
    for (BaseRoomContainer* container : Actors1)
        if (auto* rest = dynamic_cast<RestRoomContainerActor*>(container); rest && rest->Level() > 0)
            rooms.push_back(rest);
    return rooms;
}

// ---- the router's faces ----

IRoomSlot* RoomsSystem::SlotOf(const BaseRoomContainer* room) const {
    // The returned pointer is owned by _slots and must not be kept past the room's removal or
    // Dispose.
    if (!room) return nullptr;
    for (const auto& slot : _slots)
        if (slot->Container() == room) return slot.get();
    return nullptr;
}

BaseRoomContainer* RoomsSystem::ContainerOf(const IRoomSlot* slot) {
    const auto* own = dynamic_cast<const RoomSlot*>(slot);
    return own ? own->Container() : nullptr;
}

// An empty id switches the id test off, so the first room of the type matches.
IRoomSlot* RoomsSystem::FirstOfType(RoomType type, const std::string& id, bool bought) const {
    return SlotOf(First<BaseRoomContainer>([&](BaseRoomContainer& room) {
        return room.RoomType() == type && (id.empty() || room.Id() == id) && (!bought || room.Level() > 0);
    }));
}

IRoomSlot* RoomsSystem::GetRoomInZone(RoomType type, int zone, bool isActive) const {
    // The zone test comes last, so the marker configs are looked up just for rooms that already
    // fit by type and level.
    return SlotOf(First<BaseRoomContainer>([&](BaseRoomContainer& room) {
        return room.RoomType() == type && (!isActive || room.Level() != 0) && IsInZone(room, zone);
    }));
}

IRoomSlot* RoomsSystem::GetRoom(RoomType type, const std::string& id) const { return FirstOfType(type, id, false); }

IRoomSlot* RoomsSystem::GetBoughtRoom(RoomType type, const std::string& id) const {
    return FirstOfType(type, id, true);
}

Triggers::ILeveledTarget* RoomsSystem::GetRoom(const std::string& id) {
    // Unlike the lookups by type, an empty id is no wildcard here: it is compared like any other.
    return First<BaseRoomContainer>([&id](BaseRoomContainer& room) { return room.Id() == id; });
}

// ---- the clients queue's view ----

Engine::Event<>* RoomsSystem::RestRoomChanged() {
    RestRoomContainerActor* rest = GetRoom<RestRoomContainerActor>("");
    // The event is a member of the rest room, so the pointer is good only while that room exists.
    return rest ? &rest->RoomChanged : nullptr;
}

IAgentInteractable* RoomsSystem::ReceptionWanderArea() const {
    const auto* reception = GetRoom<ReceptionRoomContainerActor>("");
    if (!reception) return nullptr;
    for (BaseAgentInteractableActor* place : InteractablesOf(*reception))
        if (auto* area = dynamic_cast<AreaRouteActor*>(place)) return area;
    return nullptr;
}

// ---- the set ----

void RoomsSystem::OnActorAdded(BaseRoomContainer* room) { _slots.push_back(std::make_unique<RoomSlot>(*room)); }

void RoomsSystem::OnActorRemoved(BaseRoomContainer* room) {
    // Slots whose container has already gone are swept out along with the removed one.
    std::erase_if(_slots, [room](const auto& slot) { return slot->Container() == room || !slot->Container(); });
}

void RoomsSystem::Dispose() {
    _slots.clear();
    BaseSystem::Dispose();
}

}  // namespace Geartide
