/*
 * Ties a ride to a badge that comes up asynchronously. OnInit starts ShowBadge and returns without
 * waiting; _isActive turns true only when the badge is up, and VehiclesSystem counts no time
 * before that. Dispose may come in between, so ShowBadge tests the ride's state again after its
 * wait.
 */
#include "Scripts/Core/Offers/Vehicles/VehicleController.h"

#include "Scripts/Core/Offers/OfferBadgeView.h"
#include "Scripts/Core/Offers/OffersSystem.h"
#include "Scripts/Core/Offers/OffersViewContainer.h"
#include "World/IWorld.h"

namespace Geartide::Core::Offers {

VehicleController::VehicleController(const Configs::Vehicles::VehicleConfig& config)
    : VehicleController(config.Type(), static_cast<float>(config.Duration()), config.SpeedBonus()) {}

VehicleController::VehicleController(VehicleType type, float duration, float bonus)
    : _type(type), _duration(duration), _bonus(bonus) {}

VehicleController::~VehicleController() = default;

Engine::Task<void> VehicleController::OnInit(Brannock::IWorld& world) {
    // Not awaited: the vehicles system takes the ride at once, and counts its time once the badge
    // is up.
    ShowBadge(world).Forget();
    return Engine::Task<void>::CompletedTask();
}

Engine::Task<void> VehicleController::ShowBadge(Brannock::IWorld& world) {
    auto* offers = world.GetSystem<OffersSystem>();
    OffersViewContainer* container = offers ? offers->Container() : nullptr;
    if (!container) co_return;
    // Stored before the wait, so a Dispose during it can already ask the container to remove the
    // badge.
    _offersContainer = container;
    // This object may be freed during the wait, so the weak pointer in the coroutine's frame is
    // tested before any member is read.
    std::weak_ptr<const void> alive = _lifetime;
    Engine::Ref<OffersViewContainer> kept(container);
    OfferBadgeView* badge = co_await container->Add(Key, _duration);
    if (alive.expired()) {
        // Its owner let it go while the badge came up: the badge goes too.
        if (badge && kept) kept->Remove(Key);
        co_return;
    }
    if (!badge) co_return;
    if (_isDisposed) {
        if (kept) kept->Remove(Key);
        co_return;
    }
    _badge = badge;
    _isActive = true;
}

void VehicleController::UpdateTimer(float seconds) {
    if (auto* badge = _badge.Get()) badge->UpdateTimer(seconds);
}

void VehicleController::Dispose() {
    if (_isDisposed) return;
    // Set first, so a call that comes back during the steps below returns at once.
    _isDisposed = true;
    if (auto* container = _offersContainer.Get()) container->Remove(Key);
    _badge = Engine::Ref<OfferBadgeView>();
    _isActive = false;
    Actor::Dispose();
}

}  // namespace Geartide::Core::Offers
