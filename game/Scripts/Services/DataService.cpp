#include "Scripts/Services/DataService.h"

#include <stdexcept>

#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Services/Services.h"

namespace Geartide {

Engine::Task<void> DataService::OnRegistered(Brannock::Progresses&) {
    // The core managers are made in this order: Player, Skins, Core, Tutorial, Analytics,
    // Abilities, Shop, Purchase, Settings, VehicleDataManager.
    _player = std::make_unique<Data::PlayerDataManager>(Tools::Services::Get<ConfigsService>());
    _skins = std::make_unique<SkinDataManager>();
    _core = std::make_unique<Data::CoreDataManager>();
    _tutorial = std::make_unique<Tutorials::TutorialDataManager>();
    _analytics = std::make_unique<Analytics::AnalyticsDataManager>();
    _shop = std::make_unique<Shop::ShopDataManager>();
    // Every service is registered before any starts, so the purchase service is found here.
    _purchase = std::make_unique<Shop::PurchaseDataManager>(Tools::Services::FindService<Shop::IPurchaseCompletion>());
    _settings = std::make_unique<Data::SettingsDataManager>();
    return Engine::Task<void>::CompletedTask();
}

Engine::Event<>& DataService::NoAdsPurchased() {
    if (!_shop) throw std::logic_error("The shop flags' events are read before the data service started.");
    return _shop->NoAdsPurchased;
}

Engine::Event<>& DataService::PremiumPurchased() {
    if (!_shop) throw std::logic_error("The shop flags' events are read before the data service started.");
    return _shop->PremiumPurchased;
}

}  // namespace Geartide
