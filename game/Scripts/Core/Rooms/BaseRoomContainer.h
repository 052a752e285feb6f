#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/RemoteContent/AssetReference.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Configs/Location/LocationTypes.h"
#include "Scripts/Core/Markers/Purchasable/PurchasableMarkerActor.h"
#include "Scripts/Core/Rooms/AnimatedRoom.h"
#include "Scripts/Core/Systems/UpdateSystem/IFixedUpdate.h"
#include "Scripts/Triggers/AnyTrigger.h"
#include "Scripts/Triggers/ILeveledTarget.h"
#include "World/SceneActor.h"

namespace Geartide {

class ConfigsService;
class LoadService;
namespace Data {
class CoreDataManager;
}

// A fixed place of the location for one room. Level 0 shows the room's locked look, level 1 its
// built look. The progression graph's trigger for the next level buys it: on the first fixed step
// of world time after it fired, the new level is saved, a camera shot looks at the room and the
// look is swapped for the built one, which grows in.
class BaseRoomContainer : public Brannock::SceneActor, public IFixedUpdate, public Triggers::ILeveledTarget {
public:
    // After a purchase replaced the look.
    Engine::Event<> RoomChanged;

    const std::string& Id() const { return _id; }
    int32_t Level() override { return _level; }
    void SetLevel(int32_t level) { _level = level; }
    AnimatedRoom* CurrentRoom() const { return _currentRoom.Get(); }
    virtual Geartide::RoomType RoomType() const = 0;
    AssetType Type() const { return _type; }
    PurchasableMarkerActor* Marker() const { return _marker.Get(); }
    // Set when the trigger fired and the purchase has not started yet.
    bool IsBought() const { return _isBought; }

    void SetId(std::string id) { _id = std::move(id); }
    void SetType(AssetType type) { _type = type; }
    void SetMarker(PurchasableMarkerActor* marker) { _marker = marker; }
    void SetCameraLookPoint(Engine::Transform* point) { _cameraLookPoint = point; }
    void SetDefaultRoom(AnimatedRoom* room) { _defaultRoom = room; }

    Engine::Task<void> OnInit(Brannock::IWorld& world) override;
    void Dispose() override;
    void ManualFixedUpdate(float fixedDeltaTime) override;

    // Fields: _type, _id, _marker, _cameraLookPoint, _defaultRoom.
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    BaseRoomContainer() = default;
    // A copy is a new slot: no look, no trigger, in no world.
    BaseRoomContainer(const BaseRoomContainer& other)
        : IActor(other), SceneActor(other), _type(other._type), _id(other._id), _marker(other._marker),
          _cameraLookPoint(other._cameraLookPoint), _defaultRoom(other._defaultRoom) {}

    // After the new look is in and RoomChanged was raised.
    virtual void OnBought() {}

private:
    void Subscribe();
    void DropTrigger();
    Engine::Task<void> Buy();
    Engine::Task<void> UpdateRoom(bool withCamera, int32_t newLevel, bool withSound);
    void DestroyAsset();

    AssetType _type = AssetType::None;
    std::string _id;
    Engine::Ref<PurchasableMarkerActor> _marker;
    Engine::Ref<Engine::Transform> _cameraLookPoint;
    Engine::Ref<AnimatedRoom> _defaultRoom;

    int32_t _level = 0;
    Engine::Ref<AnimatedRoom> _currentRoom;
    std::unique_ptr<Triggers::AnyTrigger> _trigger;
    Engine::Subscription _triggerSubscription;
    bool _isBought = false;
    std::optional<Engine::RemoteContent::AssetReference> _currentAsset;
    ConfigsService* _configs = nullptr;
    LoadService* _loads = nullptr;
    Data::CoreDataManager* _coreData = nullptr;
};

}  // namespace Geartide
