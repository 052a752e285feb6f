#pragma once

#include <optional>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Time/DateTime.h"
#include "Scripts/Currency/Currency.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Shop/PurchaseConfig.h"
#include "Scripts/Shop/SpecialOffersDataManager.h"

namespace Geartide::Shop {

// The special offers as the shop's screens use them: the takes left per currency, a take, and the
// countdown to the next refill. Without one the shop offers none.
class ISpecialOffers {
public:
    virtual ~ISpecialOffers() = default;

    // Raised after each refill of the takes.
    virtual Engine::Event<>& AttemptRefreshed() = 0;
    virtual Engine::TimeSpan CurrentRefreshTimeLeft() const = 0;
    virtual void RecalculateOffersData(const std::vector<SpecialOfferConfig>& offersConfigs) = 0;
    virtual std::optional<OfferModel> GetOfferModel(Geartide::Currency currency) = 0;
    // Uses one take, free first; false when none is left.
    virtual bool SubscribeAttempt(Geartide::Currency currency) = 0;

    // The registered one; null without one.
    static ISpecialOffers* Find() { return Tools::Services::FindService<ISpecialOffers>(); }
};

}  // namespace Geartide::Shop
