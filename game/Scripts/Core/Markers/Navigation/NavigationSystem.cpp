/*
 * Keeps the navigation icon's tint in step with the shown pads and queues camera shots to them.
 * Each joining pad's show and hide events rerun the visibility check. TryShowMarkers picks one pad
 * and ShowAllVisibleMarkers takes them all, and both end in QueueShot. A flag shared with the
 * pressed shot's dispose callback holds back further presses until that shot is disposed of.
 */
#include "Scripts/Core/Markers/Navigation/NavigationSystem.h"

#include <algorithm>
#include <limits>
#include <memory>

#include <glm/geometric.hpp>

#include "Scripts/Core/Character/MainCharacterSystem.h"
#include "Scripts/Core/Systems/CameraSystem/CameraWorkActorWithEffect.h"
#include "Scripts/Extensions/ArrayExtensions.h"
#include "Scripts/Generated/Effects.h"
#include "Scripts/UI/Elements/ChangeIconColor.h"
#include "World/World.h"

namespace Geartide {

using Core::Systems::CameraSystem::CameraWorkActor;

Geartide::MainCharacterSystem* NavigationSystem::MainCharacterSystem() const {
    if (_mainCharacterSystem) return _mainCharacterSystem;
    return World() ? World()->GetSystem<Geartide::MainCharacterSystem>() : nullptr;
}

void NavigationSystem::SetNavigationIcon(ChangeIconColor* icon) {
    _icon = icon;
    if (icon) icon->ChangeColor(!GetVisibleMarkers().empty());
}

void NavigationSystem::OnActorAdded(PurchasableMarkerActor* marker) {
    std::vector<Engine::ScopedSubscription> subscriptions;
    subscriptions.emplace_back(marker->Showed.Subscribe([this] { TryChangeButtonColor(); }));
    subscriptions.emplace_back(marker->Hided.Subscribe([this] { TryChangeButtonColor(); }));
    // The subscriptions are held here until OnActorRemoved erases the pad's entry.
    _subscriptions.emplace_back(marker, std::move(subscriptions));
}

void NavigationSystem::OnActorRemoved(PurchasableMarkerActor* marker) {
    std::erase_if(_subscriptions, [marker](const auto& entry) { return entry.first == marker; });
}

void NavigationSystem::TryChangeButtonColor() {
    if (ChangeIconColor* icon = _icon.Get()) icon->DoChangeColor(!GetVisibleMarkers().empty(), 0);
}

std::vector<PurchasableMarkerActor*> NavigationSystem::GetVisibleMarkers() const {
    std::vector<PurchasableMarkerActor*> shown;
    for (PurchasableMarkerActor* marker : Actors1)
        if (marker->IsShown()) shown.push_back(marker);
    return shown;
}

void NavigationSystem::TryShowMarkers() {
    if (*_isCameraInProcess) return;
    const std::vector<PurchasableMarkerActor*> shown = GetVisibleMarkers();
    if (shown.empty()) return;
    if (shown.size() == 1) {
        QueueShot(*shown.front(), true);
        return;
    }
    const auto* characters = MainCharacterSystem();
    const MainCharacterController* character = characters ? characters->GetAnyMainCharacter() : nullptr;
    // Without a character the distances are measured from the world origin, so a pad is still
    // chosen.
    const glm::vec3 from = character ? character->Transform()->Position() : glm::vec3(0);
    float nearest = std::numeric_limits<float>::infinity();
    std::vector<PurchasableMarkerActor*> nearestMarkers;
    for (PurchasableMarkerActor* marker : shown) {
        const float distance = glm::distance(from, marker->Transform()->Position());
        // A strictly nearer pad empties the list and then passes the equality test below, so it
        // becomes the first entry. Distances 5, 3, 3 leave the two pads at 3.
        if (distance < nearest) {
            nearest = distance;
            nearestMarkers.clear();
        }
        if (distance == nearest) nearestMarkers.push_back(marker);
    }
    QueueShot(*ArrayExtensions::Random(nearestMarkers), true);
}

int NavigationSystem::ShowAllVisibleMarkers() {
    const std::vector<PurchasableMarkerActor*> shown = GetVisibleMarkers();
    for (PurchasableMarkerActor* marker : shown) QueueShot(*marker, false);
    return static_cast<int>(shown.size());
}

void NavigationSystem::QueueShot(PurchasableMarkerActor& marker, bool flagged) {
    // Checked before the flag is set, because without a world there would be no shot to clear it.
    if (!World()) return;
    CameraWorkActor::Data data;
    data.Target = marker.Transform();
    // Unflagged shots neither set nor clear the flag, so the end of one cannot let a new press in
    // while a pressed shot is still pending.
    if (flagged) {
        *_isCameraInProcess = true;
        data.OnDispose = [flag = _isCameraInProcess] { *flag = false; };
    }
    CameraWorkActor::Queue(
        *World(), std::make_shared<CameraWorkActorWithEffect>(std::move(data), Effects::Other::CurrentMarkerVfx));
}

}  // namespace Geartide
