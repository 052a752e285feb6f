/*
 * Subscribes to gameplay events in Setup and answers each with a fixed haptic strength. Sources
 * known here are subscribed directly, while others come through a process-wide list of functions
 * that Setup calls with the system itself. Handlers keep no state, so the subscriptions in
 * _moments are all that ties the system to its sources.
 */
#include "Scripts/Core/Systems/VibrationSystem/VibrationSystem.h"

#include "Scripts/Core/Carriable/TrashBinActor.h"
#include "Scripts/Core/Character/CharacterCarryController.h"
#include "Scripts/Core/Systems/CollectorSystem/CollectorSystem.h"
#include "Scripts/Managers/VibrationManager.h"
#include "World/World.h"

namespace Geartide::Core::Systems {

using Brannock::HapticType;
using Managers::VibrationManager;

namespace {

// A function-local static is built on first use, so a source can be added during static
// initialization, whatever the order of the translation units.
std::vector<VibrationSystem::MomentSource>& MomentSources() {
    static std::vector<VibrationSystem::MomentSource> sources;
    return sources;
}

}  // namespace

// The list is shared by all instances and never emptied here; a source added after a system's
// Setup is not picked up by that system.
void VibrationSystem::AddMomentSource(MomentSource source) { MomentSources().push_back(std::move(source)); }

void VibrationSystem::Setup(Brannock::World& world) {
    BaseSystem::Setup(world);
    // A world without the collector system just gives no haptic for collections.
    if (auto* collector = world.GetSystem<CollectorSystem>())
        _moments.emplace_back(collector->CollectStarted.Subscribe([this] { OnCollectionStarted(); }));
    // This event and the next are reached through static functions, so they need no bin or carrier
    // to exist yet.
    _moments.emplace_back(TrashBinActor::ObjectDropped().Subscribe([this] { OnObjectDroppedInTrash(); }));
    _moments.emplace_back(CharacterCarryController::ObjectGrabbed().Subscribe([this] { OnObjectGrabbedByPlayer(); }));
    for (const MomentSource& source : MomentSources()) _moments.emplace_back(source(*this));
}

void VibrationSystem::ManualUpdate(float deltaTime) {
    BaseSystem::ManualUpdate(deltaTime);
    // Tick only counts and vibrates, so it does not change the list being walked.
    for (VibrationActor* actor : Actors1) actor->Tick(deltaTime);
}

void VibrationSystem::OnClientRegistered(bool registeredByPlayer) {
    if (registeredByPlayer) VibrationManager::Vibrate(HapticType::MediumImpact);
}

void VibrationSystem::OnCollectionStarted() { VibrationManager::Vibrate(HapticType::LightImpact); }

void VibrationSystem::OnCarJobFinished(bool hasPartDelivery, bool anyFixedByPlayer) {
    if (hasPartDelivery || anyFixedByPlayer) VibrationManager::Vibrate(HapticType::MediumImpact);
}

void VibrationSystem::OnPartBrought() { VibrationManager::Vibrate(HapticType::LightImpact); }

void VibrationSystem::OnInteractableRefilled(bool carrierIsPlayer) {
    if (carrierIsPlayer) VibrationManager::Vibrate(HapticType::LightImpact);
}

void VibrationSystem::OnObjectDroppedInTrash() { VibrationManager::Vibrate(HapticType::LightImpact); }

void VibrationSystem::OnObjectGrabbedByPlayer() { VibrationManager::Vibrate(HapticType::LightImpact); }

void VibrationSystem::OnAssistantUpgraded() { VibrationManager::Vibrate(HapticType::LightImpact); }

void VibrationSystem::OnCashSent() { VibrationManager::Vibrate(HapticType::MediumImpact); }

}  // namespace Geartide::Core::Systems
