#pragma once

#include "Engine/Core/Event.h"
#include "Scripts/Data/DataManagers/BaseDataManager.h"
#include "Scripts/Shop/Data/ShopData.h"

namespace Geartide::Shop {

// The no-ads, premium and offline-income flags the products' grants set. Each grant saves once.
class ShopDataManager : public Data::DataManagers::BaseDataManager<ShopDataManager, ShopData> {
public:
    Engine::Event<> NoAdsPurchased;
    Engine::Event<> PremiumPurchased;

    bool IsNoAdsPurchased() { return Data().IsNoAdsPurchased; }
    bool IsPremiumPurchased() { return Data().IsPremiumPurchased; }
    bool IsOfflineIncomePurchased() { return Data().IsOfflineIncomePurchased; }

    // Sets the flag, raises NoAdsPurchased, saves.
    void OnNoAdsPurchased();
    // Premium brings no-ads with it: both flags, PremiumPurchased then NoAdsPurchased, one save.
    void OnPremiumPurchased();
    // Sets the flag and saves; raises nothing.
    void OnOfflineIncomePurchased();
};

}  // namespace Geartide::Shop
