#pragma once

#include <span>

#include "Scripts/Currency/GameResource.h"

namespace Geartide::Core::Tooltips {

class BasePurchasableTooltip;
class TooltipSlot;

// What a purchase pad offers once the player cannot pay more: with one price, a gem button for the
// gem price of the rest; with several, a line per resource still due, a gem button for all of them
// and, when an advert may pay instead, an advert button.
class PurchaseTooltipOffer {
public:
    PurchaseTooltipOffer() = delete;

    // Takes the tooltip into the slot and fills it; the pad subscribes to its Purchased and shows
    // it. The gem price and the advert rule come from the exchange rate: without one there is no
    // gem button, and a single price has nothing to offer (none is taken). The advert button also
    // needs rewarded adverts.
    static BasePurchasableTooltip* Take(TooltipSlot& slot, std::span<const GameResource> remaining,
                                        std::span<const GameResource> prices);
};

}  // namespace Geartide::Core::Tooltips
