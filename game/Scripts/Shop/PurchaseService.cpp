/*
 * Connects the configured products to the platform's store, takes payment through it and applies
 * what was bought. Two paths end in a grant: Purchase, which waits for the store's answer, and
 * OnDeferredPurchase, which the store calls for a later delivery. They share the saved pending
 * list, where Purchase enters the id and either path takes it out. OnRegistered must have run
 * first, as it fills the product map, the data pointer and the store that the others use.
 */
#include "Scripts/Shop/PurchaseService.h"

#include "Engine/Core/Debug.h"
#include "Engine/Core/TypeRegistry.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Data/DataManagers/DataManagerBase.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Shop/Data/PurchaseDataManager.h"
#include "Scripts/Shop/PremiumProduct.h"
#include "Scripts/UI/UIFlow/MessageManager.h"
#include "Scripts/UI/UIFlow/PageManager.h"
#include "Scripts/UI/UIFlow/PopupManager.h"
#include "Scripts/Version.h"

namespace Geartide::Shop {

namespace {

using Store = Sdk::PurchaseStore;

ConfigsService& Configs() {
    auto* configs = Tools::Services::Get<ConfigsService>();
    if (!configs) throw std::logic_error("The purchase service needs the configs service.");
    return *configs;
}

// The separator is added only after earlier text, so a kind with nothing open leaves no stray "/":
// a page ShopPage, no popup and a message InfoMessage give "ShopPage/InfoMessage".
template <class TManager>
void AppendTop(std::string& source) {
    auto top = TManager::Instance().TopView();
    if (!top) return;
    if (!source.empty()) source += "/";
    source += Engine::TypeRegistry::NameOf(top->ViewType());
}

}  // namespace

Engine::Task<void> PurchaseService::OnRegistered(Brannock::Progresses&) {
    _products.clear();
    _config = co_await Configs().GetAsync<PurchaseConfig>();
    auto* data = Tools::Services::Get<DataService>();
    if (!data || !data->Purchase()) throw std::logic_error("The purchase service starts after the data service.");
    _purchaseData = data->Purchase();
    std::vector<Store::ProductDefinition> definitions;
    for (Product* product : _config->Products()) {
        // The map holds the config's own pointers, not copies, so a product handed out by
        // GetProduct is the same object the config lists.
        _products[product->Id()] = product;
        // The cast carries the number over unchanged, so the product kinds and the store's
        // ProductType must keep matching values.
        definitions.push_back({product->Id(), static_cast<Store::ProductType>(product->Type())});
    }
    _store = &Store::Instance();
    _store->Connect(std::move(definitions), [this](const Store::StoreProduct& product) { OnDeferredPurchase(product); });
    // Subscribed before Initialize is called, so a store that reports readiness during that call
    // is still heard.
    _storeInitialized = _store->onInitialized.Subscribe([this] { Initialized.Raise(); });
    _store->SetVerboseLogging(!Version::IsMaster());
    _store->Initialize();
}

bool PurchaseService::IsInitialized() const { return _store && _store->IsInitialized(); }

std::string PurchaseService::GetPrice(const std::string& id) const {
    if (!IsInitialized()) return PricePlaceholder;
    auto metadata = _store->GetMetadata(id);
    return metadata ? metadata->localizedPriceString : PricePlaceholder;
}

Product* PurchaseService::GetProduct(const std::string& id) const {
    auto it = _products.find(id);
    return it == _products.end() ? nullptr : it->second;
}

// The order is that of a hash map and may differ from the config's; a caller that needs a fixed
// order must sort.
std::vector<Product*> PurchaseService::GetAllProducts() const {
    std::vector<Product*> products;
    for (const auto& entry : _products) products.push_back(entry.second);
    return products;
}

Engine::Task<PurchaseResult> PurchaseService::Purchase(Product& product, PurchaseReason reason) {
    if (!_store || !_purchaseData) throw std::logic_error("A purchase before the purchase service started.");
    PurchaseStarted.Raise(product, reason);
    const std::string id = product.Id();
    // Entered before the store is asked, because OnDeferredPurchase grants only ids it finds in
    // this list.
    _purchaseData->AddDeferredProduct(id);
    WriteThroughHold(false);
    PurchaseResult result = co_await _store->Buy(id);
    // A failed purchase leaves the list as well as a successful one; only a deferred one keeps its
    // entry for the later delivery.
    if (result.result != Store::ResultCode::Deferred) _purchaseData->RemoveDeferredProduct(id);
    if (result.result == Store::ResultCode::Success) {
        PurchaseCompleted.Raise(product, result, reason);
        product.ApplyPurchase();
    }
    // Called after the grant, so that the written data includes it. After a failure it still
    // writes the pending list, now without the id.
    WriteThroughHold(result.result == Store::ResultCode::Success);
    if (!Version::IsMaster()) Engine::Debug::Log(std::string("[PurchaseManager] Purchase result: ") + Store::ToString(result.result));
    co_return result;
}

void PurchaseService::OnDeferredPurchase(const Store::StoreProduct& storeProduct) {
    // Also stops a repeated delivery: the first one removes the id, so a second with the same id
    // ends here.
    if (!_purchaseData->HasDefferedProduct(storeProduct.id)) return;
    Product* product = GetProduct(storeProduct.id);
    if (!product) {
        Engine::Debug::LogError("[DeferredPurchaseHandler] missing deferred product " + storeProduct.id);
        // Returns before the removal below, so the id stays pending.
        return;
    }
    product->ApplyPurchase();
    // No popup completes a purchase delivered later: the pack's vehicles come with its grant here.
    if (auto* premium = dynamic_cast<PremiumProduct*>(product)) premium->UnlockVehicles();
    PurchaseCompleted.Raise(*product, _store->SuccessResult(storeProduct), PurchaseReason{"Deferred", false});
    DeferredPurchaseCompleted.Raise(*product);
    // Removed after the grant but before the write, so the stored list no longer holds the id.
    _purchaseData->RemoveDeferredProduct(storeProduct.id);
    WriteThroughHold(true);
}

// Does nothing unless saves are held back. With granted set it must follow the grant, since it
// writes the managers as they are at that moment.
void PurchaseService::WriteThroughHold(bool granted) {
    if (!Data::DataManagers::DataManagerBase::RestrictSave()) return;
    // The managers stay queued and are written again when the hold ends.
    _purchaseData->WriteDataStorage();
    if (!granted) return;
    auto* data = Tools::Services::Get<DataService>();
    data->Player()->WriteDataStorage();
    data->Shop()->WriteDataStorage();
    // A premium pack's vehicles.
    if (data->Vehicles()) data->Vehicles()->WriteDataStorage();
}

Engine::Task<PurchaseBadges> PurchaseService::LoadBadges() {
    // The local pointer keeps the config alive across the wait. Before the start step the config
    // is fetched here, without setting _config, so badges can be asked for early.
    std::shared_ptr<PurchaseConfig> config = _config;
    if (!config) config = co_await Configs().GetAsync<PurchaseConfig>();
    co_return PurchaseBadges{config->GetNoAdsProduct().IsBadgeOnMainPage(), config->GetPremiumProduct().IsBadgeOnMainPage()};
}

PurchaseReason PurchaseService::MakeReason(bool isUserCaused) {
    PurchaseReason reason;
    AppendTop<PageManager>(reason.Source);
    AppendTop<PopupManager>(reason.Source);
    AppendTop<MessageManager>(reason.Source);
    reason.IsUserCaused = isUserCaused;
    return reason;
}

}  // namespace Geartide::Shop
