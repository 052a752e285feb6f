#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Scripts/Core/AgentsInteractables/IRoomSlots.h"
#include "Scripts/Core/AgentsInteractables/IRoomsSystem.h"
#include "Scripts/Core/Rooms/BaseRoomContainer.h"
#include "Scripts/Triggers/IRoomSource.h"
#include "World/BaseSystem.h"

namespace Geartide {

class RestRoomContainerActor;

// The registry of the location's room slots. "First" always means first in the order the slots
// joined the world. The router sees each slot through a RoomSlot made when the slot joins.
class RoomsSystem : public Brannock::BaseSystem<BaseRoomContainer>,
                    public IRoomsSystem,
                    public IRoomSlots,
                    public Triggers::IRoomSource {
public:
    // A slot as the router walks agents into it.
    class RoomSlot : public IRoomSlot {
    public:
        explicit RoomSlot(BaseRoomContainer& container) : _container(&container) {}

        BaseRoomContainer* Container() const { return _container.Get(); }
        glm::vec3 Position() const override;
        std::vector<BaseAgentInteractableActor*> Interactables() const override;
        Engine::Transform* KeepersPoint(int index) const override;

    private:
        Engine::Ref<BaseRoomContainer> _container;
    };

    // The first slot of the kind with that id; with an empty id, the first of the kind.
    template <class T>
    T* GetRoom(const std::string& id) const {
        return First<T>([&id](T& room) { return id.empty() || room.Id() == id; });
    }
    BaseRoomContainer* FindRoomByType(RoomType type) const;
    BaseRoomContainer* FindAnyLockedRoomApartFromReception() const;
    bool HasAnyUnlockedRoom(RoomType type) const override;
    // The bought rest rooms in slot order.
    std::vector<RestRoomContainerActor*> GetAllUnclockedRestRooms() const;

    // The agent places of the slot's current view, then a rest room's own, when the view is one
    // with places; empty otherwise.
    static std::vector<BaseAgentInteractableActor*> InteractablesOf(const BaseRoomContainer& room);
    // The router's face of a slot in the world; null for none.
    IRoomSlot* SlotOf(const BaseRoomContainer* room) const;
    // The slot behind a face this system made; null for any other.
    static BaseRoomContainer* ContainerOf(const IRoomSlot* slot);

    // The lookups by room type. In a zone means the slot's purchase pad config puts it there (a slot
    // without one is in no zone); with isActive only a bought slot counts.
    IRoomSlot* GetRoomInZone(RoomType type, int zone, bool isActive) const override;
    IRoomSlot* GetRoom(RoomType type, const std::string& id) const override;
    IRoomSlot* GetBoughtRoom(RoomType type, const std::string& id) const override;
    // The unlock triggers' lookup: the slot of any kind with exactly that id.
    Triggers::ILeveledTarget* GetRoom(const std::string& id) override;

    Engine::Event<>* RestRoomChanged() override;
    IAgentInteractable* ReceptionWanderArea() const override;

    void OnActorAdded(BaseRoomContainer* room) override;
    void OnActorRemoved(BaseRoomContainer* room) override;
    void Dispose() override;

private:
    template <class T, class Predicate>
    T* First(const Predicate& predicate) const {
        for (BaseRoomContainer* container : Actors1)
            if (auto* room = dynamic_cast<T*>(container); room && predicate(*room)) return room;
        return nullptr;
    }
    IRoomSlot* FirstOfType(RoomType type, const std::string& id, bool bought) const;
    static bool IsInZone(const BaseRoomContainer& room, int zone);

    std::vector<std::unique_ptr<RoomSlot>> _slots;
};

}  // namespace Geartide
