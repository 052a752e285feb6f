#pragma once

#include "Scripts/Data/Codec/Members.h"

namespace Geartide::Shop {

// The shop's permanent purchases: each flag turns true once and stays.
struct ShopData {
    bool IsNoAdsPurchased = false;
    bool IsPremiumPurchased = false;
    bool IsOfflineIncomePurchased = false;

    static constexpr auto SaveMembers() {
        using namespace Data::Codec;
        return Members<ShopData>(Member(1, &ShopData::IsNoAdsPurchased), Member(2, &ShopData::IsPremiumPurchased),
                                 Member(3, &ShopData::IsOfflineIncomePurchased));
    }
};

}  // namespace Geartide::Shop
