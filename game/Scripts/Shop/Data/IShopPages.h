#pragma once

#include <cstdint>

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
};

}  // namespace Geartide::Shop
