// The authored station's purchase pads whole: for each kind of pad the shipped station has, the
// player walks onto it with its price in his wallet, it takes that price once, and what it sells is
// saved and there in the station; and the experience of a purchase raising the player's level
// through the level-up popup, which opens what the level opens.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Random.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Configs/LevelsConfig.h"
#include "Scripts/Core/Markers/Purchasable/PurchasableMarkerActor.h"
#include "Scripts/Core/RegistrationTable/RegistrationTable.h"
#include "Scripts/Core/Rooms/BaseRoomContainer.h"
#include "Scripts/Core/Staff/AssistantActor.h"
#include "Scripts/Core/Staff/AssistantsSystem.h"
#include "Scripts/Core/Systems/CameraSystem/CameraWorkSystem.h"
#include "Scripts/Data/CoreData.h"
#include "Scripts/Data/CoreDataManager.h"
#include "Scripts/Data/PlayerData.h"
#include "Scripts/Data/Storage.h"
#include "Scripts/UI/Buttons/GetOrNoButtonView.h"
#include "Scripts/UI/Buttons/BaseUiButton.h"
#include "Scripts/UI/Popup/LevelUp/LevelUpPopup.h"
#include "Scripts/UI/UIFlow/PopupManager.h"
#include "Scripts/UI/UIFlow/WindowsHolders.h"
#include "game/Scripts/Core/Run/StationTest.h"

namespace {

using namespace Geartide;
using Core::Systems::CameraSystem::CameraWorkSystem;

class StationPads;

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
    std::function<bool(StationPads&)> delivered;
};

void PrintTo(const PurchaseCase& c, std::ostream* os) { *os << c.name; }

// The shipped station with the effect registry, as the game has it (a bay's upgrade places its
// effect), and the window holders when popups are to open.
class StationPads : public TestSupport::StationTest {
protected:
    explicit StationPads(bool windows = false) : StationTest(true, windows) {}

    // Records saved before the core starts, then the core.
    void Start(const std::function<void(DataService&)>& opening) {
        ASSERT_TRUE(StartServices());
        Engine::Random::InitState(7);
        opening(*data);
        ASSERT_NO_FATAL_FAILURE(RunCore());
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
    // Waits until the pad shows at the level, with no shot playing that would hold its payment.
    bool WaitShown(PurchasableMarkerActor& pad, int32_t level) {
        return Wait([&] { return pad.IsShown() && pad.Level() == level && !Shots()->IsWorking(); }, 1200);
    }
    // The pad's price in bucks, all it asks for.
    static int32_t BucksPrice(const PurchasableMarkerActor& pad) {
        int32_t price = 0;
        for (const GameResource& p : pad.Prices()) {
            EXPECT_EQ(p.Currency(), Currency::Bucks);
            price += p.Amount();
        }
        return price;
    }
    void SetBucks(int32_t bucks) {
        data->Player()->Set(bucks, Currency::Bucks, CurrencyBarUpdateType::None, Analytics::GamePlacement::Setup, false);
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

class StationPurchase : public StationPads, public ::testing::WithParamInterface<PurchaseCase> {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Start(GetParam().opening)); }
};

TEST_P(StationPurchase, ThePadTakesItsPriceOnceAndWhatItSellsIsSavedAndThere) {
    const PurchaseCase& c = GetParam();
    PurchasableMarkerActor* pad = Pad(c.pad);
    ASSERT_NE(pad, nullptr);
    ASSERT_TRUE(WaitShown(*pad, c.level))
        << "the pad shows at level " << c.level << " (shown " << pad->IsShown() << ", level " << pad->Level() << ")";
    ASSERT_FALSE(pad->Prices().empty());
    const int32_t price = BucksPrice(*pad);
    ASSERT_GT(price, 0);
    // Exactly the price: a second purchase could not be paid.
    SetBucks(price);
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
     [](StationPads& s) { return s.Box("Bay 2")->Level() == 1 && !s.Box("Bay 2")->IsInUpgrade(); }},
    {"BayLevel", [](DataService&) {}, "Bay 1", 2, "Bay 1",
     [](StationPads& s) { return s.Box("Bay 1")->Level() == 2 && !s.Box("Bay 1")->IsInUpgrade(); }},
    // The reception's record is its first desk's.
    {"Desk", [](DataService& d) { d.Player()->SetLevel(2); }, "Desk 2", 1, "Desk 1",
     [](StationPads& s) {
         RegistrationTable* desk = s.Reception()->Desks().empty() ? nullptr : s.Reception()->Desks().front().Get();
         return s.Reception()->Level() == 1 && desk && desk->IsAdministrator() && desk->Admin();
     }},
    {"RestRoom", [](DataService& d) { d.Core()->SetupBoxLevel("Bay 2", 1); }, "RestRoom", 1, "RestRoom",
     [](StationPads& s) { return Opens(s.Room("RestRoom")); }},
    {"Storage", [](DataService& d) { d.Player()->SetLevel(2); }, "Storage", 1, "Storage",
     [](StationPads& s) { return Opens(s.Room("Storage")); }},
    {"Hiring", [](DataService& d) { d.Core()->SetupBoxLevel("Bay 2", 1); }, "Mechanic", 1, "Mechanic",
     [](StationPads& s) { return s.Assistant("Mechanic") && s.Assistant("Mechanic")->Level() == 0; }},
    {"Training",
     [](DataService& d) {
         d.Core()->SetupBoxLevel("Bay 2", 1);
         d.Core()->OnAssistantUpgraded("Mechanic", 1, AgentType::Mechanic, SkinViewId::Man_Mechanic_1);
     },
     "Mechanic", 2, "Mechanic", [](StationPads& s) { return s.Assistant("Mechanic") && s.Assistant("Mechanic")->Level() == 1; }},
};

INSTANTIATE_TEST_SUITE_P(EachKindOfPad, StationPurchase, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<PurchaseCase>& info) { return std::string(info.param.name); });

// The station with its popups: the level-up popup opens over it.
class StationLevelUp : public StationPads {
protected:
    StationLevelUp() : StationPads(true) {}
};

TEST_F(StationLevelUp, ThePurchaseThatEarnsLevelTwoOffersItsPopupAndTakingItOpensTheSecondDesk) {
    ASSERT_NE(WindowsHolders::Instance(), nullptr);
    ASSERT_NO_FATAL_FAILURE(Start([](DataService&) {}));
    auto levels = Tools::Services::FindService<ConfigsService>()->Get<Configs::LevelsConfig>();
    ASSERT_NE(levels, nullptr);
    ASSERT_GE(levels->LevelConfigs().size(), 2u);
    const Configs::LevelConfig& second = levels->LevelConfigs()[1];
    // A little short of level 2, past the opening bay's reward: the second bay's purchase earns the
    // rest.
    data->Player()->SetExperience(second.RequiredExp() - 1);
    ASSERT_EQ(data->Player()->Level(), 1);
    PurchasableMarkerActor* desk = Pad("Desk 2");
    ASSERT_NE(desk, nullptr);
    int openings = 0, closings = 0;
    Engine::ScopedSubscription opened =
        Popup::OpenStarted.Subscribe([&](Popup* popup) { openings += dynamic_cast<LevelUpPopup*>(popup) != nullptr; });
    Engine::ScopedSubscription closed =
        Popup::CloseCompleted.Subscribe([&](Popup* popup) { closings += dynamic_cast<LevelUpPopup*>(popup) != nullptr; });

    PurchasableMarkerActor* bay = Pad("Bay 2");
    ASSERT_NE(bay, nullptr);
    ASSERT_TRUE(WaitShown(*bay, 1));
    EXPECT_FALSE(desk->IsShown()) << "the second desk waits for level 2";
    SetBucks(BucksPrice(*bay));
    ASSERT_TRUE(WalkTo(RouteTo(bay->GetTransform()->Position()))) << "to the bay's pad";
    ASSERT_TRUE(Wait([] { return LevelUpShown() != nullptr; }, 1800)) << "the level-up popup opens";
    LevelUpPopup* popup = LevelUpShown();
    EXPECT_EQ(popup->GetData().Level, 2);
    std::vector<std::pair<Currency, int32_t>> rewards;
    for (const GameResource& r : second.Currencies()) rewards.emplace_back(r.Currency(), r.Amount());
    EXPECT_EQ(popup->GetData().Resources, rewards);
    EXPECT_EQ(data->Player()->Level(), 1) << "the level waits for the rewards to be taken";
    host.RunFrames(60);
    EXPECT_FALSE(desk->IsShown()) << "nor does the desk open before";

    const int32_t bucks = Bucks();
    auto* buttons = popup->GetOrNoButton();
    ASSERT_NE(buttons, nullptr);
    ASSERT_TRUE(Wait([&] { return buttons->NoButton()->GetSceneObject()->ActiveSelf(); }, 600)) << "the take button comes out";
    buttons->NoButton()->OnClick();
    ASSERT_TRUE(Wait([&] { return closings > 0; }, 600)) << "the popup closes";
    EXPECT_EQ(data->Player()->Level(), 2);
    auto saved = Data::Storage::LoadData<Data::PlayerData>(data->Player()->RelativeFilePath());
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->Level.Value(), 2);
    int32_t rewardBucks = 0;
    for (const auto& [currency, amount] : rewards) rewardBucks += currency == Currency::Bucks ? amount : 0;
    EXPECT_EQ(Bucks(), bucks + rewardBucks);
    ASSERT_TRUE(Wait([&] { return desk->IsShown(); }, 1200)) << "the second desk's pad appears";
    EXPECT_EQ(desk->Level(), 1);
    host.RunFrames(120);
    EXPECT_EQ(openings, 1) << "one popup for the level";
}

}  // namespace
