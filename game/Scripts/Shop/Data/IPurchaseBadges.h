#pragma once

#include "Engine/Async/Task.h"
#include "Scripts/Services/Services.h"

namespace Geartide::Shop {

// Which of the store's offers have a button of their own on the in-game page.
struct PurchaseBadges {
    bool noAds = false;
    bool premium = false;
};

// The purchase config as the in-game page reads it: whether the no-ads and the premium product
// show their badge on the main page, once the config is loaded. Without one no product does.
class IPurchaseBadges {
public:
    virtual ~IPurchaseBadges() = default;
    virtual Engine::Task<PurchaseBadges> LoadBadges() = 0;

    // The registered one; null without one.
    static IPurchaseBadges* Find() { return Tools::Services::FindService<IPurchaseBadges>(); }
};

}  // namespace Geartide::Shop
