/*
 * Shows the bins' markers while some carrier holds an item. A state change of one carrier checks
 * them all and updates every bin, and the shared flag keeps the answer for bins that join later.
 */
#include "Scripts/Core/Systems/TrashBinsSystem/TrashBinsSystem.h"

namespace Geartide::Core::Systems {

void TrashBinsSystem::OnActorAdded(TrashBinActor* bin) {
    if (_isCarrying) {
        bin->ShowMarker(false);
    } else {
        bin->HideMarker(false);
    }
}

void TrashBinsSystem::OnActorAdded(CharacterCarryController* carrier) {
    _stateChanged[carrier] = carrier->StateChanged.Subscribe([this](bool) { OnStateChanged(); });
}

void TrashBinsSystem::OnActorRemoved(CharacterCarryController* carrier) { _stateChanged.erase(carrier); }

void TrashBinsSystem::OnStateChanged() {
    // Starts from false and looks at all carriers, so one emptying its hands does not hide the
    // markers while another still carries.
    _isCarrying = false;
    for (CharacterCarryController* carrier : Actors2) {
        if (carrier->CarriedItemsCount() > 0) _isCarrying = true;
    }
    for (TrashBinActor* bin : Actors1) {
        if (_isCarrying) {
            bin->ShowMarker(true);
        } else {
            bin->HideMarker(true);
        }
    }
}

void TrashBinsSystem::Dispose() {
    _stateChanged.clear();
    BaseSystem::Dispose();
}

}  // namespace Geartide::Core::Systems
