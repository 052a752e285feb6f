/*
 * Sets the permanent purchase flags, announces no-ads and premium to subscribers, and saves.
 */
#include "Scripts/Shop/Data/ShopDataManager.h"

namespace Geartide::Shop {

void ShopDataManager::OnNoAdsPurchased() {
    Data().IsNoAdsPurchased = true;
    // Raised after the flag is set, so a handler that reads it back sees true.
    NoAdsPurchased.Raise();
    Save();
}

void ShopDataManager::OnPremiumPurchased() {
    Data().IsPremiumPurchased = true;
    PremiumPurchased.Raise();
    Data().IsNoAdsPurchased = true;
    NoAdsPurchased.Raise();
    // One save at the end covers both flags.
    Save();
}

void ShopDataManager::OnOfflineIncomePurchased() {
    Data().IsOfflineIncomePurchased = true;
    Save();
}

}  // namespace Geartide::Shop
