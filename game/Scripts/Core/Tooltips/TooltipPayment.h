#pragma once

#include "Scripts/Currency/GameResource.h"
#include "Scripts/Triggers/FeatureNames.h"

namespace Geartide::Data {
class PlayerDataManager;
}

namespace Geartide::Core::Tooltips {

// A gem button's press: pays the price from the wallet at the marker, shown on the top bar and
// reported; when the wallet is short, opens the shop at its gems once the shop and its gems
// category are ready, and otherwise does nothing.
class TooltipPayment {
public:
    TooltipPayment() = delete;

    static constexpr const char* StoreFeature = Triggers::FeatureNames::Store;
    static constexpr const char* ShopGemsFeature = Triggers::FeatureNames::ShopGemsCategory;

    // Whether the price was paid. Without a wallet nothing is paid.
    static bool TryPay(Geartide::Data::PlayerDataManager* wallet, const GameResource& price);
    // The data service's wallet; none before it has started.
    static Geartide::Data::PlayerDataManager* Wallet();
    // Whether the feature gate, when there is one, has the feature ready.
    static bool IsFeatureReady(const char* featureName);
};

}  // namespace Geartide::Core::Tooltips
