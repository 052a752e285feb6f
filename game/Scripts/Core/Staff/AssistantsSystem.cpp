/*
 * Turns pad purchases and saved records into staff in the world. Both jobs run as coroutines that
 * may outlive what they started with, so they hold Refs and a copy of _alive and test them after a
 * wait before touching this system or an actor again. A first purchase goes through
 * SpawnAssistant, a later one trains the registered staff member found by pad id, and both end in
 * Celebrate, which saves the level. Levels count from 1, while UpdateLevel and SetSkin take a step
 * counted from 0, hence the repeated level - 1.
 */
#include "Scripts/Core/Staff/AssistantsSystem.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Async/Tasks.h"
#include "FxManager/FxManager.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Configs/ConstantsConfig.h"
#include "Scripts/Core/Markers/MarkerSystem.h"
#include "Scripts/Core/Systems/CameraSystem/CameraWorkActor.h"
#include "Scripts/Data/CoreDataManager.h"
#include "Scripts/Generated/SoundsNames.h"
#include "Scripts/Pool/CorePool.h"
#include "Scripts/Pool/PoolKeys.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Skins/SkinsConfig.h"
#include "Scripts/Sounds/AudiClipExtensions.h"
#include "World/World.h"

namespace Geartide {

using CameraWork = Core::Systems::CameraSystem::CameraWorkActor;

AssistantsSystem::AssistantsSystem() {
    // Either service may be absent: without the data manager nothing is restored or saved, and
    // without the skins config a missing saved look becomes SkinViewId::Undefined.
    if (auto* data = Tools::Services::FindService<DataService>()) _coreDataManager = data->Core();
    if (auto* configs = Tools::Services::FindService<ConfigsService>()) _skinsConfig = configs->Get<SkinsConfig>();
}

// Running coroutines hold their own copy of this flag, so they can still read it after the system
// is gone and know not to touch its members.
AssistantsSystem::~AssistantsSystem() { *_alive = false; }

void AssistantsSystem::Setup(Brannock::World& world) {
    BaseSystem::Setup(world);
    if (!_coreDataManager) return;
    auto* markers = world.GetSystem<MarkerSystem>();
    if (!markers) return;
    for (Data::AssistantData* record : _coreDataManager->GetAllData<Data::AssistantData>()) {
        // A record without an id or above no level has nobody to bring back. One whose pad or
        // container is not found in this world is passed over as well.
        if (!record->Id || record->Level <= 0) continue;
        auto* marker = markers->GetMarker<AssistantMarker>(*record->Id);
        AssistantMarkerContainer* container = marker ? marker->Container() : nullptr;
        if (container) SpawnAssistant(*container, false).Forget();
    }
}

void AssistantsSystem::OnActorAdded(AssistantActor* assistant) { _assistants.push_back(assistant); }

void AssistantsSystem::OnActorRemoved(AssistantActor* assistant) { std::erase(_assistants, assistant); }

void AssistantsSystem::OnActorAdded(AssistantMarkerContainer* container) {
    // The subscription lives in the Spot, so erasing the entry in OnActorRemoved or Dispose also
    // ends the callback that captures this.
    _spots.push_back({container, container->MarkerUpgraded.Subscribe([this](AssistantMarkerContainer* c) {
                          OnAssistantMarkerUpgraded(Engine::Ref<AssistantMarkerContainer>(c)).Forget();
                      })});
}

void AssistantsSystem::OnActorRemoved(AssistantMarkerContainer* container) {
    std::erase_if(_spots, [container](const Spot& s) { return s.container == container; });
}

void AssistantsSystem::Dispose() {
    _spots.clear();
    _assistants.clear();
    BaseSystem::Dispose();
}

// Also null while a hire is still on his way, which is how the upgrade handler tells a level that
// must wait from one it can train at once.
AssistantActor* AssistantsSystem::FindAssistant(const std::string& markerId) const {
    const auto found = std::find_if(_assistants.begin(), _assistants.end(),
                                    [&markerId](const AssistantActor* a) { return a->MarkerId() == markerId; });
    return found == _assistants.end() ? nullptr : *found;
}

int AssistantsSystem::SavedLevel(const std::string& markerId) const {
    return _coreDataManager ? static_cast<int>(_coreDataManager->GetData<Data::AssistantData>(markerId).Level) : 0;
}

void AssistantsSystem::QueueShot(AssistantActor& assistant) {
    if (!World()) return;
    CameraWork::Data shot;
    shot.Target = assistant.GetTransform();
    CameraWork::Queue(*World(), std::make_shared<CameraWork>(std::move(shot)));
}

Engine::Task<AssistantActor*> AssistantsSystem::SpawnAssistant(AssistantMarkerContainer& container, bool withCamera) {
    std::shared_ptr<bool> alive = _alive;
    Engine::Ref<AssistantMarkerContainer> spot(&container);
    const AgentType type = container.AgentType();
    auto* assistant = Brannock::ObjectPool::CorePool::Get<AssistantActor>(PoolKeys::StaffActor(type));
    if (!assistant) throw std::runtime_error("There is no pooled staff member under " + PoolKeys::StaffActor(type) + ".");
    Engine::Ref<AssistantActor> self(assistant);
    const std::string markerId = container.MarkerId();
    const Data::AssistantData* record = _coreDataManager ? &_coreDataManager->GetData<Data::AssistantData>(markerId) : nullptr;
    // The spot's level leads: it may be ahead of a record that waits for this very spawn.
    const int level = std::max(record ? static_cast<int>(record->Level) : 0, container.Level());
    assistant->Init(level, container).Forget();
    if (withCamera) QueueShot(*assistant);
    // The saved look wins. A default value counts as no look chosen and is replaced by the
    // config's look for this kind of staff.
    SkinViewId viewId = record ? record->ViewId : SkinViewId{};
    if (viewId == SkinViewId{}) viewId = _skinsConfig ? _skinsConfig->GetAgentViewId(type) : SkinViewId::Undefined;
    // Dressing comes before AddActor, so he enters the world already in his look.
    co_await assistant->SetSkin(static_cast<int>(viewId), level - 1);
    // The flag is tested first because World() reads this system, which may be gone after the
    // wait.
    if (!*alive || !self || !World()) co_return nullptr;
    co_await World()->AddActor(assistant);
    co_return self.Get();
}

Engine::Task<void> AssistantsSystem::OnAssistantMarkerUpgraded(Engine::Ref<AssistantMarkerContainer> container) {
    std::shared_ptr<bool> alive = _alive;
    AssistantMarkerContainer* spot = container.Get();
    if (!spot) co_return;
    // Copied out because the container can vanish during the waits below, while the id is still
    // needed for saving.
    const std::string markerId = spot->MarkerId();
    const int level = spot->Level();
    // Level 1 is the hire. This flow saves only in Celebrate, once he is in the world, so if it
    // ends earlier it writes nothing.
    if (level == 1) {
        AssistantActor* hired = co_await SpawnAssistant(*spot, true);
        if (!*alive || !hired) co_return;
        Engine::Ref<AssistantActor> self(hired);
        // Levels bought during the spawn were saved already; he takes the highest.
        const int reached = std::max(SavedLevel(markerId), container ? container.Get()->Level() : level);
        // If levels 2 and 3 were bought during the spawn, reached is 3: he gets step 2 for level
        // and look, and Celebrate below saves 3 instead of overwriting the record with 1.
        if (reached > level) {
            hired->UpdateLevel(reached - 1).Forget();
            co_await hired->SetSkin(static_cast<int>(hired->ViewId), reached - 1);
            if (!*alive || !self) co_return;
        }
        Celebrate(*hired, markerId, reached, true);
        co_return;
    }
    AssistantActor* assistant = FindAssistant(markerId);
    if (!assistant) {
        // Not in the world yet: the level waits in the record for his arrival.
        if (_coreDataManager) {
            // The saved look is passed back unchanged, so only the level moves. No sound, effect
            // or OnAssistantUpgraded goes with it, as there is nobody to show yet.
            const auto& record = _coreDataManager->GetData<Data::AssistantData>(markerId);
            _coreDataManager->OnAssistantUpgraded(markerId, level, spot->AgentType(), record.ViewId);
        }
        co_return;
    }
    Engine::Ref<AssistantActor> self(assistant);
    QueueShot(*assistant);
    // The level goes in at once; only the look, the save and the celebration wait for the camera.
    assistant->UpdateLevel(level - 1).Forget();
    float blend = 0;
    if (auto* configs = Tools::Services::FindService<ConfigsService>())
        if (auto constants = configs->Get<Configs::ConstantsConfig>()) blend = constants->CameraBlendTime();
    // A blend time of 1 second gives a wait of 0.66 seconds; without the constants blend stays 0.
    co_await Engine::Tasks::DelaySeconds(blend * LookChangeDelayFactor);
    if (!*alive || !self) co_return;
    // The level is read again after the wait. If 3 is bought while the flow for 2 is waiting, this
    // flow already dresses him for 3, though it still celebrates its own level 2.
    const int lookLevel = container ? container.Get()->Level() : level;
    co_await assistant->SetSkin(static_cast<int>(assistant->ViewId), lookLevel - 1);
    if (!*alive || !self) co_return;
    Celebrate(*assistant, markerId, level, false);
}

void AssistantsSystem::Celebrate(AssistantActor& assistant, const std::string& markerId, int level, bool hired) {
    // Saving comes first, so listeners of OnAssistantUpgraded find the new level in the record.
    if (_coreDataManager) _coreDataManager->OnAssistantUpgraded(markerId, level, assistant.Type(), assistant.ViewId);
    Extensions::AudiClipExtensions::PlaySoundAttached(
        hired ? Brannock::Gameplay_Worker_New : Brannock::Gameplay_Worker_LevelUp, assistant.GetTransform());
    if (PoolableFx* effect = FxManager::Get(UpgradeEffect, assistant.GetTransform())) {
        effect->AutoRelease = true;
        effect->Play();
    }
    OnAssistantUpgraded.Raise();
}

}  // namespace Geartide
