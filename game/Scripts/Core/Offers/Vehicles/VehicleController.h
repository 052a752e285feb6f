#pragma once

#include <memory>
#include <string>

#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Configs/Vehicles/VehicleType.h"
#include "Scripts/Configs/Vehicles/VehiclesConfig.h"
#include "World/Actor.h"

namespace Geartide::Core::Offers {

class OfferBadgeView;
class OffersViewContainer;

// One running temporary-vehicle ride: its kind, length and speed bonus, and its badge on the
// in-game page. Its clock starts once the badge is shown. Whoever makes a ride owns it; the
// vehicles system disposes it when its time is up or another ride replaces it.
class VehicleController : public Brannock::Actor {
public:
    // The badge key: the vehicle offer's kind.
    static constexpr const char* Key = "VehicleOffer";

    explicit VehicleController(const Configs::Vehicles::VehicleConfig& config);
    VehicleController(VehicleType type, float duration, float bonus);
    ~VehicleController() override;

    VehicleType Type() const { return _type; }
    // Seconds.
    float Duration() const { return _duration; }
    // Per cent of speed.
    float Bonus() const { return _bonus; }
    // Its badge is shown; false again once disposed.
    bool IsActive() const { return _isActive; }

    // Given the seconds left.
    void UpdateTimer(float seconds);
    // Takes its badge away and leaves the world; a second call does nothing more.
    void Dispose() override;

protected:
    // The badge goes up on the in-game page's container, which the world's offers system knows.
    Engine::Task<void> OnInit(Brannock::IWorld& world) override;

private:
    Engine::Task<void> ShowBadge(Brannock::IWorld& world);

    VehicleType _type;
    float _duration;
    float _bonus;
    Engine::Ref<OffersViewContainer> _offersContainer;
    Engine::Ref<OfferBadgeView> _badge;
    bool _isActive = false;
    bool _isDisposed = false;
    // Expires with the ride: a badge still coming up then finds it gone.
    std::shared_ptr<const void> _lifetime = std::make_shared<int>(0);
};

}  // namespace Geartide::Core::Offers
