#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Configs/Markers/MarkerConfigs.h"
#include "Scripts/Core/Rooms/GarageContainerActor.h"
#include "Scripts/Core/Rooms/RestRoomContainerActor.h"
#include "Scripts/Core/Rooms/StorageRoomContainer.h"
#include "Scripts/Data/PlayerDataManager.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"

namespace Geartide {

void GarageContainerActor::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    BaseRoomContainer::ReadFields(fields, reader);
    reader.Read(fields, "_roomType", _roomType);
}

void StorageRoomContainer::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    BaseRoomContainer::ReadFields(fields, reader);
    reader.ReadRefs(fields, "_keepersPoints", _keepersPoints);
}

void StorageRoomContainer::RemapReferences(const Engine::ReferenceMap& map) {
    BaseRoomContainer::RemapReferences(map);
    map.Remap(_keepersPoints);
}

void RestRoomContainerActor::OnTriggerEnter(Engine::Collider& other) {
    if (auto* wanderer = other.GetSceneObject()->GetComponent<IRoomWanderer>()) _objectsInRoom.emplace_back(wanderer);
}

void RestRoomContainerActor::OnTriggerExit(Engine::Collider& other) {
    auto* wanderer = other.GetSceneObject()->GetComponent<IRoomWanderer>();
    if (!wanderer) return;
    for (auto it = _objectsInRoom.begin(); it != _objectsInRoom.end(); ++it) {
        if (it->Get() == wanderer) {
            _objectsInRoom.erase(it);
            return;
        }
    }
}

void RestRoomContainerActor::OnBought() { PayReward(); }

// The experience goes to the wallet without a bar update; the top bar's fly-in of it waits for
// the top bar, which has no experience entry yet.
void RestRoomContainerActor::PayReward() {
    auto* configs = Tools::Services::FindService<ConfigsService>();
    auto* data = Tools::Services::FindService<DataService>();
    auto markers = configs ? configs->Get<Core::Configs::Markers::MarkerConfigs>() : nullptr;
    if (!markers || !data || !data->Player()) return;
    data->Player()->Receive(markers->GetRestRoomRewardExp(Id()), Currency::Experience, Analytics::GamePlacement::Marker,
                            CurrencyBarUpdateType::None, true);
}

void RestRoomContainerActor::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    BaseRoomContainer::ReadFields(fields, reader);
    reader.ReadRef(fields, "_collider", _collider);
}

void RestRoomContainerActor::RemapReferences(const Engine::ReferenceMap& map) {
    BaseRoomContainer::RemapReferences(map);
    map.Remap(_collider);
}

}  // namespace Geartide
