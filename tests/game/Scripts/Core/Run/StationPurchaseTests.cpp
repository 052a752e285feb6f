// The authored station's purchase pads whole: for each kind of pad the shipped station has, the
// player walks onto it with its price in his wallet, it takes that price once, and what it sells is
// saved and there in the station.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "Engine/Core/Random.h"
#include "Scripts/Core/Markers/Purchasable/PurchasableMarkerActor.h"
#include "Scripts/Core/RegistrationTable/RegistrationTable.h"
#include "Scripts/Core/Rooms/BaseRoomContainer.h"
#include "Scripts/Core/Staff/AssistantActor.h"
#include "Scripts/Core/Staff/AssistantsSystem.h"
#include "Scripts/Core/Systems/CameraSystem/CameraWorkSystem.h"
#include "Scripts/Data/CoreData.h"
#include "Scripts/Data/CoreDataManager.h"
#include "Scripts/Data/Storage.h"
#include "game/Scripts/Core/Run/StationTest.h"

namespace {

using namespace Geartide;
using Core::Systems::CameraSystem::CameraWorkSystem;

class StationPurchase;

// A pad of the station and what its purchase delivers.
struct PurchaseCase {
    const char* name;
    // Saved before the core starts: what opens the pad.
    std::function<void(DataService&)> opening;
    const char* pad;
    int32_t level;
    // The id of the station record the purchase saves.
    const char* record;
    // What the purchase brings into the station, once it is there.
    std::function<bool(StationPurchase&)> delivered;
};

void PrintTo(const PurchaseCase& c, std::ostream* os) { *os << c.name; }

class StationPurchase : public TestSupport::StationTest, public ::testing::WithParamInterface<PurchaseCase> {
protected:
    // With the effect registry, as the game has it: a bay's upgrade places its effect.
    StationPurchase() : StationTest(true) {}

    void SetUp() override {
        ASSERT_TRUE(StartServices());
        Engine::Random::InitState(7);
        GetParam().opening(*data);
        ASSERT_NO_FATAL_FAILURE(RunCore());
        // As the in-game page does once its joystick is bound: a pad shown by its unlock plays its
        // camera shot, and pays in only once the shot is over.
        Shots()->IsCameraWorkAllowed = true;
    }

    // A bought room's slot has no level 2 in this location's graph, as its start logs.
    void TearDown() override { ReportLoggedProblems({"Room node [RestRoom:2] not found!", "Room node [Storage:2] not found!"}); }

    CameraWorkSystem* Shots() const { return core->GetSystem<CameraWorkSystem>(); }
    PurchasableMarkerActor* Pad(const std::string& id) const {
        for (auto* pad : core->Location()->GetSceneObject()->GetComponentsInChildren<PurchasableMarkerActor>(true))
            if (pad->Id() == id) return pad;
        return nullptr;
    }
    template <class T>
    T* Part(const char* path) const {
        Engine::Transform* found = core->Location()->GetTransform()->Find(path);
        return found ? found->GetComponent<T>() : nullptr;
    }
    // Along the open front of the station, or round the desks' backs to what lies behind them.
    std::vector<glm::vec3> RouteTo(const glm::vec3& target) const {
        const float lane = target.z < -1 ? -4.0f : 2.5f;
        return {{player->Position().x, 0, lane}, {target.x, 0, lane}, target};
    }
    // The record's level in the station's file on disk; -1 without one.
    int32_t SavedLevel(const std::string& id) const {
        auto saved = Data::Storage::LoadData<Data::CoreData>(data->Core()->RelativeFilePath());
        if (!saved) return -1;
        for (const auto& record : saved->DataList)
            if (record->Id == id) return static_cast<int32_t>(record->Level);
        return -1;
    }

public:
    AssistantActor* Assistant(const char* id) const { return core->GetSystem<AssistantsSystem>()->FindAssistant(id); }
    BaseRoomContainer* Room(const char* path) const { return Part<BaseRoomContainer>(path); }
    BoxContainerActor* Box(const char* id) const { return boxes->GetBox(id); }
    RegistrationTableContainer* Reception() const { return reception; }
};

TEST_P(StationPurchase, ThePadTakesItsPriceOnceAndWhatItSellsIsSavedAndThere) {
    const PurchaseCase& c = GetParam();
    PurchasableMarkerActor* pad = Pad(c.pad);
    ASSERT_NE(pad, nullptr);
    ASSERT_TRUE(Wait([&] { return pad->IsShown() && pad->Level() == c.level && !Shots()->IsWorking(); }, 1200))
        << "the pad shows at level " << c.level << " (shown " << pad->IsShown() << ", level " << pad->Level() << ")";
    ASSERT_FALSE(pad->Prices().empty());
    int32_t price = 0;
    for (const GameResource& p : pad->Prices()) {
        ASSERT_EQ(p.Currency(), Currency::Bucks);
        price += p.Amount();
    }
    ASSERT_GT(price, 0);
    // Exactly the price: a second purchase could not be paid.
    data->Player()->Set(price, Currency::Bucks, CurrencyBarUpdateType::None, Analytics::GamePlacement::Setup, false);
    int64_t spent = 0;
    int payments = 0;
    Engine::ScopedSubscription spending = data->Player()->CurrencySpent.Subscribe([&](const Data::CurrencyTransactionInfo& info) {
        if (info.Currency != Currency::Bucks) return;
        spent += info.Amount;
        ++payments;
        EXPECT_EQ(info.GamePlacement, Analytics::GamePlacement::Marker);
    });

    const glm::vec3 at = pad->GetTransform()->Position();
    ASSERT_TRUE(WalkTo(RouteTo(at))) << "to the pad";
    ASSERT_TRUE(Wait([&] { return pad->IsPaid() || pad->Level() != c.level; }, 1200)) << "the pad is paid";
    ASSERT_TRUE(Wait([&] { return c.delivered(*this); }, 1800)) << "what it sells comes";
    // Standing on where the pad was, with the next level's pad maybe there: nothing more is taken.
    host.RunFrames(300);
    EXPECT_EQ(spent, price);
    EXPECT_GT(payments, 0);
    EXPECT_EQ(Bucks(), 0);
    EXPECT_EQ(SavedBucks(), 0);
    EXPECT_EQ(SavedLevel(c.record), c.level) << "saved";
    EXPECT_TRUE(c.delivered(*this)) << "still there";
    EXPECT_NE(pad->Level() == c.level && pad->IsShown(), true) << "the bought level's pad is gone";
}

bool Opens(BaseRoomContainer* room) { return room && room->Level() == 1 && room->CurrentRoom() && room->CurrentRoom()->GetSceneObject()->ActiveInHierarchy(); }

const PurchaseCase Cases[] = {
    {"Bay", [](DataService&) {}, "Bay 2", 1, "Bay 2",
     [](StationPurchase& s) { return s.Box("Bay 2")->Level() == 1 && !s.Box("Bay 2")->IsInUpgrade(); }},
    {"BayLevel", [](DataService&) {}, "Bay 1", 2, "Bay 1",
     [](StationPurchase& s) { return s.Box("Bay 1")->Level() == 2 && !s.Box("Bay 1")->IsInUpgrade(); }},
    // The reception's record is its first desk's.
    {"Desk", [](DataService& d) { d.Player()->SetLevel(2); }, "Desk 2", 1, "Desk 1",
     [](StationPurchase& s) {
         RegistrationTable* desk = s.Reception()->Desks().empty() ? nullptr : s.Reception()->Desks().front().Get();
         return s.Reception()->Level() == 1 && desk && desk->IsAdministrator() && desk->Admin();
     }},
    {"RestRoom", [](DataService& d) { d.Core()->SetupBoxLevel("Bay 2", 1); }, "RestRoom", 1, "RestRoom",
     [](StationPurchase& s) { return Opens(s.Room("RestRoom")); }},
    {"Storage", [](DataService& d) { d.Player()->SetLevel(2); }, "Storage", 1, "Storage",
     [](StationPurchase& s) { return Opens(s.Room("Storage")); }},
    {"Hiring", [](DataService& d) { d.Core()->SetupBoxLevel("Bay 2", 1); }, "Mechanic", 1, "Mechanic",
     [](StationPurchase& s) { return s.Assistant("Mechanic") && s.Assistant("Mechanic")->Level() == 0; }},
    {"Training",
     [](DataService& d) {
         d.Core()->SetupBoxLevel("Bay 2", 1);
         d.Core()->OnAssistantUpgraded("Mechanic", 1, AgentType::Mechanic, SkinViewId::Man_Mechanic_1);
     },
     "Mechanic", 2, "Mechanic", [](StationPurchase& s) { return s.Assistant("Mechanic") && s.Assistant("Mechanic")->Level() == 1; }},
};

INSTANTIATE_TEST_SUITE_P(EachKindOfPad, StationPurchase, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<PurchaseCase>& info) { return std::string(info.param.name); });

}  // namespace
