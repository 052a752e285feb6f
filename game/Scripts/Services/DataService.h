#pragma once

#include <memory>

#include "Scripts/Analytics/Data/AnalyticsDataManager.h"
#include "Scripts/Data/CoreDataManager.h"
#include "Scripts/Data/PlayerDataManager.h"
#include "Scripts/Data/SettingsDataManager.h"
#include "Scripts/Data/VehicleDataManager.h"
#include "Scripts/Services/Service.h"
#include "Scripts/Shop/Data/IShopState.h"
#include "Scripts/Shop/Data/PurchaseDataManager.h"
#include "Scripts/Shop/Data/ShopDataManager.h"
#include "Scripts/Skills/AbilitiesDataManager.h"
#include "Scripts/Skins/Data/SkinDataManager.h"
#include "Scripts/Tutorials/Data/TutorialDataManager.h"
#include "Scripts/Vehicles/IVehicleUnlocks.h"

namespace Geartide {

// The services' way to the saved state: creates the core data managers at its start and owns them.
// Starts after the configs service, whose levels config the player's manager reads. The purchase
// history records the purchases of the registered purchase service. It answers the shop flags
// for the screens from its shop manager, and keeps the vehicles the screens grant.
class DataService : public Tools::Service, public Shop::IShopState, public Vehicles::IVehicleUnlocks {
public:
    Engine::Task<void> OnRegistered(Brannock::Progresses& progresses) override;

    // Nothing before the start step.
    Data::PlayerDataManager* Player() const { return _player.get(); }
    SkinDataManager* Skins() const { return _skins.get(); }
    Data::CoreDataManager* Core() const { return _core.get(); }
    Tutorials::TutorialDataManager* Tutorial() const { return _tutorial.get(); }
    Analytics::AnalyticsDataManager* Analytics() const { return _analytics.get(); }
    Skills::AbilitiesDataManager* Abilities() const { return _abilities.get(); }
    Shop::ShopDataManager* Shop() const { return _shop.get(); }
    Shop::PurchaseDataManager* Purchase() const { return _purchase.get(); }
    Data::SettingsDataManager* Settings() const { return _settings.get(); }
    Data::VehicleDataManager* Vehicles() const { return _vehicles.get(); }

    // The running player's wallet: the registered data service's player manager; nothing without
    // the service or before its start step.
    static Data::PlayerDataManager* Wallet();
    // Credits the wallet with a tracked transaction; false, crediting nothing, without a wallet.
    static bool Credit(const ICurrency& resource, Analytics::GamePlacement placement, CurrencyBarUpdateType barUpdateType);
    static bool Credit(int32_t amount, Geartide::Currency currency, Analytics::GamePlacement placement,
                       CurrencyBarUpdateType barUpdateType);

    // IShopState, from the shop manager; before the start step nothing is bought, and the events
    // are read only after it (a std::logic_error before).
    bool IsNoAdsPurchased() const override { return _shop && _shop->IsNoAdsPurchased(); }
    bool IsPremiumPurchased() const override { return _shop && _shop->IsPremiumPurchased(); }
    Engine::Event<>& NoAdsPurchased() override;
    Engine::Event<>& PremiumPurchased() override;

    // IVehicleUnlocks, into the vehicles manager; before the start step nothing is kept.
    void Unlock(VehicleType type) override;

private:
    std::unique_ptr<Data::PlayerDataManager> _player;
    std::unique_ptr<SkinDataManager> _skins;
    std::unique_ptr<Data::CoreDataManager> _core;
    std::unique_ptr<Tutorials::TutorialDataManager> _tutorial;
    std::unique_ptr<Analytics::AnalyticsDataManager> _analytics;
    std::unique_ptr<Skills::AbilitiesDataManager> _abilities;
    std::unique_ptr<Shop::ShopDataManager> _shop;
    std::unique_ptr<Shop::PurchaseDataManager> _purchase;
    std::unique_ptr<Data::SettingsDataManager> _settings;
    std::unique_ptr<Data::VehicleDataManager> _vehicles;
};

}  // namespace Geartide
