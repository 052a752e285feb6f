// The top bar on the authored station run whole: a pad bought counts the bucks entry down, a tip
// picked up counts it up, each without particles; the owned bay's opening and a delivered spring
// part fly their rewards into their entries; every counter ends on the wallet's balance.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Random.h"
#include "FxManager/FxManager.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Configs/LevelsConfig.h"
#include "Scripts/Core/Cash/CollectableCashView.h"
#include "Scripts/Core/Character/CarriableObjectActor.h"
#include "Scripts/Core/Character/CharacterCarryController.h"
#include "Scripts/Core/Markers/DeliveryMarkerActor.h"
#include "Scripts/Core/Systems/CameraSystem/CameraWorkSystem.h"
#include "Scripts/Core/Markers/Purchasable/PurchasableMarkerActor.h"
#include "Scripts/Pool/CorePool.h"
#include "Scripts/Pool/PoolKeys.h"
#include "Scripts/UI/Elements/MultiText.h"
#include "Scripts/UI/TopBar/BucksBar.h"
#include "Scripts/UI/TopBar/LevelBar.h"
#include "Scripts/UI/TopBar/MainTopBar.h"
#include "Scripts/UI/TopBar/TopBarService.h"
#include "Scripts/VFX/FlyingCurrency/CurrencyFlyFx.h"
#include "Scripts/VFX/FlyingCurrency/CurrencyFx.h"
#include "game/Scripts/Core/Run/StationTest.h"

namespace {

using namespace Geartide;
using Brannock::ObjectPool::CorePool;

// The shipped core of a fresh station with a full wallet, its flights with particles.
class StationTopBar : public TestSupport::StationTest {
protected:
    StationTopBar() : StationTest(true) {}

    void SetUp() override {
        ASSERT_TRUE(StartServices());
        Engine::Random::InitState(7);
        data->Player()->Receive(2000, Currency::Bucks, Analytics::GamePlacement::Setup, CurrencyBarUpdateType::ApplyInstantly,
                                false);
        ASSERT_NO_FATAL_FAILURE(RunCore());
        // As the in-game page does once its joystick is bound: a pad shown by its unlock plays its
        // camera shot, and pays in only once the shot is over.
        core->GetSystem<Core::Systems::CameraSystem::CameraWorkSystem>()->IsCameraWorkAllowed = true;
        auto* service = Tools::Services::Get<TopBarService>();
        ASSERT_NE(service, nullptr);
        ASSERT_NE(service->TopBar(), nullptr) << "the services made the top bar";
        bucks = &service->TopBar()->BucksBar();
        level = &service->TopBar()->LevelBar();
        ASSERT_EQ(bucks->Value(), 2000);
    }

    void TearDown() override {
        ReportLoggedProblems();
    }

    // Runs frames until the condition holds, checking every frame that no particles fly into the
    // bucks entry; answers whether it came, and counts the frames checked.
    bool WaitWithoutBucksFlight(const std::function<bool()>& until, int maxFrames) {
        return Wait([&] {
            ++checkedFrames;
            if (bucks->CurrencyFx()) ++bucksFlights;
            return until();
        }, maxFrames);
    }
    static std::string TextOf(const AnimatedCurrencyIndicator& entry) { return entry.Text()->Value(); }
    PurchasableMarkerActor* Pad(const std::string& id) const {
        for (auto* pad : core->Location()->GetSceneObject()->GetComponentsInChildren<PurchasableMarkerActor>(true))
            if (pad->Id() == id) return pad;
        return nullptr;
    }
    Core::Systems::CameraSystem::CameraWorkSystem* Shots() const {
        return core->GetSystem<Core::Systems::CameraSystem::CameraWorkSystem>();
    }
    // Counts a frame at which the bucks entry's number lies strictly between a count's two ends.
    void WatchCount(int32_t from, int32_t to) {
        const int32_t shown = bucks->Value();
        if (shown != from && shown != to && shown > std::min(from, to) && shown < std::max(from, to)) ++countingFrames;
    }

    BucksBar* bucks = nullptr;
    LevelBar* level = nullptr;
    int checkedFrames = 0, bucksFlights = 0, countingFrames = 0;
};

TEST_F(StationTopBar, APadBoughtCountsTheBucksEntryDownAndATipPickedUpCountsItUp) {
    // The second bay's pad, shown before its unlock.
    PurchasableMarkerActor* pad = Pad("Bay 2");
    ASSERT_NE(pad, nullptr);
    ASSERT_EQ(pad->Prices().size(), 1u);
    ASSERT_EQ(pad->Prices().front().Currency(), Currency::Bucks);
    const int32_t price = pad->Prices().front().Amount();
    pad->ForceShow().Forget();
    ASSERT_TRUE(Wait([&] { return pad->IsShown() && !Shots()->IsWorking(); }, 600));

    // Paid a little every frame, each payment a count of 0.8 s.
    const int32_t before = Bucks();
    const glm::vec3 at = pad->GetTransform()->Position();
    ASSERT_TRUE(WalkTo({{at.x, 0, -4.0f}, at}));
    ASSERT_TRUE(WaitWithoutBucksFlight([&] {
        WatchCount(before, before - price);
        return pad->IsPaid();
    }, 1200)) << "the pad is paid";
    EXPECT_EQ(Bucks(), before - price);
    // The last payment's count ends 0.9 s after it.
    WaitWithoutBucksFlight([] { return false; }, 60);
    EXPECT_EQ(bucks->Value(), Bucks());
    EXPECT_EQ(TextOf(*bucks), std::to_string(Bucks()));
    EXPECT_GT(countingFrames, 0) << "the number counted down rather than jumped";

    // A tip dropped beside the player, off the pads (the bought bay's next level shows where he
    // stood), flies to him and counts the entry up.
    ASSERT_TRUE(WalkTo({{at.x, 0, -4.0f}}));
    auto* tip = CorePool::Get<CollectableCashView>(PoolKeys::CollectableCashView);
    ASSERT_NE(tip, nullptr);
    tip->SetData(GameResource(40, Currency::Bucks));
    const glm::vec3 stand = player->Position();
    tip->Transform()->SetPosition(stand + glm::vec3(0, 0.75f, -3.0f));
    core->World()->AddActor(tip).Forget();
    tip->Drop(stand + glm::vec3(0, 0, -3.0f));
    const int32_t beforeTip = Bucks();
    countingFrames = 0;
    ASSERT_TRUE(WalkTo({stand + glm::vec3(0, 0, -2.0f)}));
    ASSERT_TRUE(WaitWithoutBucksFlight([&] {
        WatchCount(beforeTip, beforeTip + 40);
        return Bucks() == beforeTip + 40;
    }, 600)) << "the tip reaches the wallet";
    WaitWithoutBucksFlight([&] {
        WatchCount(beforeTip, beforeTip + 40);
        return false;
    }, 60);
    EXPECT_EQ(bucks->Value(), Bucks());
    EXPECT_GT(countingFrames, 0) << "the number counted up";
    EXPECT_EQ(bucksFlights, 0) << "no particles fly through the bar";
    EXPECT_GT(checkedFrames, 0);
}

TEST_F(StationTopBar, TheOwnedBaysOpeningFliesItsExperienceIntoTheLevelEntry) {
    // The bay opens with its first level's experience, credited without a count and flown in.
    const int32_t experience = data->Player()->Experience();
    ASSERT_GT(experience, 0);
    ASSERT_EQ(Vfx::CurrencyFlyFx::UsedFxs(9).size(), 1u) << "its flight is on its way";
    const auto fx = Vfx::CurrencyFlyFx::UsedFxs(9).front();
    EXPECT_EQ(fx->Particles().size(), 3u);
    EXPECT_LT(level->Value(), experience);
    ASSERT_TRUE(Wait([&] { return level->Value() == experience; }, 120)) << "counted once the particles are in";
    // Out of what the shipped levels ask for level 2.
    auto levels = Tools::Services::FindService<ConfigsService>()->Get<Configs::LevelsConfig>();
    ASSERT_GE(levels->LevelConfigs().size(), 2u);
    EXPECT_EQ(TextOf(*level), std::to_string(experience) + "/" + std::to_string(levels->LevelConfigs()[1].RequiredExp()));
    EXPECT_EQ(level->LabelLevel()->Value(), "1");
}

TEST_F(StationTopBar, ADeliveredSpringPartsRewardFliesIntoItsEntries) {
    // The opening bay's flight over first.
    ASSERT_TRUE(Wait([] { return Vfx::CurrencyFlyFx::UsedFxs(9).empty(); }, 300));
    // A car's delivery pad beside the player, and an absorber in his hands.
    const glm::vec3 stand = player->Position();
    auto* pad = CorePool::Get<DeliveryMarkerActor>(PoolKeys::DeliveryMarkerActor);
    ASSERT_NE(pad, nullptr);
    pad->Init(CarriableType::Absorber);
    pad->GetTransform()->SetPosition(stand + glm::vec3(-2.5f, 0, 0));
    core->World()->AddActor(pad).Forget();
    pad->ShowAnimated().Forget();
    auto* part = CorePool::Get<CarriableObjectActor>(PoolKeys::CarriableObjectActor);
    ASSERT_NE(part, nullptr);
    auto loaded = part->Init(CarriableType::Absorber);
    ASSERT_TRUE(Wait([&] { return loaded.IsCompleted() && pad->IsShown(); }, 120));
    CharacterCarryController* hands = player->GetCompanions().carry.Get();
    ASSERT_NE(hands, nullptr);
    hands->Add(part);
    ASSERT_TRUE(Wait([&] { return hands->HasObject(CarriableType::Absorber); }, 60));

    const int32_t bucksBefore = Bucks();
    const int32_t experienceBefore = data->Player()->Experience();
    // Every flight on the page layer, and the one the bucks entry keeps until its count takes it.
    std::vector<std::shared_ptr<Vfx::CurrencyFx>> flights;
    std::shared_ptr<Vfx::CurrencyFx> intoBucks;
    const auto note = [&] {
        for (const auto& fx : Vfx::CurrencyFlyFx::UsedFxs(9))
            if (std::find(flights.begin(), flights.end(), fx) == flights.end()) flights.push_back(fx);
        if (bucks->CurrencyFx()) intoBucks = bucks->CurrencyFx();
    };
    ASSERT_TRUE(WalkTo({pad->GetTransform()->Position()}));
    ASSERT_TRUE(Wait([&] {
        note();
        return pad->ItemReceived();
    }, 600)) << "the part is delivered";
    // The shipped spring reward: 15 bucks and 5 experience, each flown into its entry.
    EXPECT_EQ(Bucks(), bucksBefore + 15);
    EXPECT_EQ(data->Player()->Experience(), experienceBefore + 5);
    ASSERT_EQ(flights.size(), 2u) << "one flight into each entry";
    EXPECT_NE(std::find(flights.begin(), flights.end(), intoBucks), flights.end());
    for (const auto& fx : flights) {
        EXPECT_FLOAT_EQ(fx->Duration(), 0.96f);
        EXPECT_EQ(fx->Particles().size(), 3u);
    }
    // Counted once the particles are in (0.96 s, then 0.4 s); the bursts end after their particles.
    Wait([&] {
        note();
        return false;
    }, 200);
    EXPECT_EQ(flights.size(), 2u);
    for (const auto& fx : flights) EXPECT_EQ(fx->CurrentLayer(), -1) << "finished and cleared";
    EXPECT_EQ(bucks->Value(), Bucks());
    EXPECT_EQ(level->Value(), data->Player()->Experience());
    EXPECT_EQ(TextOf(*bucks), std::to_string(Bucks()));
}

}  // namespace
