#pragma once

#include <vector>

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/ITriggerHandler.h"
#include "Scripts/Core/Rooms/BaseRoomContainer.h"
#include "Scripts/Core/Rooms/IRoomInteractable.h"
#include "Scripts/Core/Rooms/IRoomWanderer.h"

namespace Geartide {

// A rest room's slot. Its trigger volume, a collider on the slot's own object, counts the
// wanderers inside; buying it pays the room's experience reward. Places that stand in the location
// rather than in a look (chairs, a wander area, a snack machine) are listed on the slot: they join
// the world once the room is built and are offered beside its view's own.
class RestRoomContainerActor : public BaseRoomContainer, public Engine::ITriggerHandler {
    ENGINE_COMPONENT(RestRoomContainerActor)

public:
    RestRoomContainerActor() = default;
    // A copy has nobody inside.
    RestRoomContainerActor(const RestRoomContainerActor& other)
        : IActor(other), BaseRoomContainer(other), _collider(other._collider), _interactables(other._interactables) {}

    Geartide::RoomType RoomType() const override { return Geartide::RoomType::Rest; }
    // In the order they came in; one entered twice without leaving is listed twice.
    const std::vector<Engine::Ref<IRoomWanderer>>& ObjectsInRoom() const { return _objectsInRoom; }
    Engine::BoxCollider* Collider() const { return _collider.Get(); }
    const std::vector<Engine::Ref<IRoomInteractable>>& Interactables() const { return _interactables; }

    Engine::Task<void> OnInit(Brannock::IWorld& world) override;
    void Dispose() override;

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    // Fields: _collider, _interactables.
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    void OnBought() override;

private:
    // The room's experience reward, flown into the top bar's level entry when there is one.
    Engine::Task<void> PayReward();
    Engine::Task<void> AddInteractables();

    Engine::Ref<Engine::BoxCollider> _collider;
    std::vector<Engine::Ref<IRoomInteractable>> _interactables;
    bool _interactablesAdded = false;
    std::vector<Engine::Ref<IRoomWanderer>> _objectsInRoom;
};

}  // namespace Geartide
