/*
 * Adds what the garage, storage and rest room slots have beyond the shared slot, which keeps the
 * level, the purchase and the look. Garage and storage contribute fields alone, read after the
 * base's own. The rest room also acts at run time: it lists wanderers as they enter and leave its
 * trigger, and it pays a reward when bought. Its own places join the world through
 * AddInteractables, reached both from a start with the room already built and from a purchase, and
 * Dispose takes them out again.
 */
#include "Engine/Async/Tasks.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Configs/Markers/MarkerConfigs.h"
#include "Scripts/Core/Rooms/GarageContainerActor.h"
#include "Scripts/Core/Rooms/RestRoomContainerActor.h"
#include "Scripts/Core/Rooms/StorageRoomContainer.h"
#include "Scripts/Data/PlayerDataManager.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/UI/TopBar/MainTopBar.h"
#include "Scripts/UI/TopBar/TopBarService.h"

namespace Geartide {

namespace {

// The reward's flight: from the screen's origin, on the page layer.
constexpr int32_t RewardLayer = 9;
constexpr int32_t RewardParticles = 7;

}  // namespace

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

// Colliders whose object has no IRoomWanderer are ignored. Entries are not checked for duplicates,
// because each exit takes out one entry: enter, enter, exit leaves the wanderer listed once.
void RestRoomContainerActor::OnTriggerEnter(Engine::Collider& other) {
    if (auto* wanderer = other.GetSceneObject()->GetComponent<IRoomWanderer>()) _objectsInRoom.emplace_back(wanderer);
}

void RestRoomContainerActor::OnTriggerExit(Engine::Collider& other) {
    auto* wanderer = other.GetSceneObject()->GetComponent<IRoomWanderer>();
    if (!wanderer) return;
    for (auto it = _objectsInRoom.begin(); it != _objectsInRoom.end(); ++it) {
        if (it->Get() == wanderer) {
            // The loop has to end here, since erasing invalidates the iterator it runs on.
            _objectsInRoom.erase(it);
            return;
        }
    }
}

Engine::Task<void> RestRoomContainerActor::OnInit(Brannock::IWorld& world) {
    // The base reads the saved level during this wait, so Level() can be trusted to tell a built
    // room from a locked one only after it.
    co_await BaseRoomContainer::OnInit(world);
    if (Level() > 0) co_await AddInteractables();
}

void RestRoomContainerActor::OnBought() {
    // Neither task is awaited, so the purchase goes on to hide its marker without waiting for the
    // reward's flight.
    PayReward().Forget();
    AddInteractables().Forget();
}

Engine::Task<void> RestRoomContainerActor::AddInteractables() {
    if (_interactablesAdded || !World) co_return;
    // Set before the first wait, so that a second call made while the places are still joining
    // returns at once instead of adding them twice.
    _interactablesAdded = true;
    std::vector<Engine::Task<void>> all;
    for (const auto& interactable : _interactables) {
        IRoomInteractable* place = interactable.Get();
        if (!place) continue;
        place->SetId(Id());
        all.push_back(World->AddActor(place));
    }
    co_await Engine::Tasks::WhenAll(all);
}

void RestRoomContainerActor::Dispose() {
    // An unbought room has added none of its places, so there is nothing to remove. Clearing the
    // flag afterwards lets a later start add them again.
    if (_interactablesAdded && World)
        for (const auto& interactable : _interactables)
            if (IRoomInteractable* place = interactable.Get()) World->RemoveActor(place);
    _interactablesAdded = false;
    BaseRoomContainer::Dispose();
}

// The experience goes to the wallet without a bar update: the level entry counts up once the
// particles have flown into it.
Engine::Task<void> RestRoomContainerActor::PayReward() {
    auto* configs = Tools::Services::FindService<ConfigsService>();
    auto markers = configs ? configs->Get<Core::Configs::Markers::MarkerConfigs>() : nullptr;
    if (!markers || !DataService::Credit(markers->GetRestRoomRewardExp(Id()), Currency::Experience,
                                         Analytics::GamePlacement::Marker, CurrencyBarUpdateType::None))
        co_return;
    auto* topBar = Tools::Services::Get<TopBarService>();
    MainTopBar* bar = topBar ? topBar->TopBar() : nullptr;
    // The credit has already gone through here: without a top bar or a level entry only the flight
    // is left out.
    if (BaseTopBar* entry = bar ? bar->Get(Currency::Experience) : nullptr)
        co_await entry->ApplyWithEffects(glm::vec3(0.0f), RewardLayer, RewardParticles, true, false);
}

void RestRoomContainerActor::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    BaseRoomContainer::ReadFields(fields, reader);
    reader.ReadRef(fields, "_collider", _collider);
    reader.ReadRefs(fields, "_interactables", _interactables);
}

void RestRoomContainerActor::RemapReferences(const Engine::ReferenceMap& map) {
    BaseRoomContainer::RemapReferences(map);
    map.Remap(_collider, _interactables);
}

}  // namespace Geartide
