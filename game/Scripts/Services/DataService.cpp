/*
 * Creates the player's data managers when the service is registered and offers static shortcuts
 * for crediting currency. Both Credit forms go through Wallet, which looks the service up on every
 * call and gives null when there is none. Before OnRegistered has made the managers, the shop
 * event accessors throw, while Unlock does nothing.
 */
#include "Scripts/Services/DataService.h"

#include <stdexcept>

#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Services/Services.h"

namespace Geartide {

Data::PlayerDataManager* DataService::Wallet() {
    auto* data = Tools::Services::FindService<DataService>();
    return data ? data->Player() : nullptr;
}

bool DataService::Credit(const ICurrency& resource, Analytics::GamePlacement placement,
                         CurrencyBarUpdateType barUpdateType) {
    Data::PlayerDataManager* wallet = Wallet();
    // Without a wallet nothing is credited or queued for later, so a caller that must not lose the
    // amount has to check the result.
    if (!wallet) return false;
    wallet->Receive(resource, placement, barUpdateType, true);
    return true;
}

bool DataService::Credit(int32_t amount, Geartide::Currency currency, Analytics::GamePlacement placement,
                         CurrencyBarUpdateType barUpdateType) {
    Data::PlayerDataManager* wallet = Wallet();
    if (!wallet) return false;
    wallet->Receive(amount, currency, placement, barUpdateType, true);
    return true;
}

Engine::Task<void> DataService::OnRegistered(Brannock::Progresses&) {
    // The core managers are made in this order: Player, Skins, Core, Tutorial, Analytics,
    // Abilities (not in the code base yet), Shop, Purchase, Settings, VehicleDataManager.
    _player = std::make_unique<Data::PlayerDataManager>(Tools::Services::Get<ConfigsService>());
    _skins = std::make_unique<SkinDataManager>();
    _core = std::make_unique<Data::CoreDataManager>();
    _tutorial = std::make_unique<Tutorials::TutorialDataManager>();
    _analytics = std::make_unique<Analytics::AnalyticsDataManager>();
    _abilities = std::make_unique<Skills::AbilitiesDataManager>();
    _shop = std::make_unique<Shop::ShopDataManager>();
    // Every service is registered before any starts, so the purchase service is found here.
    _purchase = std::make_unique<Shop::PurchaseDataManager>(Tools::Services::FindService<Shop::IPurchaseCompletion>());
    _settings = std::make_unique<Data::SettingsDataManager>();
    _vehicles = std::make_unique<Data::VehicleDataManager>(Tools::Services::FindService<ConfigsService>());
    // Nothing above is awaited, so all the managers exist by the time the call returns.
    return Engine::Task<void>::CompletedTask();
}

Engine::Event<>& DataService::NoAdsPurchased() {
    // The returned reference points into _shop and lasts no longer than that manager; without one
    // there is no event to hand out, hence the exception.
    if (!_shop) throw std::logic_error("The shop flags' events are read before the data service started.");
    return _shop->NoAdsPurchased;
}

Engine::Event<>& DataService::PremiumPurchased() {
    if (!_shop) throw std::logic_error("The shop flags' events are read before the data service started.");
    return _shop->PremiumPurchased;
}

void DataService::Unlock(VehicleType type) {
    // A call before the managers exist is dropped, not remembered, and the caller isn't told.
    if (_vehicles) _vehicles->Unlock(type);
}

}  // namespace Geartide
