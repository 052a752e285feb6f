/*
 * Takes a price from the player's wallet or, failing that, sends the player to the gems in the
 * shop.
 */
#include "Scripts/Core/Tooltips/TooltipPayment.h"

#include "Scripts/Data/PlayerDataManager.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Shop/Data/IShopPages.h"
#include "Scripts/Triggers/IFeatureUnlocks.h"

namespace Geartide::Core::Tooltips {

bool TooltipPayment::TryPay(Geartide::Data::PlayerDataManager* wallet, const GameResource& price) {
    // A missing wallet falls through to the shop just like a refused spend.
    if (wallet && wallet->TrySpend(price, Analytics::GamePlacement::Marker, CurrencyBarUpdateType::Apply, true))
        return true;
    if (IsFeatureReady(StoreFeature) && IsFeatureReady(ShopGemsFeature)) {
        if (auto* shop = Tools::Services::FindService<Shop::IShopPages>()) shop->OpenShop(Shop::ShopCategoryType::Gems);
    }
    // Opening the shop still counts as unpaid, so the button raises no Purchased and the player
    // has to press again.
    return false;
}

Geartide::Data::PlayerDataManager* TooltipPayment::Wallet() {
    auto* data = Tools::Services::Get<DataService>();
    return data ? data->Player() : nullptr;
}

bool TooltipPayment::IsFeatureReady(const char* featureName) {
    return Triggers::IFeatureUnlocks::IsReady(featureName);
}

}  // namespace Geartide::Core::Tooltips
