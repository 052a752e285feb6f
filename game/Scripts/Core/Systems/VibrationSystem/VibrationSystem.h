#pragma once

#include <functional>
#include <vector>

#include "Engine/Core/Event.h"
#include "Scripts/Core/Systems/VibrationSystem/VibrationActor.h"
#include "World/BaseSystem.h"

namespace Geartide::Core::Systems {

// Turns gameplay moments into light or medium haptics through the vibration gate, and pulses the
// repeating haptic actors on world time (so they stop while the world is paused).
//
// Each moment has its handler below, holding the condition under which it vibrates; the class-wide
// event of the moment's source subscribes it in Setup (for the life of the core) once that source
// is in the game. Until then a moment gives nothing.
class VibrationSystem : public Brannock::BaseSystem<VibrationActor> {
public:
    // A moment whose source lies above the core (the station's desks and cash piles): subscribes
    // one of the system's handlers to the source's class-wide event. Added once, when the source's
    // library registers its types; every later Setup takes it up.
    using MomentSource = std::function<Engine::Subscription(VibrationSystem&)>;
    static void AddMomentSource(MomentSource source);

    // Listens to the moments whose sources are in the game: the collector system's start of a
    // collection (when the world already has that system) and every bin's drop.
    void Setup(Brannock::World& world) override;
    void ManualUpdate(float deltaTime) override;

    // A client registered at a reception desk; only the player registers at a desk without an
    // administrator.
    void OnClientRegistered(bool registeredByPlayer);
    // The collector system started pulling cash in.
    void OnCollectionStarted();
    // A car's every breakage is fixed: felt when it waited for a delivered part or the player fixed
    // any of its breakages.
    void OnCarJobFinished(bool hasPartDelivery, bool anyFixedByPlayer);
    void OnPartBrought();
    // An empty vending machine was refilled from a carrier.
    void OnInteractableRefilled(bool carrierIsPlayer);
    void OnObjectDroppedInTrash();
    void OnObjectGrabbedByPlayer();
    void OnAssistantUpgraded();
    // A cash pile sent its cash to the player.
    void OnCashSent();

private:
    std::vector<Engine::ScopedSubscription> _moments;
};

}  // namespace Geartide::Core::Systems
