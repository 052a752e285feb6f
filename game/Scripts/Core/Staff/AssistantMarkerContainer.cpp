/*
 * Runs a hiring spot: it reads the saved level, sets up its pad for the next one and raises the
 * level each time a completed pad is handled. The pad's trigger only sets a flag; the next
 * ManualFixedUpdate turns it into an Upgrade, which readies or hides the pad and then raises
 * MarkerUpgraded.
 */
#include "Scripts/Core/Staff/AssistantMarkerContainer.h"

#include <stdexcept>

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Scripts/Data/CoreDataManager.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "World/IWorld.h"

namespace Geartide {

void AssistantMarker::SetContainer(AssistantMarkerContainer* container) { _container = container; }

AgentType AssistantMarker::AssistantType() const {
    const AssistantMarkerContainer* container = _container.Get();
    return container ? container->AgentType() : AgentType::Mechanic;
}

glm::vec3 AssistantMarkerContainer::SpawnPosition() const {
    const Engine::Transform* point = _spawnPoint.Get();
    // Without a spawn point, staff appear at the spot itself.
    return point ? point->Position() : GetTransform()->Position();
}

const std::string& AssistantMarkerContainer::MarkerId() const {
    // Static because the method returns a reference, which must outlive the call when there is no
    // pad.
    static const std::string none;
    const AssistantMarker* marker = _marker.Get();
    return marker ? marker->Id() : none;
}

Engine::Task<void> AssistantMarkerContainer::OnInit(Brannock::IWorld& world) {
    auto* data = Tools::Services::FindService<DataService>();
    _coreDataManager = data ? data->Core() : nullptr;
    AssistantMarker* marker = _marker.Get();
    if (!marker) throw std::runtime_error("Hiring spot " + GetSceneObject()->Name() + ": it has no pad.");
    if (!_coreDataManager) throw std::runtime_error("Hiring spot " + marker->Id() + ": no station data to read its level from.");
    _level = _coreDataManager->GetData<Data::AssistantData>(marker->Id()).Level;
    // The pad stands for the level to be bought: a saved level of 0 sets it up for level 1.
    marker->SetupData(marker->Id(), _level + 1);
    marker->SetContainer(this);
    if (marker->IsMaxLevel()) {
        marker->Hide();
    } else {
        _markerSubscription = marker->Triggered.Subscribe([this](MarkerActor*) { _isTriggered = true; });
    }
    // The pad joins the world last, with its data, container and subscription already in place. A
    // pad at its maximum level joins too, but hidden and without a subscription.
    co_await world.AddActor(marker);
}

void AssistantMarkerContainer::ManualFixedUpdate(float) {
    if (!_isTriggered) return;
    // Cleared before Upgrade, so a trigger raised by a listener during it is kept for the next
    // step. Several triggers between two steps count as one.
    _isTriggered = false;
    Upgrade();
}

void AssistantMarkerContainer::Upgrade() {
    ++_level;
    if (AssistantMarker* marker = _marker.Get()) {
        marker->Clear();
        // With a maximum of 3, reaching level 2 offers level 3, and reaching 3 hides the pad.
        if (_level < marker->MaxLevel())
            marker->UpdateLevel(_level + 1);
        else
            marker->Hide();
    }
    // Raised last, so listeners find the new level and the pad already updated.
    MarkerUpgraded.Raise(this);
}

void AssistantMarkerContainer::Dispose() {
    // The handler captures this, so it is detached before the rest is torn down.
    _markerSubscription = Engine::Subscription();
    SceneActor::Dispose();
}

void AssistantMarkerContainer::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    SceneActor::ReadFields(fields, reader);
    reader.ReadRef(fields, "_spawnPoint", _spawnPoint);
    reader.ReadRef(fields, "_marker", _marker);
    reader.Read(fields, "_assistantType", _assistantType);
    reader.Read(fields, "_availableGroups", _availableGroups);
}

void AssistantMarkerContainer::RemapReferences(const Engine::ReferenceMap& map) {
    SceneActor::RemapReferences(map);
    map.Remap(_spawnPoint, _marker);
}

}  // namespace Geartide
