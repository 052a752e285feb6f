#include "Scripts/Core/Rooms/BaseRoomContainer.h"

#include <stdexcept>

#include "Engine/Async/Tasks.h"
#include "Engine/Core/Debug.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Configs/Location/LocationAssetsConfig.h"
#include "Scripts/Core/Systems/CameraSystem/CameraWorkActor.h"
#include "Scripts/Data/CoreDataManager.h"
#include "Scripts/Generated/SoundsNames.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/LoadService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Sounds/AudiClipExtensions.h"
#include "Scripts/Triggers/TriggerSystem.h"

namespace Geartide {

using CameraWork = Core::Systems::CameraSystem::CameraWorkActor;

Engine::Task<void> BaseRoomContainer::OnInit(Brannock::IWorld& world) {
    _configs = Tools::Services::FindService<ConfigsService>();
    _loads = Tools::Services::FindService<LoadService>();
    auto* data = Tools::Services::FindService<DataService>();
    _coreData = data ? data->Core() : nullptr;
    if (!_coreData) throw std::runtime_error("Room " + _id + ": no station data to read its level from.");
    _level = _coreData->GetData<Data::CoreDataManager::RoomData>(_id).Level;

    if (PurchasableMarkerActor* marker = _marker.Get()) {
        marker->SetupData(_id, _level + 1);
        marker->Hide();
        world.AddActor(marker).Forget();
    }
    Subscribe();
    co_await UpdateRoom(false, _level, false);
    co_await SceneActor::OnInit(world);
}

void BaseRoomContainer::Subscribe() {
    DropTrigger();
    // A room has a locked and a built look only: once built there is no next level to wait for, and
    // asking the graph for one would log a missing node on every start of a station that owns it.
    if (_level >= 1) return;
    auto* triggers = World ? World->GetSystem<Triggers::TriggerSystem>() : nullptr;
    if (!triggers) return;
    _trigger = triggers->FindTriggerForRoom(_id, _level + 1, true);
    if (!_trigger) return;
    _triggerSubscription = _trigger->Triggered.Subscribe([this] {
        _isBought = true;
        _triggerSubscription.Unsubscribe();
    });
    World->AddActor(_trigger.get()).Forget();
}

void BaseRoomContainer::DropTrigger() {
    _triggerSubscription.Unsubscribe();
    if (!_trigger) return;
    _trigger->Dispose();
    _trigger.reset();
}

void BaseRoomContainer::ManualFixedUpdate(float) {
    if (!_isBought) return;
    _isBought = false;
    Buy().Forget();
}

Engine::Task<void> BaseRoomContainer::Buy() {
    const int32_t newLevel = _level + 1;
    _coreData->OnRoomUpgraded(_id, newLevel);
    try {
        co_await UpdateRoom(true, newLevel, true);
    } catch (const std::exception& e) {
        // The new level is saved already: the room counts as bought with whichever look it kept.
        Engine::Debug::LogError("Room " + _id + ": the look of level " + std::to_string(newLevel) +
                                " failed after the level was saved: " + std::string(e.what()));
    }
    _level = newLevel;
    RoomChanged.Raise();
    OnBought();
    if (PurchasableMarkerActor* marker = _marker.Get()) co_await marker->HideAnimated();
}

Engine::Task<void> BaseRoomContainer::UpdateRoom(bool withCamera, int32_t newLevel, bool withSound) {
    auto locations = _configs ? _configs->Get<Configs::LocationAssetsConfig>() : nullptr;
    const auto* config =
        locations ? locations->GetRoomConfig<Configs::BaseLocationAssetConfig>(RoomType(), _type) : nullptr;
    if (!config) {
        if (AnimatedRoom* view = _defaultRoom.Get()) {
            // Started again on purchase: its actors leave the world before they join it anew.
            if (view == _currentRoom.Get()) view->Dispose();
            co_await view->Init(_id, *World);
            _currentRoom = view;
        }
        co_return;
    }
    if (withCamera) {
        CameraWork::Data shot;
        shot.Target = _cameraLookPoint;
        const float watch = shot.TimeToWatch;
        CameraWork::Queue(*World, std::make_shared<CameraWork>(std::move(shot)));
        co_await Engine::Tasks::Delay(static_cast<int>(watch * 1000) / 2);
    }
    if (newLevel != 0 && newLevel != 1)
        throw std::out_of_range("Room " + _id + ": no look for level " + std::to_string(newLevel) + ".");
    const Engine::RemoteContent::AssetReference reference =
        newLevel == 0 ? config->LockedVariant() : config->InitialVariant();
    if (!_loads) throw std::runtime_error("Room " + _id + ": no load service for its look.");
    // The new look is made before the old one goes, so that a failed load leaves the room as it was.
    std::vector<Engine::RemoteContent::AssetReference> references{reference};
    co_await _loads->Preload(std::move(references));
    Engine::SceneObject* copy = _loads->Instantiate<Engine::SceneObject>(reference);
    auto* view = copy ? copy->GetComponent<AnimatedRoom>() : nullptr;
    if (!view) {
        if (copy) Engine::Object::Destroy(copy);
        throw std::runtime_error("Room " + _id + ": its look did not load as an AnimatedRoom.");
    }
    DestroyAsset();
    _currentAsset = reference;
    // Held before anything else can fail, so that a failure does not leave the room blank.
    _currentRoom = view;
    Engine::Transform* t = copy->GetTransform();
    t->SetParent(Transform(), false);
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalRotation(glm::quat(1, 0, 0, 0));
    t->SetLocalScale({1, 1, 1});
    if (withSound) Extensions::AudiClipExtensions::PlaySound(Brannock::Gameplay_Build);
    co_await view->Init(_id, *World);
}

void BaseRoomContainer::DestroyAsset() {
    if (AnimatedRoom* view = _currentRoom.Get()) {
        view->Dispose();
        // The default view belongs to the scene; only a loaded look goes.
        if (view != _defaultRoom.Get()) Engine::Object::Destroy(view->GetSceneObject());
    }
    if (_currentAsset && _loads) _loads->Unload({*_currentAsset});
    _currentRoom.Reset();
    _currentAsset.reset();
}

void BaseRoomContainer::Dispose() {
    DropTrigger();
    DestroyAsset();
    SceneActor::Dispose();
}

void BaseRoomContainer::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    SceneActor::ReadFields(fields, reader);
    reader.Read(fields, "_type", _type);
    reader.Read(fields, "_id", _id);
    reader.ReadRef(fields, "_marker", _marker);
    reader.ReadRef(fields, "_cameraLookPoint", _cameraLookPoint);
    reader.ReadRef(fields, "_defaultRoom", _defaultRoom);
}

void BaseRoomContainer::RemapReferences(const Engine::ReferenceMap& map) {
    SceneActor::RemapReferences(map);
    map.Remap(_marker, _cameraLookPoint, _defaultRoom);
}

}  // namespace Geartide
