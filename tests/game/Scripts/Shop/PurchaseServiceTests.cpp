// Buying the store's products: the order of a purchase's steps, what each kind grants, purchases
// the store answers later or delivers at the next launch, and purchases made while a tutorial
// holds saves back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Storage/PlayerPrefs.h"
#include "Scripts/Data/DataManagers/DataManagerBase.h"
#include "Scripts/Data/ITopBar.h"
#include "Scripts/Data/PlayerData.h"
#include "Scripts/Data/Storage.h"
#include "Scripts/Shop/Data/PurchaseDataManager.h"
#include "Scripts/Shop/Data/ShopDataManager.h"
#include "ShopTestSupport.h"

namespace {

using namespace ShopTests;
using Geartide::Shop::Product;
using Geartide::Shop::PurchaseData;
using Geartide::Shop::PurchaseReason;
using Geartide::Shop::PurchaseResult;
using Geartide::Shop::ShopData;
using Code = Store::ResultCode;

// The top bar's gems entry, counting how it was asked to show a change.
struct GemsBar : Geartide::Data::ITopBar, Geartide::Data::ICurrencyIndicator {
    // Durations passed to Apply, in call order. A list instead of a flag lets a test prove that
    // gems were counted up exactly once.
    std::vector<float> applied;
    Geartide::Data::ICurrencyIndicator* Get(Geartide::Currency currency) override {
        // A change of bucks gets no indicator here, so it can't add an entry to applied.
        return currency == Geartide::Currency::Gems ? this : nullptr;
    }
    Engine::Task<void> Apply(float duration, float, bool) override {
        applied.push_back(duration);
        // An already finished task keeps the animation from holding up the purchase that waits for
        // it.
        return Engine::Task<void>::CompletedTask();
    }
    void ApplyInstantly() override {}
};

// Reads the file instead of the manager's memory, so it shows what would survive if the app closed
// at that moment. The result is null when nothing has been written yet.
std::unique_ptr<PurchaseData> SavedPurchases(ShopRun& run) {
    return Geartide::Data::Storage::LoadData<PurchaseData>(run.data.Purchase()->RelativeFilePath());
}
std::unique_ptr<ShopData> SavedShop(ShopRun& run) {
    return Geartide::Data::Storage::LoadData<ShopData>(run.data.Shop()->RelativeFilePath());
}
// A missing file and a saved empty wallet both give 0, so only a nonzero result proves that the
// wallet was written.
int SavedGems(ShopRun& run) {
    auto player = Geartide::Data::Storage::LoadData<Geartide::Data::PlayerData>(run.data.Player()->RelativeFilePath());
    return player ? player->Gems.Value() : 0;
}
// Makes the pending list comparable as one text: null gives "no file", an empty list "none", and
// the ids a and b "a,b". Telling "no file" from "none" shows whether an id was never saved or was
// saved and then removed.
std::string Pending(const PurchaseData* data) {
    std::string text;
    if (!data) return "no file";
    for (const auto& id : data->DeferredProducts) text += (text.empty() ? "" : ",") + id;
    return text.empty() ? "none" : text;
}

// Each step notes what is on disk at that instant, so the final comparison checks the order of the
// writes as well as their content.
TEST(PurchaseService, AGemPurchaseStartsSavesItPendingRecordsItThenGrantsItWithTheTopBarCount) {
    TestSupport::TempFolder folder("purchase-order");
    ShopRun run(folder);
    GemsBar bar;
    run.data.Player()->SetTopBar(&bar);
    std::vector<std::string> steps;
    // The file is read inside the handler. "no file" in the expected text means the start is
    // announced before the pending id is saved.
    Engine::ScopedSubscription started = run.purchases.PurchaseStarted.Subscribe([&](Product& product, const PurchaseReason& reason) {
        steps.push_back("started " + product.Id() + " " + reason.Source + ", pending " + Pending(SavedPurchases(run).get()));
    });
    // After the history's own handler, which subscribed when the data service started.
    Engine::ScopedSubscription completed = run.purchases.PurchaseCompleted.Subscribe(
        [&](Product& product, const PurchaseResult& result, const PurchaseReason&) {
            auto saved = SavedPurchases(run);
            // The saved file and the wallet in memory are read side by side. The expected text has
            // the pending id gone and the history entry written while the gems are still 0, so
            // listeners of this event run before the grant.
            steps.push_back("completed " + product.Id() + " " + Store::ToString(result.result) + ", pending " +
                            Pending(saved.get()) + ", history " + std::to_string(saved->PurchaseInfos.size()) +
                            ", gems " + std::to_string(run.Gems()));
        });

    auto task = run.purchases.Purchase(*run.purchases.GetProduct(kGems), PurchaseReason{"CorePage", true});
    // Purchase has returned but the host hasn't run yet, and the store needs 0.2 s to answer. The
    // pending id must already be on disk here, or an app closed during the wait would lose track
    // of the buy.
    steps.push_back("buying, pending " + Pending(SavedPurchases(run).get()));
    ASSERT_TRUE(run.host.RunUntil([&] { return task.IsCompleted(); }, 100));
    EXPECT_EQ(task.Result().result, Code::Success);
    // Once the task is complete, both the wallet in memory and its file must hold the 80 gems.
    steps.push_back("done, gems " + std::to_string(run.Gems()) + ", saved " + std::to_string(SavedGems(run)));

    EXPECT_EQ(steps, (std::vector<std::string>{
                         "started test.gems_80 CorePage, pending no file",
                         "buying, pending test.gems_80",
                         "completed test.gems_80 Success, pending none, history 1, gems 0",
                         "done, gems 80, saved 80",
                     }));
    EXPECT_EQ(bar.applied, std::vector<float>{0.8f}) << "the top bar counts the gems up";
    auto saved = SavedPurchases(run);
    ASSERT_EQ(saved->PurchaseInfos.size(), 1u);
    EXPECT_EQ(saved->PurchaseInfos[0].Id, kGems);
    EXPECT_FLOAT_EQ(saved->PurchaseInfos[0].ReferencePrice, 0.99f);
    EXPECT_TRUE(run.host.HasLog("[PurchaseManager] Purchase result: Success"));
    // bar is declared after run and therefore destroyed before it. Unhooking it keeps the player's
    // data from holding a dangling pointer while run is torn down.
    run.data.Player()->SetTopBar(nullptr);
}

TEST(PurchaseService, AFailedOrCanceledPurchaseClearsItsPendingIdAndGrantsNothing) {
    for (Code code : {Code::Failed, Code::Canceled}) {
        SCOPED_TRACE(Store::ToString(code));
        // The folder and the run are new for each code, so nothing saved by the Failed pass can
        // satisfy the Canceled one.
        TestSupport::TempFolder folder("purchase-refused");
        ShopRun run(folder);
        int completions = 0;
        Engine::ScopedSubscription completed = run.purchases.PurchaseCompleted.Subscribe(
            [&](Product&, const PurchaseResult&, const PurchaseReason&) { ++completions; });
        // The answer has to be queued before Buy, which runs the host until the store has replied.
        Store::Instance().QueueResult(code);
        PurchaseResult result = run.Buy(kNoAds);
        EXPECT_EQ(result.result, code);
        EXPECT_NE(result.reason, Store::NoFailure);
        // PurchaseCompleted stays silent on a refusal. The caller learns of it from the returned
        // result and its reason.
        EXPECT_EQ(completions, 0);
        EXPECT_EQ(run.Gems(), 0);
        EXPECT_FALSE(run.data.Shop()->IsNoAdsPurchased());
        // "none" and not "no file": the id was written when the buy began and taken out again
        // after the refusal.
        EXPECT_EQ(Pending(SavedPurchases(run).get()), "none");
        EXPECT_TRUE(SavedPurchases(run)->PurchaseInfos.empty());
        EXPECT_TRUE(Store::Instance().Held().empty());
    }
}

// The purchase has two halves. Buy ends with Deferred and leaves only the pending id, then the
// store's delivery completes it, and that id is what entitles the delivery to a grant.
TEST(PurchaseService, ADeferredPurchaseStaysPendingUntilTheStoreDeliversItAndIsGrantedOnce) {
    TestSupport::TempFolder folder("purchase-deferred");
    ShopRun run(folder);
    std::vector<std::string> sources;
    Engine::ScopedSubscription completed = run.purchases.PurchaseCompleted.Subscribe(
        [&](Product&, const PurchaseResult& result, const PurchaseReason& reason) {
            EXPECT_EQ(result.result, Code::Success);
            sources.push_back(reason.Source);
        });
    int deferred = 0;
    Engine::ScopedSubscription delivered = run.purchases.DeferredPurchaseCompleted.Subscribe([&](Product&) { ++deferred; });
    Store::Instance().QueueResult(Code::Deferred);
    // The task completes although the purchase is still open, so a caller must not take a finished
    // task for a grant.
    EXPECT_EQ(run.Buy(kGems).result, Code::Deferred);
    EXPECT_EQ(run.Gems(), 0);
    EXPECT_EQ(Pending(SavedPurchases(run).get()), kGems);
    EXPECT_TRUE(sources.empty());

    EXPECT_TRUE(Store::Instance().DeliverHeld(kGems));
    // No host time passes between the delivery and this check, so the grant happens inside
    // DeliverHeld itself.
    EXPECT_EQ(run.Gems(), 80);
    // Buy passed "Test" as its source. A later delivery is reported as "Deferred" instead, which
    // lets listeners tell the two apart.
    EXPECT_EQ(sources, std::vector<std::string>{"Deferred"});
    EXPECT_EQ(deferred, 1);
    EXPECT_EQ(Pending(SavedPurchases(run).get()), "none");
    EXPECT_EQ(SavedPurchases(run)->PurchaseInfos.size(), 1u);
    EXPECT_FALSE(Store::Instance().DeliverHeld(kGems)) << "the store holds it no more";
    EXPECT_EQ(run.Gems(), 80);
}

// The Scooter comes from the premium product's _content in the test config, so this covers content
// as well as flags on the delayed path.
TEST(PurchaseService, APremiumPackTheStoreDeliversLaterUnlocksItsVehiclesWithItsGrant) {
    TestSupport::TempFolder folder("purchase-deferred-premium");
    ShopRun run(folder);
    // A reference to the live list, so the later size checks see vehicles added after this line.
    // The count in owned is a copy taken before the buy.
    const auto& vehicles = run.data.Vehicles()->Data().EnabledVehicles;
    const std::size_t owned = vehicles.size();
    Store::Instance().QueueResult(Code::Deferred);
    EXPECT_EQ(run.Buy(kPremium).result, Code::Deferred);
    EXPECT_EQ(vehicles.size(), owned) << "nothing before the store delivers it";

    EXPECT_TRUE(Store::Instance().DeliverHeld(kPremium));
    EXPECT_TRUE(run.data.IsPremiumPurchased());
    // Exactly one vehicle is added, and it has to be present before back() is read as the new one.
    ASSERT_EQ(vehicles.size(), owned + 1);
    EXPECT_EQ(vehicles.back().VehicleType, Geartide::VehicleType::Scooter);
    EXPECT_FALSE(run.host.HasLog(Engine::LogType::Error, ""));
}

// Pending ids decide what a launch may grant. The first run leaves one gem id pending, the store
// is then given three held purchases, and the second run must grant just one of them.
TEST(PurchaseService, TheNextLaunchGrantsWhatTheStoreHeldOnceForEachPendingIdAndNothingNeverPending) {
    TestSupport::TempFolder folder("purchase-next-launch");
    {
        // The app closes while the store is busy with the buy: the id stays pending.
        Store::Settings slow = StoreSettings();
        // The store would need 60 s and the run gives it 1 s, so the buy is certain to be
        // unanswered when the block ends.
        slow.purchaseDelay = 60;
        ShopRun run(folder, slow);
        auto task = run.purchases.Purchase(*run.purchases.GetProduct(kGems), PurchaseReason{});
        run.host.RunSeconds(1);
        EXPECT_FALSE(task.IsCompleted());
        EXPECT_EQ(Pending(SavedPurchases(run).get()), kGems);
        // This run won't see the answer, so the task is let go instead of being waited for.
        task.Forget();
        // The store also holds the same pack a second time and a premium pack the game never asked for.
        Engine::PlayerPrefs::SetString(Store::HeldKey, nlohmann::json({kGems, kGems, kPremium}).dump());
        Engine::PlayerPrefs::Save();
    }
    // The same folder carries the pending id and the held list over. The constructor waits for the
    // store to initialise, and the held purchases have been dealt with by the time it returns.
    ShopRun run(folder);
    EXPECT_EQ(run.Gems(), 80) << "granted once";
    EXPECT_FALSE(run.data.Shop()->IsPremiumPurchased()) << "never pending, never granted";
    EXPECT_EQ(Pending(SavedPurchases(run).get()), "none");
    EXPECT_EQ(SavedPurchases(run)->PurchaseInfos.size(), 1u);
    // All three held entries are gone although only one was granted: the second gem pack and the
    // premium pack leave the store's list too.
    EXPECT_TRUE(Store::Instance().Held().empty());
}

TEST(PurchaseService, ADeliveryOfAPendingIdTheConfigLacksIsLoggedAndStaysPending) {
    TestSupport::TempFolder folder("purchase-missing");
    {
        ShopRun run(folder);
        // The config has no such product to buy, so the pending id is put straight into the
        // purchase data.
        run.data.Purchase()->AddDeferredProduct("retired.pack");
        Engine::PlayerPrefs::SetString(Store::HeldKey, nlohmann::json({"retired.pack"}).dump());
        Engine::PlayerPrefs::Save();
    }
    ShopRun run(folder);
    EXPECT_TRUE(run.host.HasLog(Engine::LogType::Error, "[DeferredPurchaseHandler] missing deferred product retired.pack"));
    // The id survives the failed delivery, so the record of an ungranted purchase isn't lost.
    EXPECT_EQ(Pending(SavedPurchases(run).get()), "retired.pack");
}

TEST(PurchaseService, EachKindGrantsItsOwn) {
    // What one product must leave behind: the resources added, the three saved flags and the shop
    // events in the order they are raised.
    struct Case {
        const char* id;
        int gems;
        int bucks;
        bool noAds, premium, offline;
        std::vector<std::string> events;
    };
    // The amounts repeat those of PurchaseJson and must change with it. Premium sets the no-ads
    // flag as well and raises its own event first, while the offline-income upgrade sets its flag
    // without an event.
    const Case cases[] = {
        {kNoAds, 100, 0, true, false, false, {"no-ads"}},
        {kPremium, 500, 5000, true, true, false, {"premium", "no-ads"}},
        {kOffline, 0, 0, false, false, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        TestSupport::TempFolder folder("purchase-kinds");
        ShopRun run(folder);
        // Bucks are compared as a difference, so the test doesn't depend on what a new player
        // starts with. Gems are compared directly because a new wallet holds 0.
        const int bucksBefore = run.data.Player()->Bucks();
        std::vector<std::string> events;
        Engine::ScopedSubscription noAds = run.data.Shop()->NoAdsPurchased.Subscribe([&] {
            events.push_back("no-ads");
            EXPECT_EQ(run.Gems(), 0) << "the flags come before the resources";
        });
        Engine::ScopedSubscription premium = run.data.Shop()->PremiumPurchased.Subscribe([&] { events.push_back("premium"); });
        EXPECT_EQ(run.Buy(c.id).result, Code::Success);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(run.Gems(), c.gems);
        EXPECT_EQ(run.data.Player()->Bucks() - bucksBefore, c.bucks);
        auto saved = SavedShop(run);
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->IsNoAdsPurchased, c.noAds);
        EXPECT_EQ(saved->IsPremiumPurchased, c.premium);
        EXPECT_EQ(saved->IsOfflineIncomePurchased, c.offline);
        // The flags are asked of the data service too, not just of the file, since both must agree
        // after the buy.
        EXPECT_EQ(run.data.IsNoAdsPurchased(), c.noAds) << "the screens' shop state";
        EXPECT_EQ(run.data.IsPremiumPurchased(), c.premium);
    }
}

TEST(PurchaseService, PricesAreTheStoresOnceItIsInitialisedAndItKnowsTheProduct) {
    TestSupport::TempFolder folder("purchase-prices");
    // With false the constructor returns before the store's 0.1 s initialisation is over, which is
    // the only way to see the price text from before it.
    ShopRun run(folder, StoreSettings(), false);
    EXPECT_FALSE(run.purchases.IsInitialized());
    EXPECT_EQ(run.purchases.GetPrice(kGems), ". . .");
    int initialized = 0;
    // Subscribed before the host runs again, otherwise the one announcement would be missed.
    Engine::ScopedSubscription subscription = run.purchases.Initialized.Subscribe([&] { ++initialized; });
    ASSERT_TRUE(run.host.RunUntil([&] { return run.purchases.IsInitialized(); }, 100));
    EXPECT_EQ(initialized, 1);
    EXPECT_EQ(run.purchases.GetPrice(kGems), "$0.99");
    // An unknown id gives the same dots as an uninitialised store, so the text alone doesn't tell
    // a caller which of the two it is.
    EXPECT_EQ(run.purchases.GetPrice("unknown.pack"), ". . .");
    // Defined by the game, but not sold by the store.
    Store::Settings partial = StoreSettings();
    // Drops the last product of StoreSettings, which is kOffline. Reordering that list would break
    // the price check below.
    partial.products.pop_back();
    Store::Configure(partial);
    EXPECT_EQ(run.purchases.GetPrice(kOffline), ". . .");
    // Still four although the store now sells three: the definitions come from the game's config,
    // not from the store's list.
    EXPECT_EQ(Store::Instance().Definitions().size(), 4u);
    EXPECT_EQ(Store::Instance().Definitions()[0].id, kGems) << "gem packs first";
    // Holds for whichever product comes second, as everything but the gem pack has _type 1 in the
    // config.
    EXPECT_EQ(Store::Instance().Definitions()[1].type, Store::ProductType::NonConsumable);
}

TEST(PurchaseService, TheBadgesOfTheInGamePageAreThePacksSettings) {
    TestSupport::TempFolder folder("purchase-badges");
    ShopRun run(folder);
    auto badges = run.purchases.LoadBadges();
    // The badges are ready without running the host, so the result can be read straight away.
    ASSERT_TRUE(badges.IsCompleted());
    EXPECT_FALSE(badges.Result().noAds);
    EXPECT_TRUE(badges.Result().premium);
    // The static lookups must lead to the objects of this run, which ShopRun registered as
    // services.
    EXPECT_EQ(Geartide::Shop::IPurchaseBadges::Find(), &run.purchases);
    EXPECT_EQ(Geartide::Shop::IShopState::Find(), &run.data);
}

TEST(PurchaseService, APurchaseWhileATutorialHoldsSavesWritesTheWalletAndTheShopRecordsAtOnce) {
    TestSupport::TempFolder folder("purchase-tutorial");
    {
        ShopRun run(folder);
        // From here on, ordinary saves are held back. The purchase has to get its records to disk
        // in spite of that.
        Geartide::Data::DataManagers::DataManagerBase::SetRestrictSave(true);
        auto task = run.purchases.Purchase(*run.purchases.GetProduct(kPremium), PurchaseReason{});
        EXPECT_EQ(Pending(SavedPurchases(run).get()), kPremium) << "pending before the store answers";
        ASSERT_TRUE(run.host.RunUntil([&] { return task.IsCompleted(); }, 100));
        EXPECT_EQ(task.Result().result, Code::Success);
        // The hold is still on afterwards: the purchase writes past it and doesn't end it for the
        // tutorial.
        EXPECT_TRUE(Geartide::Data::DataManagers::DataManagerBase::RestrictSave());
        EXPECT_EQ(SavedGems(run), 500);
        auto shop = SavedShop(run);
        auto history = SavedPurchases(run);
        ASSERT_TRUE(shop && history);
        EXPECT_TRUE(shop->IsPremiumPurchased);
        EXPECT_EQ(history->PurchaseInfos.size(), 1u);
        // The app is closed before the tutorial ends.
    }
    // Everything checked below comes from the files, since the first run and its memory are gone.
    ShopRun run(folder);
    EXPECT_EQ(run.Gems(), 500);
    EXPECT_TRUE(run.data.Shop()->IsPremiumPurchased());
    EXPECT_TRUE(run.data.Shop()->IsNoAdsPurchased());
    EXPECT_EQ(run.data.Purchase()->PurchasesCount(), 1);
}

}  // namespace
