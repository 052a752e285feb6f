/*
 * Picks the tooltip kind by the number of prices, takes it from the slot and fills it from the
 * exchange rate. A null result means there is nothing to show.
 */
#include "Scripts/Core/Tooltips/PurchaseTooltipOffer.h"

#include "Scripts/Ads/Service/AdsService.h"
#include "Scripts/Core/Tooltips/PurchasableComplexTooltip.h"
#include "Scripts/Core/Tooltips/PurchasableTooltip.h"
#include "Scripts/Core/Tooltips/TooltipSlot.h"
#include "Scripts/ExchangeRate/IExchangeRate.h"
#include "Scripts/Pool/PoolKeys.h"
#include "Scripts/Services/Services.h"

namespace Geartide::Core::Tooltips {

BasePurchasableTooltip* PurchaseTooltipOffer::Take(TooltipSlot& slot, std::span<const GameResource> remaining,
                                                   std::span<const GameResource> prices) {
    auto* exchange = Tools::Services::FindService<ExchangeRate::IExchangeRate>();
    // Counts the original prices, not what is still due: a purchase with two prices, one already
    // paid, still gets the complex tooltip with one line.
    if (prices.size() == 1) {
        // Checked before taking, so the slot is left untouched.
        if (!exchange) return nullptr;
        auto* tooltip = slot.Take<PurchasableTooltip>(PoolKeys::PurchasableTooltip);
        if (tooltip) tooltip->SetPrice(exchange->ConvertToGems(remaining));
        return tooltip;
    }
    auto* tooltip = slot.Take<PurchasableComplexTooltip>(PoolKeys::PurchasableComplexTooltip);
    if (!tooltip) return nullptr;
    tooltip->SetResources(remaining);
    // Zero gems is below the minimum of 1 in SetPrice, so no gem button appears.
    const GameResource gems = exchange ? exchange->ConvertToGems(remaining) : GameResource(0, Currency::Gems);
    // The order matters: the exchange is tested before it is used.
    const bool isAds = exchange && Tools::Services::Get<Ads::AdsService>() &&
                       exchange->IsAllowedPurchaseByAd(remaining, prices);
    tooltip->SetPrice(gems, isAds);
    return tooltip;
}

}  // namespace Geartide::Core::Tooltips
