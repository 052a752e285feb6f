#pragma once

// The station's books over a long run: where every coin made went (the wallet, a pile, a bundle in
// flight, a tip lying on the floor, or discarded by a full pile), and the wallet against every
// credit and spending it heard of. Shared by the tests that run the authored station for hours.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/Core/Cash/CashContainer.h"
#include "Scripts/Core/Cash/CollectableCashView.h"
#include "Scripts/Core/Cash/RegistrationTableCashContainer.h"
#include "Scripts/Core/Markers/Purchasable/PurchasableMarkerActor.h"
#include "Scripts/Core/NPC/ClientActor.h"
#include "Scripts/Pool/CorePool.h"
#include "Scripts/Pool/PoolKeys.h"
#include "support/StationDriver.h"

namespace TestSupport {

class StationBooks {
public:
    // Where the money went, each counted by whoever holds it.
    struct Totals {
        int64_t laid = 0;       // laid down on piles
        int64_t tipped = 0;     // let go by clients as tips
        int64_t discarded = 0;  // offered to a full reception pile
        int64_t credited = 0;   // reached the wallet from the station
        int64_t received = 0;   // every credit of bucks, from anywhere
        int64_t spent = 0;
        int payments = 0;       // offered to a reception pile
        int discards = 0;
    };

    explicit StationBooks(StationParts& driver) : driver(driver) {}

    // Once the core runs: the location's piles (those of bays and rooms not bought yet among them)
    // and the listeners; the wallet's balance now is where the books start.
    void Open() {
        using namespace Geartide;
        piles = driver.core->Location()->GetSceneObject()->GetComponentsInChildren<CashContainer>(true);
        ASSERT_FALSE(piles.empty());
        ASSERT_TRUE(std::any_of(piles.begin(), piles.end(),
                                [](CashContainer* pile) { return dynamic_cast<RegistrationTableCashContainer*>(pile); }));
        pads = driver.core->Location()->GetSceneObject()->GetComponentsInChildren<PurchasableMarkerActor>(true);
        startBucks = driver.Bucks();
        subscriptions.push_back(CashContainer::MoneyDropped().Subscribe(
            [this](CashContainer* pile, const GameResource& offered, int32_t laid) { OnDropped(*pile, offered, laid); }));
        subscriptions.push_back(ClientActor::TipsDropped().Subscribe(
            [this](ClientActor*, const GameResource& tips) { totals.tipped += tips.Amount(); }));
        auto& wallet = *driver.data->Player();
        subscriptions.push_back(wallet.CurrencyReceived.Subscribe([this](const Data::CurrencyTransactionInfo& info) {
            if (info.Currency != Currency::Bucks) return;
            totals.received += info.Amount;
            if (IsStationCredit(info.GamePlacement)) totals.credited += info.Amount;
        }));
        subscriptions.push_back(wallet.CurrencySpent.Subscribe([this](const Data::CurrencyTransactionInfo& info) {
            if (info.Currency == Currency::Bucks) totals.spent += info.Amount;
        }));
    }

    // The money made so far is in the wallet, on a pile or in the air; a bundle that is lent but
    // neither lies on a pile nor flies is lost. The bills a pad's payment shows flying into it are
    // bundles of the same pool that carry no money. The wallet holds what it started with, plus every
    // credit, less every spending.
    void Check(const std::string& when) {
        using namespace Geartide;
        SCOPED_TRACE(when);
        ++checks;
        int64_t lying = 0, flying = 0, tips = 0;
        std::vector<const CashView*> onPiles;
        for (CashContainer* pile : piles)
            for (CashView* view : pile->CashViews()) {
                lying += view->Resource().Amount();
                onPiles.push_back(view);
            }
        std::vector<const Engine::Transform*> bills;
        for (PurchasableMarkerActor* pad : pads)
            for (const auto& bill : pad->CashSpendAnimation().SpawnedCash()) bills.push_back(bill.Get());
        auto& pool = Brannock::ObjectPool::CorePool::Instance();
        for (const auto& made : *pool.MadeObjects(PoolKeys::CashView)) {
            if (!made || made->InPool()) continue;
            const auto* view = made->GetComponent<CashView>();
            if (std::find(onPiles.begin(), onPiles.end(), view) != onPiles.end()) continue;
            if (std::find(bills.begin(), bills.end(), view->GetTransform()) != bills.end()) continue;
            EXPECT_TRUE(view->IsFlying()) << "a bundle of " << view->Resource().Amount() << " lent that neither lies on a pile nor flies, under "
                                          << PathOf(view->GetTransform());
            flying += view->Resource().Amount();
        }
        if (const auto* collectable = pool.MadeObjects(PoolKeys::CollectableCashView))
            for (const auto& made : *collectable) {
                if (!made || made->InPool()) continue;
                tips += made->GetComponent<CollectableCashView>()->Resource().Amount();
            }
        EXPECT_EQ(totals.laid + totals.tipped, totals.credited + lying + flying + tips)
            << "laid " << totals.laid << ", tipped " << totals.tipped << ", credited " << totals.credited << ", lying "
            << lying << ", flying " << flying << ", tips " << tips;
        EXPECT_EQ(static_cast<int64_t>(driver.Bucks()), startBucks + totals.received - totals.spent);
    }

    const std::vector<Geartide::CashContainer*>& Piles() const { return piles; }

    Totals totals;
    int64_t startBucks = 0;
    // How many times the books were checked.
    int checks = 0;

private:
    static std::string PathOf(const Engine::Transform* t) {
        std::string path;
        for (; t; t = t->Parent()) path = "/" + t->GetSceneObject()->Name() + path;
        return path;
    }

    static bool IsStationCredit(Geartide::Analytics::GamePlacement placement) {
        using Geartide::Analytics::GamePlacement;
        return placement == GamePlacement::RegistrationTable || placement == GamePlacement::Vending ||
               placement == GamePlacement::Tips;
    }

    void OnDropped(Geartide::CashContainer& pile, const Geartide::GameResource& offered, int32_t laid) {
        using namespace Geartide;
        totals.laid += laid;
        auto* reception = dynamic_cast<RegistrationTableCashContainer*>(&pile);
        if (!reception) return;
        ++totals.payments;
        // The pile has not counted this payment yet: it is full exactly when it discards.
        const bool full = reception->Amount() >= reception->MaxAmount();
        EXPECT_EQ(laid == 0, full) << "a payment of " << offered.Amount();
        if (laid == 0) {
            ++totals.discards;
            totals.discarded += offered.Amount();
        } else {
            EXPECT_EQ(laid, static_cast<int32_t>(std::ceil(driver.player->IncomeFactor.Value() *
                                                           static_cast<float>(offered.Amount()))));
        }
    }

    StationParts& driver;
    std::vector<Geartide::CashContainer*> piles;
    std::vector<Geartide::PurchasableMarkerActor*> pads;
    std::vector<Engine::ScopedSubscription> subscriptions;
};

}  // namespace TestSupport
