/*
 * Builds a reception's desks from its saved level, raises that level when the purchase pad fires,
 * and pays for served clients. OnInit must come first: it finds the data manager that Upgrade
 * later writes to and makes the starting desks. The pad's event only sets a flag, which the next
 * ManualFixedUpdate turns into one Upgrade. The desks change first, then the level is saved, the
 * pad moves on to the next level and listeners are told. Payments take a separate path, from
 * ClientServed through Payment to the cash pile.
 */
#include "Scripts/Core/RegistrationTable/RegistrationTableContainer.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "FxManager/FxManager.h"
#include "FxManager/PoolableFx.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Configs/Markers/MarkerConfigs.h"
#include "Scripts/Configs/Visitors/VisitorsConfig.h"
#include "Scripts/Core/Cash/CashContainer.h"
#include "Scripts/Core/Markers/Purchasable/PurchasableMarkerActor.h"
#include "Scripts/Core/NPC/ClientActor.h"
#include "Scripts/Data/CoreData.h"
#include "Scripts/Data/CoreDataManager.h"
#include "Scripts/Pool/CorePool.h"
#include "Scripts/Pool/PoolKeys.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "World/IWorld.h"

namespace Geartide {

using Brannock::ObjectPool::CorePool;

// Desks whose reference reads empty are left out, so a position in this list need not match the
// desk's index in _tables.
std::vector<IRegistrationTable*> RegistrationTableContainer::Tables() const {
    std::vector<IRegistrationTable*> tables;
    for (const auto& table : _tables)
        if (RegistrationTable* t = table.Get()) tables.push_back(t);
    return tables;
}

Engine::Transform* RegistrationTableContainer::CashContainerTransform() const {
    const CashContainer* pile = _cashContainer.Get();
    return pile ? pile->GetTransform() : nullptr;
}

// The level decides how many desks are made before the pad and the pile join the world. With three
// points, level 0 gives max(1, 0) = 1 desk, level 2 gives two, and a saved level 5 gives min(5, 3)
// = 3. Without points no desk is made and the reception counts as being at its highest level.
Engine::Task<void> RegistrationTableContainer::OnInit(Brannock::IWorld& world) {
    auto* data = Tools::Services::FindService<DataService>();
    _coreDataManager = data ? data->Core() : nullptr;
    if (!_coreDataManager) throw std::runtime_error("Reception " + _id + ": no station data to read its level from.");
    _level = _coreDataManager->GetData<Data::RegistrationTableData>(_id).Level;
    _isMaxLevel = _level >= static_cast<int32_t>(_points.size());

    // A saved level beyond the points still gets one desk per point only.
    const std::size_t desks = std::min<std::size_t>(std::max<int32_t>(1, _level), _points.size());
    while (_tables.size() < desks) AddTable(false);

    // Hidden first in every case; at the highest level the pad then gets neither data nor a
    // subscription and is not added to the world here.
    if (PurchasableMarkerActor* marker = _marker.Get()) {
        marker->Hide();
        if (!_isMaxLevel) {
            marker->SetupData(_id, _level + 1);
            // Only notes the purchase, so the desks and the pad itself are not changed while the
            // pad is still raising its event.
            _markerTriggered = marker->Triggered.Subscribe([this](MarkerActor*) { _isUpgraded = true; });
            world.AddActor(marker).Forget();
        }
    }
    if (CashContainer* pile = _cashContainer.Get()) world.AddActor(pile).Forget();
    co_await SceneActor::OnInit(world);
}

// Reads _level for the chair and the mode, so the level must be set before the call. The desk
// count before the insertion serves as the index of both the point and the administrator's look:
// the second desk gets index 1.
void RegistrationTableContainer::AddTable(bool withAnimation) {
    auto* table = CorePool::Get<RegistrationTable>(PoolKeys::RegistrationTable);
    if (!table) throw std::runtime_error("Reception " + _id + ": the core pool has no RegistrationTable.");
    table->DoChangeChairState(_level > 0, withAnimation).Forget();
    const int index = static_cast<int>(_tables.size());
    _tables.emplace_back(table);
    if (World) World->AddActor(table).Forget();
    table->ChangeMode(_level > 0, index);
    Engine::Transform& t = *table->GetTransform();
    t.SetParent(Transform(), false);
    // Placed at the reception's origin first, which is where the desk stays when its point is
    // empty.
    t.SetLocalPosition(glm::vec3(0));
    if (index < static_cast<int>(_points.size()))
        if (Engine::Transform* point = _points[static_cast<std::size_t>(index)].Get()) t.SetPosition(point->Position());
}

void RegistrationTableContainer::ManualFixedUpdate(float) {
    if (!_isUpgraded) return;
    // Cleared before the upgrade, so a trigger raised during it is kept for the next step. Several
    // triggers between two steps count as one level.
    _isUpgraded = false;
    Upgrade();
}

// With three points, a purchase at level 1 makes a second desk, saves level 2 and has the pad
// offer level 3. The next purchase reaches the highest level, so the pad is hidden and its
// subscription dropped. Upgraded comes last, when listeners can already read the new level and
// desks.
void RegistrationTableContainer::Upgrade() {
    SetupLevel(_level + 1);
    _coreDataManager->OnRegistrationTableUpgraded(_id, _level);
    if (PurchasableMarkerActor* marker = _marker.Get()) {
        marker->Clear();
        if (_isMaxLevel) {
            marker->Hide();
            _markerTriggered.Reset();
        } else {
            marker->UpdateLevel(_level + 1);
        }
    }
    PlayUpgradeEffect();
    Upgraded.Raise();
}

void RegistrationTableContainer::SetupLevel(int32_t level) {
    _level = level;
    _isMaxLevel = _level >= static_cast<int32_t>(_points.size());
    // Level 1 adds no desk: the one made for level 0 gets its chair and administrator instead.
    // Returning here keeps the count in step with the level, so level 2 then adds the second desk.
    if (level == 1 && !_tables.empty()) {
        RegistrationTable* first = _tables.front().Get();
        first->DoChangeChairState(true, true).Forget();
        first->ChangeMode(true, 0);
        return;
    }
    if (_tables.size() < _points.size()) AddTable(true);
}

// Plays at every desk that still exists, not just the one the upgrade changed.
void RegistrationTableContainer::PlayUpgradeEffect() {
    for (const auto& table : _tables) {
        RegistrationTable* desk = table.Get();
        if (!desk) continue;
        PoolableFx* effect = FxManager::Get(UpgradeEffect, desk->AdministratorPoint(), glm::vec3(0), true);
        if (!effect) continue;
        effect->AutoRelease = true;
        effect->Play();
    }
}

// Empty when a service, a config, the bay's asset or its grade is not found; the caller then drops
// nothing.
std::optional<GameResource> RegistrationTableContainer::Payment(ClientActor& client) {
    auto* configs = Tools::Services::FindService<ConfigsService>();
    if (!configs) return std::nullopt;
    if (client.IsWanderer()) {
        const auto visitors = configs->Get<Core::Configs::Visitors::VisitorsConfig>();
        if (!visitors) return std::nullopt;
        return GameResource(visitors->EnterCost(), Currency::Bucks);
    }
    auto* data = Tools::Services::FindService<DataService>();
    const auto markers = configs->Get<Core::Configs::Markers::MarkerConfigs>();
    if (!data || !data->Core() || !markers) return std::nullopt;
    const auto& bay = data->Core()->GetData<Data::BoxData>(client.BoxId);
    if (bay.AssetIndexes.empty()) return std::nullopt;
    // The last asset index picks the tier. Grades are asked for from zero, so a bay at level 3
    // reads grade 2.
    const auto* tier = markers->GetTierConfig(bay.AssetIndexes.back().Value());
    const auto* grade = tier ? tier->GetGradeConfig(bay.Level - 1) : nullptr;
    if (!grade) return std::nullopt;
    return grade->RewardForCustomer();
}

void RegistrationTableContainer::ClientServed(ClientActor* client) {
    CashContainer* pile = _cashContainer.Get();
    if (!client || !pile) return;
    if (const auto payment = Payment(*client)) pile->DropMoney(client->GetTransform()->Position(), *payment);
}

void RegistrationTableContainer::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    SceneActor::ReadFields(fields, reader);
    reader.Read(fields, "_id", _id);
    reader.ReadRefs(fields, "_points", _points);
    reader.ReadRef(fields, "_marker", _marker);
    reader.ReadRef(fields, "_cashContainer", _cashContainer);
}

void RegistrationTableContainer::RemapReferences(const Engine::ReferenceMap& map) {
    SceneActor::RemapReferences(map);
    map.Remap(_points);
    map.Remap(_marker, _cashContainer);
}

}  // namespace Geartide
