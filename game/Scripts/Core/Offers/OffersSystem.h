#pragma once

#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Core/Offers/OffersViewContainer.h"
#include "World/BaseSystem.h"

namespace Geartide::Core::Offers {

class IVisitorsTimer;
class VehiclesSystem;

// Runs the timed in-world offers' time (the visitors' cycle, then the vehicle ride) only while the
// player looks at the station: the in-game page on top and no popup or message box open. Decided
// at each window event; until the first, no offer time runs. Also holds the in-game page's badge
// container, the first that joins the world.
class OffersSystem : public Brannock::BaseSystem<OffersViewContainer> {
public:
    OffersSystem();
    ~OffersSystem() override;

    // The in-game page (the only main page) is not on top, or a popup or a message box is open.
    static bool NeedPause();

    bool IsActive() const { return _isActive; }
    // Null until the in-game page's container joined the world.
    OffersViewContainer* Container() const { return _container.Get(); }

    using BaseSystem::OnActorAdded;
    using BaseSystem::OnActorRemoved;
    void OnActorAdded(OffersViewContainer* container) override;
    void OnActorRemoved(OffersViewContainer* container) override;
    // Takes the visitors and vehicles systems, which are added before it; either may be missing.
    void Setup(Brannock::World& world) override;
    void ManualUpdate(float deltaTime) override;
    void Dispose() override;

private:
    void Evaluate() { _isActive = !NeedPause(); }

    Engine::Ref<OffersViewContainer> _container;
    IVisitorsTimer* _visitorsSystem = nullptr;
    VehiclesSystem* _vehiclesSystem = nullptr;
    bool _isActive = false;
    std::vector<Engine::ScopedSubscription> _subscriptions;
};

}  // namespace Geartide::Core::Offers
