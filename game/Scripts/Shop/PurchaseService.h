#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Event.h"
#include "PurchaseStore/PurchaseStore.h"
#include "Scripts/Services/Service.h"
#include "Scripts/Shop/Data/IPurchaseBadges.h"
#include "Scripts/Shop/Data/IPurchaseCompletion.h"
#include "Scripts/Shop/Data/Product.h"
#include "Scripts/Shop/Data/PurchaseReason.h"
#include "Scripts/Shop/PurchaseConfig.h"

namespace Geartide::Shop {

class PurchaseDataManager;

// Sells the purchase config's products through the platform's store and grants them on success.
// Starts after the configs and the data service. A purchase runs: PurchaseStarted, the id saved
// as pending, the store's answer, the id removed unless the store holds it (Deferred), and on
// success PurchaseCompleted (the history records it) before the product's grant. A purchase the
// store delivers later is granted when its id is pending.
//
// While a tutorial holds saves back, a purchase still writes the pending list at once and, once
// granted, the wallet, the shop flags and the history: what the player paid for must survive a quit.
class PurchaseService : public Tools::Service, public IPurchaseCompletion, public IPurchaseBadges {
public:
    static constexpr const char* PricePlaceholder = ". . .";

    Engine::Event<> Initialized;
    Engine::Event<Product&, const PurchaseReason&> PurchaseStarted;
    Engine::Event<Product&, const PurchaseResult&, const PurchaseReason&> PurchaseCompleted;
    Engine::Event<Product&> DeferredPurchaseCompleted;

    Engine::Task<void> OnRegistered(Brannock::Progresses& progresses) override;

    // Once the store reports itself initialised.
    bool IsInitialized() const;
    // The store's localized price, or ". . ." before its initialisation and for a product it
    // does not know.
    std::string GetPrice(const std::string& id) const;
    Product* GetProduct(const std::string& id) const;
    std::vector<Product*> GetAllProducts() const;
    // Nothing before the start step.
    PurchaseConfig* Config() const { return _config.get(); }

    // Buys, grants on success and answers the store's result. The product must be this service's.
    Engine::Task<PurchaseResult> Purchase(Product& product, PurchaseReason reason);

    // A reason for a purchase from where the player is now: the class names of the top page,
    // popup and message box, those that are open, joined with "/".
    static PurchaseReason MakeReason(bool isUserCaused = false);

    // IPurchaseCompletion
    Engine::Event<Product&, const PurchaseResult&, const PurchaseReason&>& Completed() override {
        return PurchaseCompleted;
    }
    // IPurchaseBadges: which of the no-ads and the premium pack the in-game page offers.
    Engine::Task<PurchaseBadges> LoadBadges() override;

private:
    void OnDeferredPurchase(const Sdk::PurchaseStore::StoreProduct& storeProduct);
    // While saves are held back: writes the records of a purchase now.
    void WriteThroughHold(bool granted);

    std::shared_ptr<PurchaseConfig> _config;
    Sdk::PurchaseStore* _store = nullptr;
    std::unordered_map<std::string, Product*> _products;
    PurchaseDataManager* _purchaseData = nullptr;
    Engine::ScopedSubscription _storeInitialized;
};

}  // namespace Geartide::Shop
