#pragma once

#include "Engine/Async/Task.h"
#include "Scripts/Core/Offers/OfferParams.h"

namespace Geartide::Core::Offers {

// The popups that ask the player to take an in-world offer, as the screens open them: true when it
// was taken (paid, watched or taken free). The screens' service implements it.
class IOfferPopups {
public:
    virtual ~IOfferPopups() = default;
    virtual Engine::Task<bool> OpenBucks(const BucksOfferParam& param) = 0;
    virtual Engine::Task<bool> OpenSpeedUp(const VehicleOfferParam& param) = 0;
    virtual Engine::Task<bool> OpenVipClient(const VisitorOfferParam& param) = 0;

    // The registered service's answer; until the screens bring the popups, each offer is declined
    // (and a line logged, so a playing tester sees why nothing opened).
    static Engine::Task<bool> Bucks(const BucksOfferParam& param);
    static Engine::Task<bool> SpeedUp(const VehicleOfferParam& param);
    static Engine::Task<bool> VipClient(const VisitorOfferParam& param);
};

}  // namespace Geartide::Core::Offers
