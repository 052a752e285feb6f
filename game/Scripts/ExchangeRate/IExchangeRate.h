#pragma once

#include <span>

#include "Scripts/Currency/GameResource.h"

namespace Geartide::ExchangeRate {

// The gem prices of resources and when an advert may pay for them, as the exchange-rate service
// answers them. Without one there is no gem price to offer.
class IExchangeRate {
public:
    virtual ~IExchangeRate() = default;
    // A Gems resource: the sum of the gem prices of the resources.
    virtual GameResource ConvertToGems(std::span<const GameResource> resources) = 0;
    // Whether an advert may pay what remains of the initial resources.
    virtual bool IsAllowedPurchaseByAd(std::span<const GameResource> remaining,
                                       std::span<const GameResource> initial) = 0;
};

}  // namespace Geartide::ExchangeRate
