/*
 * Keeps lists of mechanics and repair pads and sends mechanics walking through MoveToMarker. That
 * runs when a mechanic is added, when his WorkFinished is raised and in the late update for those
 * without a reserved pad. The searches read the claim on a pad from each mechanic's
 * ReservedMarker, while _reservedMarkers only tells the late update which pads are no longer new.
 */
#include "Scripts/Core/Staff/MechanicsSystem.h"

#include <algorithm>

#include "Scripts/Core/AgentsInteractables/IAgentsBehaviourSystem.h"
#include "Scripts/Extensions/ArrayExtensions.h"
#include "World/World.h"

namespace Geartide {

namespace {

template <class T>
bool Contains(const std::vector<T*>& list, const T* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

void MechanicsSystem::Setup(Brannock::World& world) {
    BaseSystem::Setup(world);
    _behaviourSystem = world.GetSystem<IAgentsBehaviourSystem>();
}

void MechanicsSystem::OnActorAdded(MechanicActor* mechanic) {
    // The callback captures the raw mechanic, so its subscription is stored beside him and goes
    // when OnActorRemoved erases the entry.
    _subscriptions.push_back(
        {mechanic, mechanic->WorkFinished.Subscribe([this, mechanic](AssistantActor*) { MoveToMarker(mechanic); })});
    // His first search runs before he counts as registered.
    MoveToMarker(mechanic);
    _mechanics.push_back(mechanic);
}

void MechanicsSystem::OnActorRemoved(MechanicActor* mechanic) {
    std::erase_if(_subscriptions, [mechanic](const Registered& r) { return r.mechanic == mechanic; });
    std::erase(_mechanics, mechanic);
}

void MechanicsSystem::OnActorAdded(RepairMarkerActor* marker) { _markers.push_back(marker); }

void MechanicsSystem::OnActorRemoved(RepairMarkerActor* marker) {
    std::erase(_markers, marker);
    // Left here, the old pointer could match a later pad at the same address, which would then
    // never count as new.
    std::erase(_reservedMarkers, marker);
}

void MechanicsSystem::Dispose() {
    _subscriptions.clear();
    _mechanics.clear();
    _markers.clear();
    _reservedMarkers.clear();
    BaseSystem::Dispose();
}

void MechanicsSystem::ManualLateUpdate(float) {
    // Kept lists, so that a frame with nothing to give out does not allocate.
    std::vector<RepairMarkerActor*>& newMarkers = _newMarkers;
    newMarkers.clear();
    for (RepairMarkerActor* marker : _markers)
        if (!Contains(_reservedMarkers, marker)) newMarkers.push_back(marker);
    std::vector<MechanicActor*>& freeMechanics = _freeMechanics;
    freeMechanics.clear();
    for (MechanicActor* mechanic : _mechanics)
        if (!mechanic->ReservedMarker()) freeMechanics.push_back(mechanic);
    // Returning here leaves the new pads unrecorded, so they come up again next frame until a
    // mechanic is free.
    if (newMarkers.empty() || freeMechanics.empty()) return;
    // Three new pads and two free mechanics make two calls. The index only picks the mechanic:
    // MoveToMarker does its own search and may choose a different pad or none.
    const std::size_t count = std::min(newMarkers.size(), freeMechanics.size());
    for (std::size_t i = 0; i < count; ++i) MoveToMarker(freeMechanics[i]);
    _reservedMarkers.insert(_reservedMarkers.end(), newMarkers.begin(), newMarkers.end());
}

void MechanicsSystem::MoveToMarker(MechanicActor* mechanic) {
    RepairMarkerActor* target = nullptr;
    // The cast gives null when he has no reservation or holds a marker of another kind; then only
    // the wider search below applies.
    if (auto* current = dynamic_cast<RepairMarkerActor*>(mechanic->ReservedMarker()))
        target = TryGetRepairMarkerFromCurrentGroup(current->Group);
    if (!target) target = TryGetAvailableMarker(*mechanic);
    if (!target) {
        // The router decides where an idle mechanic goes. Without one his reservation is dropped
        // before he walks back to his spawn point.
        if (_behaviourSystem)
            _behaviourSystem->HandleBehaviour(mechanic);
        else {
            mechanic->ClearMarker();
            mechanic->MoveToSpawnPoint();
        }
        return;
    }
    if (_behaviourSystem) _behaviourSystem->ForceRequestAgent(mechanic);
    mechanic->MoveToMarker(target);
}

// Looks only at pads that are shown in this bay and ignores other mechanics' reservations. With
// two shown and the first occupied it returns the second.
RepairMarkerActor* MechanicsSystem::TryGetRepairMarkerFromCurrentGroup(const std::string& group) const {
    std::vector<RepairMarkerActor*> shown;
    for (RepairMarkerActor* marker : _markers)
        if (marker->Group == group && marker->IsShown()) shown.push_back(marker);
    if (shown.empty()) return nullptr;
    // The last pad of the bay is his even while somebody else stands on it.
    if (shown.size() == 1) return shown.front();
    for (RepairMarkerActor* marker : shown)
        if (!marker->IsOccupied) return marker;
    // With two or more pads shown and all occupied he still gets one of them, so he stays with the
    // bay rather than searching elsewhere.
    return ArrayExtensions::Random(shown);
}

RepairMarkerActor* MechanicsSystem::TryGetAvailableMarker(const MechanicActor& mechanic) const {
    const auto& groups = mechanic.AvailableGroups();
    // Pads are tried in registration order, so the order of his groups gives no preference.
    // Reserved, hidden or occupied pads are passed over, as are those of groups he does not serve.
    for (RepairMarkerActor* marker : _markers) {
        if (IsMarkerReserved(marker) || !marker->IsShown() || marker->IsOccupied) continue;
        if (std::find(groups.begin(), groups.end(), marker->Group) == groups.end()) continue;
        if (IsGroupReserved(marker->Group)) return marker;
    }
    return nullptr;
}

bool MechanicsSystem::IsGroupReserved(const std::string& group) const {
    return std::any_of(_mechanics.begin(), _mechanics.end(), [&group](const MechanicActor* m) {
        const auto* reserved = dynamic_cast<const RepairMarkerActor*>(m->ReservedMarker());
        return !reserved || reserved->Group != group;
    });
}

// Only registered mechanics are asked, by pointer identity, so the claim lasts exactly as long as
// ReservedMarker names the pad.
bool MechanicsSystem::IsMarkerReserved(const RepairMarkerActor* marker) const {
    return std::any_of(_mechanics.begin(), _mechanics.end(),
                       [marker](const MechanicActor* m) { return m->ReservedMarker() == marker; });
}

}  // namespace Geartide
