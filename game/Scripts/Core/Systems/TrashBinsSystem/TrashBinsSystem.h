/*
 * Declares a system over two kinds of actor, bins and carriers, that holds one carrying flag and a
 * state subscription for each carrier it tracks.
 */
#pragma once

#include <unordered_map>

#include "Engine/Core/Event.h"
#include "Scripts/Core/Carriable/TrashBinActor.h"
#include "Scripts/Core/Character/CharacterCarryController.h"
#include "World/BaseSystem.h"

namespace Geartide::Core::Systems {

// Shows the trash bins' floor markers while the player carries anything, and hides them otherwise.
class TrashBinsSystem : public Brannock::BaseSystem<TrashBinActor, CharacterCarryController> {
public:
    bool IsCarrying() const { return _isCarrying; }

    using BaseSystem::OnActorAdded;
    using BaseSystem::OnActorRemoved;
    // Bins have only this handler; their removal falls to the base overload, which the using lines
    // keep from being hidden by the overrides here.
    void OnActorAdded(TrashBinActor* bin) override;
    void OnActorAdded(CharacterCarryController* carrier) override;
    void OnActorRemoved(CharacterCarryController* carrier) override;
    void Dispose() override;

private:
    void OnStateChanged();

    bool _isCarrying = false;
    // Keyed by the carrier's address, so one carrier has at most one entry.
    std::unordered_map<const CharacterCarryController*, Engine::ScopedSubscription> _stateChanged;
};

}  // namespace Geartide::Core::Systems
