/*
 * Builds a small but complete shop for tests: a config with four products, a store that sells
 * them, and a run of the game that starts the services and buys through them. A test creates a
 * ShopRun on a temporary folder, queues the store's answer if it needs one other than success, and
 * calls Buy. Progress is kept in the folder, so a second ShopRun on it acts as the next launch.
 * The store is a single shared instance that each run configures again.
 */
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Testing/TestHost.h"
#include "PurchaseStore/PurchaseStore.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/ServiceTypes.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Shop/PurchaseService.h"
#include "Scripts/Shop/ShopTypes.h"
#include "support/ConfigsTestSupport.h"
#include "support/TempFolder.h"
#include "support/TypeRegistration.h"

namespace ShopTests {

using Store = Sdk::PurchaseStore;

inline void RegisterShopTestTypes() {
    Geartide::Tools::RegisterServiceTypes();
    Geartide::Shop::RegisterShopTypes();
}

constexpr const char* kPurchaseConfig = "5b000000000000000000000000000001";
constexpr const char* kGems = "test.gems_80";
constexpr const char* kNoAds = "test.no_ads";
constexpr const char* kPremium = "test.premium";
constexpr const char* kOffline = "test.offline_income";

// A gem pack of 80 gems, no-ads with 100 gems (no badge), premium with 500 gems and 5000 bucks
// (a badge), the offline-income upgrade.
inline nlohmann::json PurchaseJson() {
    // The keys common to all four products. What a kind grants is added to the returned object
    // afterwards.
    auto product = [](const char* id, int type, double price, const char* kind) {
        return nlohmann::json{{"_id", id}, {"_type", type}, {"_referencePrice", price}, {"_inAppType", kind}};
    };
    nlohmann::json gems = product(kGems, 0, 0.99, "purchase_currency");
    gems["_spriteName"] = "GemsPack1";
    // A gem pack holds a single _resource object, whereas no-ads and premium hold a _resources
    // list.
    gems["_resource"] = {{"_currency", "Gems"}, {"_amount", 80}};
    nlohmann::json noAds = product(kNoAds, 1, 2.99, "no_ads");
    noAds["_resources"] = {{{"_currency", "Gems"}, {"_amount", 100}}};
    noAds["_isBadgeOnMainPage"] = false;
    nlohmann::json premium = product(kPremium, 1, 9.99, "premium");
    premium["_resources"] = {{{"_currency", "Gems"}, {"_amount", 500}}, {{"_currency", "Bucks"}, {"_amount", 5000}}};
    // The vehicle that the delayed premium purchase is expected to unlock.
    premium["_content"] = {{{"_type", "Vehicle"}, {"_name", "Scooter"}}};
    premium["_isBadgeOnMainPage"] = true;
    return {{"_premiumProducts", {premium}},
            {"_noAdsProducts", {noAds}},
            {"_gemsProducts", {gems}},
            {"_offlineIncomeProduct", {product(kOffline, 1, 1.99, "offline_income")}}};
}

// The store sells every product of the config; its delays are short.
inline Store::Settings StoreSettings() {
    Store::Settings settings;
    settings.initializationDelay = 0.1f;
    settings.purchaseDelay = 0.2f;
    // kOffline has to stay last: the price test removes it with pop_back.
    settings.products = {{kGems, "$0.99", 0.99}, {kNoAds, "$2.99", 2.99}, {kPremium, "$9.99", 9.99}, {kOffline, "$1.99", 1.99}};
    return settings;
}

// One run of the game on a data folder: the configs, the data and the purchase service started
// in the shipped order, the store initialised unless asked not to wait for it.
struct ShopRun {
    explicit ShopRun(const TestSupport::TempFolder& folder, Store::Settings settings = StoreSettings(),
                     bool waitForStore = true)
        : host(folder.DataOptions()) {
        // Types are registered before the config is served, and the store is configured before the
        // purchase service starts, so its start meets this run's products and delays.
        TestSupport::RegisterTypes(&RegisterShopTestTypes);
        host.BootEmpty();
        Store::Configure(std::move(settings));
        configs.Serve(kPurchaseConfig, "Geartide.Shop.PurchaseConfig", PurchaseJson(), false);
        configs.Register();
        // Both services are registered before either is started, so a lookup made during a start
        // can find them. The data then starts before the purchases, which lets the history's
        // handler subscribe first.
        Geartide::Tools::Services::RegisterService(data);
        Geartide::Tools::Services::RegisterService(purchases);
        Start(configs);
        Start(data);
        Start(purchases);
        if (waitForStore) host.RunUntil([&] { return purchases.IsInitialized(); }, 100);
    }

    void Start(Geartide::Tools::Service& service) {
        Brannock::Progresses progresses;
        auto task = service.OnRegistered(progresses);
        host.RunUntil([&] { return task.IsCompleted(); }, 10);
        task.Result();
    }

    // Buys and runs until the store answered.
    Geartide::Shop::PurchaseResult Buy(const std::string& id) {
        // The product is dereferenced unchecked, so the id must be one of the config's. A deferred
        // purchase returns from here as well, with its grant still to come.
        auto task = purchases.Purchase(*purchases.GetProduct(id), Geartide::Shop::PurchaseReason{"Test", true});
        host.RunUntil([&] { return task.IsCompleted(); }, 100);
        return task.Result();
    }

    int Gems() { return data.Player()->Gems(); }

    // Members are destroyed from the bottom up: the purchases go before the data they use, and the
    // host goes last.
    Engine::TestHost host;
    TestSupport::ScriptedConfigsService configs;
    Geartide::DataService data;
    Geartide::Shop::PurchaseService purchases;
};

}  // namespace ShopTests
