#pragma once

#include <cstdint>

#include "Scripts/Currency/Currency.h"

namespace Geartide::Shop {

// The shop's categories, as the shop page opens at them.
enum class ShopCategoryType : int32_t {
    None = 0,
    Premium = 1,
    NoAds = 2,
    Bucks = 3,
    Gems = 4,
    SpecialOffers = 5,
    OfflineIncome = 6,
};

// Opens the shop page, as the screens answer it. Without one nothing opens.
class IShopPages {
public:
    virtual ~IShopPages() = default;
    virtual void OpenShop(ShopCategoryType category) = 0;
    // Opens the shop where the given currency is sold, for a buy the wallet fell short of. Until the
    // shop page tells categories by currency, it opens at the first one.
    virtual void OpenShopForCurrency(Geartide::Currency currency) {
        (void)currency;
        OpenShop(ShopCategoryType::None);
    }
};

}  // namespace Geartide::Shop
