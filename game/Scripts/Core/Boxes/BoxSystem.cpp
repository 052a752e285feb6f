/*
 * Relays the events of each registered bay as station-wide events and filters the registered bays
 * by level, occupancy and marker state. Subscriptions are held per bay, so removing a bay ends its
 * relays without touching the others. The queries read the bays' current state on every call and
 * cache nothing.
 */
#include "Scripts/Core/Boxes/BoxSystem.h"

#include "Scripts/Extensions/ArrayExtensions.h"

namespace Geartide {

BoxSystem::~BoxSystem() { _subscriptions.clear(); }

void BoxSystem::OnActorAdded(BoxContainerActor* bay) {
    auto& subscriptions = _subscriptions[bay];
    subscriptions.emplace_back(bay->OnUpgraded.Subscribe([this](BoxContainerActor* upgraded) {
        // A bay upgraded with a car inside is not ready yet; the Freed handler below announces it
        // when that car leaves.
        if (upgraded->IsEmpty()) BoxPrepared.Raise(upgraded);
    }));
    subscriptions.emplace_back(
        bay->JobFinished.Subscribe([this](BoxContainerActor* finished) { BoxJobFinished.Raise(finished); }));
    // A car that leaves during an upgrade is announced by the upgrade's end instead.
    subscriptions.emplace_back(bay->Freed.Subscribe([this](BoxContainerActor* freed) {
        if (!freed->IsInUpgrade()) BoxPrepared.Raise(freed);
    }));
}

// Erasing the entry destroys its scoped subscriptions, which is what detaches this system from the
// bay.
void BoxSystem::OnActorRemoved(BoxContainerActor* bay) { _subscriptions.erase(bay); }

void BoxSystem::Dispose() {
    // The relays go first, so that nothing the base class does while disposing can raise events
    // through them.
    _subscriptions.clear();
    Brannock::BaseSystem<BoxContainerActor>::Dispose();
}

template <class Predicate>
std::vector<BoxContainerActor*> BoxSystem::Where(Predicate predicate) const {
    std::vector<BoxContainerActor*> found;
    for (BoxContainerActor* bay : Actors1)
        if (predicate(*bay)) found.push_back(bay);
    return found;
}

BoxContainerActor* BoxSystem::GetBox(const std::string& boxId) {
    // The cast selects the const overload; without it this method would call itself endlessly.
    return static_cast<const BoxSystem&>(*this).GetBox(boxId);
}

BoxContainerActor* BoxSystem::GetBox(const std::string& boxId) const {
    for (BoxContainerActor* bay : Actors1)
        if (bay->BoxId() == boxId) return bay;
    return nullptr;
}

std::vector<BoxContainerActor*> BoxSystem::FindEmptyBays() const {
    // A bay under upgrade is left out even when it has no car, in line with BoxPrepared, which
    // waits for the upgrade to end.
    return Where([](const BoxContainerActor& bay) { return bay.Level() > 0 && bay.IsEmpty() && !bay.IsInUpgrade(); });
}

std::vector<IBoxContainer*> BoxSystem::FindEmptyBoxes() const {
    const auto bays = FindEmptyBays();
    // Built from the range because each pointer has to be converted to its IBoxContainer base; the
    // vector types themselves do not convert.
    return {bays.begin(), bays.end()};
}

BoxContainerActor* BoxSystem::FindEmptyBox() const {
    const auto bays = FindEmptyBays();
    return bays.empty() ? nullptr : bays.front();
}

std::vector<BoxContainerActor*> BoxSystem::FindLockedBoxes() const {
    return Where([](const BoxContainerActor& bay) { return bay.Level() <= 0; });
}

std::vector<BoxContainerActor*> BoxSystem::FindUnlockedBoxes() const {
    return Where([](const BoxContainerActor& bay) { return bay.Level() > 0; });
}

BoxContainerActor* BoxSystem::FindAnyLockedShownBox() const {
    return ArrayExtensions::Random(
        Where([](const BoxContainerActor& bay) { return bay.Level() <= 0 && bay.IsMarkerShown(); }));
}

BoxContainerActor* BoxSystem::FindAnyUnlockedShownBox() const {
    return ArrayExtensions::Random(
        Where([](const BoxContainerActor& bay) { return bay.Level() > 0 && bay.IsMarkerShown(); }));
}

}  // namespace Geartide
