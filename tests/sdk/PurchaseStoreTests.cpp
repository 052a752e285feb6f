// The in-app purchase store's stand-in: buys answered after its delay with the scripted result,
// and purchases it holds delivered later, also at the next launch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Testing/TestHost.h"
#include "PurchaseStore/PurchaseStore.h"
#include "support/TempFolder.h"

namespace {

using Sdk::PurchaseStore;
using Code = PurchaseStore::ResultCode;

// "unsold" is left out of the products on purpose, and no result is set, so the default one
// applies. Tests that need another result or a delivery delay change the returned copy.
PurchaseStore::Settings Settings() {
    PurchaseStore::Settings settings;
    settings.initializationDelay = 0.2f;
    settings.purchaseDelay = 0.5f;
    settings.products = {{"gems", "$0.99", 0.99}, {"premium", "4,99 €", 4.99}};
    settings.isoCurrencyCode = "EUR";
    return settings;
}

// Connects with the products "gems", "premium" and "unsold", recording deliveries.
struct Connected {
    // Holds nothing itself: the constructor only connects the shared store. The callback keeps a
    // reference to the vector, which therefore has to be declared before the connection.
    explicit Connected(std::vector<std::string>& delivered) {
        PurchaseStore::Instance().Connect(
            {{"gems", PurchaseStore::ProductType::Consumable}, {"premium", PurchaseStore::ProductType::NonConsumable},
             {"unsold", PurchaseStore::ProductType::Consumable}},
            [&delivered](const PurchaseStore::StoreProduct& product) { delivered.push_back(product.id); });
    }
};

TEST(PurchaseStoreTest, ABuyIsAnsweredAfterItsDelayWithTheScriptedResultThenTheSettingsOne) {
    Engine::TestHost host;
    host.BootEmpty();
    PurchaseStore::Configure(Settings());
    std::vector<std::string> delivered;
    Connected connection(delivered);
    PurchaseStore& store = PurchaseStore::Instance();
    // The result is read with no frame run in between, so a refused buy is complete as soon as it
    // is returned.
    EXPECT_EQ(store.Buy("gems").Result().reason, PurchaseStore::StoreNotInitialized) << "before the initialisation";
    EXPECT_FALSE(store.GetMetadata("gems"));
    store.Initialize();
    // Past the 0.2 s initialisation delay.
    host.RunSeconds(0.3f);
    ASSERT_TRUE(store.IsInitialized());
    auto metadata = store.GetMetadata("premium");
    ASSERT_TRUE(metadata);
    EXPECT_EQ(metadata->localizedPriceString, "4,99 €");
    EXPECT_EQ(metadata->isoCurrencyCode, "EUR");
    EXPECT_FALSE(store.GetMetadata("unsold")) << "defined by the game, not sold";
    EXPECT_FALSE(store.GetMetadata("stranger"));

    // A product that was connected but is not sold is also refused at once, without waiting for
    // the purchase delay.
    auto unsold = store.Buy("unsold");
    ASSERT_TRUE(unsold.IsCompleted());
    EXPECT_EQ(unsold.Result().reason, PurchaseStore::ProductUnavailable);

    struct Case {
        Code code;
        bool held;
    };
    // Every buy is held while it runs. Failed and Canceled let go of it when they answer, while
    // Deferred keeps it, which leaves "gems" held for the checks after the loop.
    for (const Case& c : {Case{Code::Failed, false}, Case{Code::Canceled, false}, Case{Code::Deferred, true}}) {
        SCOPED_TRACE(PurchaseStore::ToString(c.code));
        store.QueueResult(c.code);
        auto buy = store.Buy("gems");
        // 0.4 s is short of the 0.5 s purchase delay, and the 0.2 s below takes the buy past it.
        host.RunSeconds(0.4f);
        EXPECT_FALSE(buy.IsCompleted());
        EXPECT_EQ(store.Held().size(), 1u) << "held while it runs";
        host.RunSeconds(0.2f);
        ASSERT_TRUE(buy.IsCompleted());
        EXPECT_EQ(buy.Result().result, c.code);
        EXPECT_EQ(buy.Result().product.id, "gems");
        EXPECT_EQ(store.Held().size(), c.held ? 1u : 0u);
    }
    auto success = store.Buy("premium");
    host.RunSeconds(0.6f);
    EXPECT_EQ(success.Result().result, Code::Success) << "the settings' result once the queue is empty";
    EXPECT_EQ(success.Result().product.metadata.localizedPrice, 4.99);
    // Only the deferred "gems" is left. The successful "premium" was handed back through its own
    // result, so it is neither held nor sent to the delivery callback.
    EXPECT_EQ(store.Held(), std::vector<std::string>{"gems"});
    EXPECT_TRUE(delivered.empty()) << "held until delivered";
    EXPECT_TRUE(store.DeliverHeld("gems"));
    EXPECT_EQ(delivered, std::vector<std::string>{"gems"});
    // The first delivery took it off the held list, so there is nothing left to deliver.
    EXPECT_FALSE(store.DeliverHeld("gems"));
}

TEST(PurchaseStoreTest, HeldPurchasesAreDeliveredAfterTheDelayOrAtTheNextLaunchsInitialisation) {
    // Outlives both hosts, so the second launch finds what the first one stored.
    TestSupport::TempFolder data("purchase-store");
    {
        Engine::TestHost host(data.DataOptions());
        host.BootEmpty();
        PurchaseStore::Settings settings = Settings();
        settings.result = Code::Deferred;
        settings.deliveryDelay = 2;
        PurchaseStore::Configure(settings);
        std::vector<std::string> delivered;
        Connected connection(delivered);
        PurchaseStore::Instance().Initialize();
        host.RunSeconds(0.3f);
        PurchaseStore::Instance().Buy("gems").Forget();
        // The purchase delay of 0.5 s plus the delivery delay of 2 s make 2.5 s, just under the
        // time run here.
        host.RunSeconds(2.6f);
        EXPECT_EQ(delivered, std::vector<std::string>{"gems"}) << "after its delivery delay";
        // A buy still running when the app closes stays held.
        PurchaseStore::Instance().Buy("premium").Forget();
        // Shorter than the 0.5 s purchase delay, so the host is destroyed at the end of this block
        // with the buy unanswered.
        host.RunSeconds(0.1f);
    }
    Engine::TestHost host(data.DataOptions());
    host.BootEmpty();
    PurchaseStore::Configure(Settings());
    std::vector<std::string> delivered;
    Connected connection(delivered);
    // The held purchase is known before the store is initialised, but it is delivered only with
    // the initialisation below.
    EXPECT_EQ(PurchaseStore::Instance().Held(), std::vector<std::string>{"premium"});
    PurchaseStore::Instance().Initialize();
    host.RunSeconds(0.3f);
    EXPECT_EQ(delivered, std::vector<std::string>{"premium"});
    EXPECT_TRUE(PurchaseStore::Instance().Held().empty());
}

TEST(PurchaseStoreTest, TheSettingsReadTheResultByNameOrNumberAndRefuseAnUnknownOne) {
    PurchaseStore::Settings settings;
    // The innermost pairs make one object and the braces around it an array, so products has a
    // single entry.
    settings.FromJson(nlohmann::json{{"result", "Canceled"}, {"products", {{{"id", "a"}, {"price", "$1"}}}}});
    EXPECT_EQ(settings.result, Code::Canceled);
    ASSERT_EQ(settings.products.size(), 1u);
    EXPECT_EQ(settings.products[0].price, "$1");
    // The number is the value of the enumerator, so 1 reads as Deferred. The same settings object
    // is read into again, which replaces its earlier result.
    settings.FromJson(nlohmann::json{{"result", 1}});
    EXPECT_EQ(settings.result, Code::Deferred);
    EXPECT_THROW(settings.FromJson(nlohmann::json{{"result", "Maybe"}}), std::invalid_argument);
}

}  // namespace
