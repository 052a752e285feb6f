/*
 * Forwards each kind of offer to the registered popup service and waits for the player's answer.
 * The service is looked up on every call, so one registered later serves the next offer.
 */
#include "Scripts/Core/Offers/IOfferPopups.h"

#include "Engine/Core/Debug.h"
#include "Scripts/Services/Services.h"

namespace Geartide::Core::Offers {

// The parameter is held by reference across the wait: the caller must keep it alive until the task
// ends.
Engine::Task<bool> IOfferPopups::Bucks(const BucksOfferParam& param) {
    if (auto* popups = Tools::Services::FindService<IOfferPopups>()) co_return co_await popups->OpenBucks(param);
    Engine::Debug::Log("[Offers] The bucks offer has no popup: declined.");
    co_return false;
}

Engine::Task<bool> IOfferPopups::SpeedUp(const VehicleOfferParam& param) {
    if (auto* popups = Tools::Services::FindService<IOfferPopups>()) co_return co_await popups->OpenSpeedUp(param);
    Engine::Debug::Log("[Offers] The speed-up offer has no popup: declined.");
    co_return false;
}

Engine::Task<bool> IOfferPopups::VipClient(const VisitorOfferParam& param) {
    if (auto* popups = Tools::Services::FindService<IOfferPopups>()) co_return co_await popups->OpenVipClient(param);
    Engine::Debug::Log("[Offers] The VIP client offer has no popup: declined.");
    co_return false;
}

}  // namespace Geartide::Core::Offers
