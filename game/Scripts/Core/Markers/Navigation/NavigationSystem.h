#pragma once

#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Core/Markers/Purchasable/PurchasableMarkerActor.h"
#include "World/BaseSystem.h"

namespace Geartide {

class ChangeIconColor;
class MainCharacterSystem;

// The world system behind the in-game page's navigation button: a press flies the camera to the
// nearest purchasable pad that is shown, and the button's icon is tinted while any is shown. The
// navigation tutorial flies it over every shown pad.
class NavigationSystem : public Brannock::BaseSystem<PurchasableMarkerActor> {
public:
    // The main character system when set, else the world's.
    Geartide::MainCharacterSystem* MainCharacterSystem() const;
    void SetMainCharacterSystem(Geartide::MainCharacterSystem* system) { _mainCharacterSystem = system; }

    // The in-game page's navigation icon, handed over by the page when it binds to the core; until
    // then no tint changes. Tinted at once to the pads shown now.
    void SetNavigationIcon(ChangeIconColor* icon);

    void OnActorAdded(PurchasableMarkerActor* marker) override;
    void OnActorRemoved(PurchasableMarkerActor* marker) override;

    // Tints the icon, when there is one, to whether a pad is shown, with no delay.
    void TryChangeButtonColor();
    // The shown pads, in the order they joined.
    std::vector<PurchasableMarkerActor*> GetVisibleMarkers() const;
    // The button's press: nothing while its shot runs or with nothing shown; otherwise a shot of
    // the shown pad nearest to the player, drawn at random among those at exactly that distance.
    void TryShowMarkers();
    // One shot per shown pad, queued in their order, whether a press's shot runs or not; answers
    // their number.
    int ShowAllVisibleMarkers();

    bool IsCameraInProcess() const { return *_isCameraInProcess; }

private:
    void QueueShot(PurchasableMarkerActor& marker, bool flagged);

    Geartide::MainCharacterSystem* _mainCharacterSystem = nullptr;
    // Shared with the shot's end, which may come after the system is gone.
    std::shared_ptr<bool> _isCameraInProcess = std::make_shared<bool>(false);
    Engine::Ref<ChangeIconColor> _icon;
    std::vector<std::pair<PurchasableMarkerActor*, std::vector<Engine::ScopedSubscription>>> _subscriptions;
};

}  // namespace Geartide
