// The daily rewards popup over the shipped template and tuning: the week's slots, the plain and
// the advert claim, the gifts of the session bar, the vehicle days, the pooled views given back,
// and the in-game page's opening action that opens it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Debug.h"
#include "FxManager/PoolableFx.h"
#include "Scripts/DailyRewards/DailyRewardsService.h"
#include "Scripts/Triggers/FeatureNames.h"
#include "Scripts/UI/Elements/MultiText.h"
#include "Scripts/UI/Page/DailyRewardsAction.h"
#include "Scripts/UI/Popup/DailyRewards/DailyRewardsPopup.h"
#include "Scripts/Vehicles/ITemporaryRides.h"
#include "UIFramework/Control/BaseButton.h"
#include "UIFramework/Element/Image.h"
#include "game/Scripts/Triggers/FeatureGateDouble.h"
#include "game/Scripts/UI/Popup/LevelUp/LevelUpTestSupport.h"

namespace {

using namespace Geartide;
using Geartide::DailyRewards::DailyRewardsService;
using UI::DailyRewards::DailyRewardsSlotView;
using UI::DailyRewards::ResourceDailyRewardView;
using UI::DailyRewards::VehicleDailyRewardView;

// Rides granted, written down in place of the running core's.
class RecordedRides : public Vehicles::ITemporaryRides {
public:
    // Appends its arguments and finishes without awaiting anything, so a claim is not held for the
    // length of the ride. The seconds are kept as they arrive, which lets a test see whether the
    // multiplier was already applied.
    Engine::Task<void> Ride(VehicleType type, float seconds, float speedBonus) override {
        rides.push_back({type, seconds, speedBonus});
        co_return;
    }
    // The trailing underscore keeps the type apart from the method Ride, whose name would
    // otherwise hide it inside the class.
    struct Ride_ {
        VehicleType type;
        float seconds;
        float bonus;
    };
    std::vector<Ride_> rides;
};

// Runs the shipped daily rewards with only the feature gate, the adverts and the rides replaced.
// Tests move the service to a chosen day, open the popup through the real popup manager and press
// its buttons, then pump frames until the counted closing. Warnings and errors logged between
// SetUp and TearDown fail the test.
class DailyRewardsPopupTest : public ::testing::Test {
protected:
    // The sink comes first so that the start of the services is listened to as well. It also has
    // to be set before any assertion, because TearDown runs and removes it even when an assertion
    // ends SetUp early.
    void SetUp() override {
        // The shipped template, pools and effects: a normal opening logs no warning.
        sink = Engine::Debug::AddSink([this](const Engine::LogEntry& entry) {
            if (entry.type != Engine::LogType::Log) logged.push_back(entry.message);
        });
        ASSERT_NE(WindowsHolders::Instance(), nullptr);
        // Found before the shipped gate: the feature is ready from the start.
        features.unlocked.insert(Triggers::FeatureNames::DailyReward);
        Tools::Services::RegisterService(features);
        host.StartServices();
        // Swapped after the services have started, so that a service registered by then is the one
        // replaced. The double goes in under the base type, which is the type lookups ask for.
        if (Tools::Services::IsServiceRegistered<Ads::AdsService>()) Tools::Services::UnregisterService<Ads::AdsService>();
        Tools::Services::RegisterServiceAs<Ads::AdsService>(ads);
        auto* data = Tools::Services::Get<DataService>();
        ASSERT_NE(data, nullptr);
        player = data->Player();
        service = Tools::Services::Get<DailyRewardsService>();
        ASSERT_NE(service, nullptr) << "the services config starts the daily rewards";
        // The service can be registered before it has started, so frames are pumped until it
        // reports ready, 300 at most.
        ASSERT_TRUE(host.RunUntil([&] { return service->IsStarted(); }, 300)) << "the shipped config loads";
        Vehicles::ITemporaryRides::SetCurrent(&rides);
        // The cast gives null for other popups, which adds 0, so closings counts this popup alone.
        closed = Popup::CloseCompleted.Subscribe([this](Popup* popup) { closings += dynamic_cast<DailyRewardsPopup*>(popup) != nullptr; });
    }
    // The current rides are a global pointer into this fixture and the sink's lambda captures it,
    // so both are withdrawn before the members are destroyed. The collected messages are reported
    // here, one failure each.
    void TearDown() override {
        Vehicles::ITemporaryRides::SetCurrent(nullptr);
        Engine::Debug::RemoveSink(sink);
        for (const std::string& message : logged) ADD_FAILURE() << "logged: " << message;
    }

    // Null unless the popup exists, is active along with its parents, and has no other popup above
    // it. A popup that is open but covered therefore counts as not shown.
    static DailyRewardsPopup* Shown() {
        auto* popup = PopupManager::GetPopup<DailyRewardsPopup>();
        return popup && popup->GetSceneObject()->ActiveInHierarchy() && PopupManager::IsTop<DailyRewardsPopup>() ? popup
                                                                                                                : nullptr;
    }
    // Waits up to 120 frames for the popup, then 30 more for its slots and views to come out. It
    // asks Shown again at the end, since the popup may have gone meanwhile; null means it did not
    // open or did not stay.
    DailyRewardsPopup* Open() {
        PopupManager::Open<DailyRewardsPopup>();
        if (!host.RunUntil([] { return Shown() != nullptr; }, 120)) return nullptr;
        host.RunFrames(30);
        return Shown();
    }
    // Counts from the moment of the call: a closing completed earlier is not seen, so call it
    // straight after the press that should close the popup.
    bool WaitClosed(int frames = 600) {
        const int before = closings;
        return host.RunUntil([&] { return closings > before; }, frames);
    }
    // Days claimed outside the popup, as earlier runs would have.
    void ClaimEarlierDays(int days) {
        // Each call adds one day to the count, and the received flag is cleared once at the end so
        // that the following day can be claimed. With days = 4, day 5 becomes the current one.
        for (int i = 0; i < days; ++i) service->SetDayReceivedStatus();
        service->DataManager()->Data().WasRewardReceive = false;
    }
    // Days run from 1 and the slots from 0, so day 3 is the slot at index 2.
    static const DailyRewardsSlotView& Slot(const DailyRewardsPopup& popup, int day) {
        return *popup.Slots().Slots().at(day - 1).Get();
    }
    // Reads the node's own flag, whatever the state of its parents; a null node counts as
    // inactive.
    static bool Active(Engine::Transform* node) { return node && node->GetSceneObject()->ActiveSelf(); }

    // Members are destroyed from last to first, so the order matters: closed unsubscribes while
    // the host still lives, and the host goes before the gate, the adverts and the rides that its
    // services use.
    TestSupport::FeatureGateDouble features;
    LevelUpTests::ScriptedAds ads;
    RecordedRides rides;
    LevelUpTests::GameHost host;
    Data::PlayerDataManager* player = nullptr;
    DailyRewardsService* service = nullptr;
    int closings = 0;
    Engine::ScopedSubscription closed;
    int sink = 0;
    std::vector<std::string> logged;
};

// With two days claimed the week splits into days 1 and 2 claimed, day 3 current and days 4 to 7
// locked, so one opening covers all three states.
TEST_F(DailyRewardsPopupTest, TheWeekShowsClaimedDaysTheCurrentDayAndLockedDaysWithTheirNumbers) {
    ClaimEarlierDays(2);
    DailyRewardsPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->Slots().Slots().size(), 7u);
    EXPECT_EQ(popup->Slots().CurrentView(), &Slot(*popup, 3));
    for (int day = 1; day <= 7; ++day) {
        SCOPED_TRACE(day);
        const DailyRewardsSlotView& slot = Slot(*popup, day);
        const bool claimed = day < 3, current = day == 3;
        EXPECT_EQ(Active(slot.ReceivedContainer()), claimed);
        // The number belongs to locked days only: a claimed day has its mark and the current day
        // its idle effect instead.
        EXPECT_EQ(slot.DayNumberText()->GetSceneObject()->ActiveSelf(), !claimed && !current);
        if (!claimed && !current) {
            EXPECT_EQ(slot.DayNumberText()->Value(), "Day\n" + std::to_string(day));
            EXPECT_TRUE(slot.RewardViews().empty());
        }
        EXPECT_EQ(slot.IdleVfx() != nullptr, current);
    }
    // Day 3 grants 100 bucks; day 1 50; day 2 an experience token.
    ASSERT_EQ(Slot(*popup, 3).RewardViews().size(), 1u);
    auto* bucks = dynamic_cast<ResourceDailyRewardView*>(Slot(*popup, 3).RewardViews()[0].Get());
    ASSERT_NE(bucks, nullptr);
    EXPECT_EQ(bucks->RewardInfo()->Value(), "100");
    EXPECT_EQ(bucks->Icon()->Sprite()->Name(), "Bucks");
    EXPECT_EQ(Slot(*popup, 1).RewardViews().size(), 1u) << "a claimed day shows its rewards under the mark";
    EXPECT_EQ(popup->ClaimAdsButtonText()->Value(), "Claim x2") << "the shipped multiplier";
    EXPECT_FALSE(popup->TimerText()->Value().empty());
    EXPECT_EQ(popup->ProgressBar()->DayNumberText()->Value(), "2");
    // The bar runs over 28 days, not over the week: two claimed days fill 2/28, about 0.07.
    EXPECT_FLOAT_EQ(popup->ProgressBar()->Value(), 2.0f / 28.0f);
    ASSERT_EQ(popup->Gifts().size(), 4u);
    EXPECT_EQ(popup->Gifts()[0]->DayNumberText()->Value(), "7");
    EXPECT_FALSE(Active(popup->Gifts()[0]->ReceivedContainer()));
}

TEST_F(DailyRewardsPopupTest, TheIdleEffectOfTheSeventhDayIsItsOwn) {
    EXPECT_EQ(DailyRewardsSlotView::IdleEffectName(7), "DailyRewardIdle_Day7_Vfx");
    for (int day : {1, 2, 6}) EXPECT_EQ(DailyRewardsSlotView::IdleEffectName(day), "DailyRewardIdle_Day1_Vfx");
    ClaimEarlierDays(6);
    DailyRewardsPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(Slot(*popup, 7).IdleVfx(), nullptr);
    // Searched for rather than compared whole, so that anything else in the instance's name does
    // not matter.
    EXPECT_NE(Slot(*popup, 7).IdleVfx()->GetSceneObject()->Name().find("DailyRewardIdle_Day7_Vfx"), std::string::npos);
}

TEST_F(DailyRewardsPopupTest, ThePlainClaimGrantsTheDayOnceAndClosesAndTheNextOpeningShowsItClaimed) {
    const int32_t bucks = player->Bucks();
    int claimedEvents = 0;
    Engine::ScopedSubscription claimed = service->RewardsClaimed.Subscribe([&] { ++claimedEvents; });
    DailyRewardsPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->ClaimButton()->OnClick();
    // A second press while the reward flies claims nothing more.
    popup->ClaimButton()->OnClick();
    popup->ClaimAdsButton()->OnClick();
    // No frame has run since the presses, so the 50 bucks of day 1 were granted inside the first
    // click and not by the flight.
    EXPECT_EQ(player->Bucks(), bucks + 50) << "received at once";
    EXPECT_TRUE(service->WasRewardReceive());
    EXPECT_EQ(service->TotalDaysSpends(), 1);
    ASSERT_TRUE(WaitClosed());
    // Checked again after the flight, which must only show the reward and not add it a second
    // time.
    EXPECT_EQ(player->Bucks(), bucks + 50);
    EXPECT_EQ(claimedEvents, 1);
    // The advert button pressed after the plain claim must not even ask for an advert.
    EXPECT_TRUE(ads.placements.empty());

    // The next day: the first slot claimed, the second current, one set of views per slot.
    service->DataManager()->Data().WasRewardReceive = false;
    popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Active(Slot(*popup, 1).ReceivedContainer()));
    EXPECT_EQ(popup->Slots().CurrentView(), &Slot(*popup, 2));
    EXPECT_EQ(Slot(*popup, 1).RewardViews().size(), 1u);
    EXPECT_EQ(Slot(*popup, 2).RewardViews().size(), 1u);
}

// Needs no fixture: the amount and the button's text are computed by static functions, without a
// scene or services.
TEST(DailyRewardAmounts, AMultipliedAmountRoundsUpButAFloatHairAboveAWholeNumberStaysOnIt) {
    struct Case {
        int32_t amount;
        float multiplier;
        int32_t granted;
    };
    // 75 x 1.5 is 112.5 and rounds up to 113. The float 1.2 lies slightly above 1.2, so 100 times
    // it is about 120.000005, which a plain ceiling would turn into 121; 120 is expected. A real
    // fraction still rounds up: 3 x 1.1 is 3.3 and gives 4.
    const Case cases[] = {{75, 1.5f, 113}, {75, 1, 75}, {150, 2, 300}, {100, 1.2f, 120}, {50, 1.2f, 60}, {3, 1.1f, 4}, {7, 0.5f, 4}};
    for (const Case& c : cases)
        EXPECT_EQ(ResourceDailyRewardView::MultipliedAmount(c.amount, c.multiplier), c.granted)
            << c.amount << " x " << c.multiplier;
    EXPECT_EQ(DailyRewardsPopup::ClaimAdsText(1.5f), "Claim x1.5");
    EXPECT_EQ(DailyRewardsPopup::ClaimAdsText(2), "Claim x2");
}

TEST_F(DailyRewardsPopupTest, TheAdvertClaimMultipliesTheResourcesRoundedUpAndAFailedAdvertGrantsNothing) {
    ClaimEarlierDays(4);  // day 5: 150 bucks and an experience token
    const int32_t bucks = player->Bucks(), tokens = player->ExperienceTokens();
    DailyRewardsPopup* popup = Open();
    ASSERT_NE(popup, nullptr);

    ads.watched = false;
    // Nothing should happen after this press, so there is no event to wait for and a fixed number
    // of frames is run instead.
    popup->ClaimAdsButton()->OnClick();
    host.RunFrames(30);
    EXPECT_EQ(Shown(), popup) << "the popup stays open";
    EXPECT_FALSE(service->WasRewardReceive());
    EXPECT_EQ(player->Bucks(), bucks);

    ads.watched = true;
    // The same popup takes a second press: an advert that failed must not leave its buttons locked
    // as a claim does.
    popup->ClaimAdsButton()->OnClick();
    ASSERT_TRUE(WaitClosed());
    // The unwatched advert was requested too, hence two placements.
    ASSERT_EQ(ads.placements.size(), 2u);
    EXPECT_EQ(ads.placements.back(), Ads::RewardAdsPlacement::level_up);
    EXPECT_EQ(ads.anchors.back(), nullptr);
    // 150 bucks and 1 token, each times 2, give 300 and 2.
    EXPECT_EQ(player->Bucks(), bucks + 300);
    EXPECT_EQ(player->ExperienceTokens(), tokens + 2);
    EXPECT_EQ(service->TotalDaysSpends(), 5);
}

TEST_F(DailyRewardsPopupTest, AVehicleDayRidesForItsSecondsTimesTheMultiplier) {
    ClaimEarlierDays(3);  // day 4: a scooter for 90 s
    DailyRewardsPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(Slot(*popup, 4).RewardViews().size(), 1u);
    auto* vehicle = dynamic_cast<VehicleDailyRewardView*>(Slot(*popup, 4).RewardViews()[0].Get());
    ASSERT_NE(vehicle, nullptr);
    EXPECT_EQ(vehicle->VehicleName(), "Scooter");
    EXPECT_EQ(vehicle->Icon()->Sprite()->Name(), "Vehicle_Scooter");
    popup->ClaimAdsButton()->OnClick();
    ASSERT_TRUE(WaitClosed());
    ASSERT_EQ(rides.rides.size(), 1u);
    EXPECT_EQ(rides.rides[0].type, VehicleType::Scooter);
    // 90 seconds times the advert multiplier 2.
    EXPECT_FLOAT_EQ(rides.rides[0].seconds, 180);
    EXPECT_GT(rides.rides[0].bonus, 0);
}

TEST_F(DailyRewardsPopupTest, TheClaimThatReachesAGiftsDayGrantsItUnmultipliedAndOtherClaimsOnlyMoveTheBar) {
    ClaimEarlierDays(6);  // day 7 reaches the first gift: 10 gems
    const int32_t gems = player->Gems(), bucks = player->Bucks();
    DailyRewardsPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    // Kept from before the press, so the mark can be watched on this very view while the claim
    // runs.
    UI::DailyRewards::GiftPointView* gift = popup->Gifts()[0].Get();
    popup->ClaimAdsButton()->OnClick();
    // The gift is marked received while the popup is still up.
    ASSERT_TRUE(host.RunUntil([&] { return Active(gift->ReceivedContainer()); }, 300));
    // The seventh claim moves the bar to 7/28, a quarter, where the first of the four gifts
    // stands.
    EXPECT_FLOAT_EQ(popup->ProgressBar()->Value(), 7.0f / 28.0f);
    EXPECT_FALSE(Active(popup->Gifts()[1]->ReceivedContainer()));
    ASSERT_TRUE(WaitClosed());
    // The day: 300 bucks and 10 gems, doubled; the gift: 10 gems as configured.
    EXPECT_EQ(player->Bucks(), bucks + 600);
    EXPECT_EQ(player->Gems(), gems + 20 + 10);

    // The eighth claim reaches no gift.
    service->DataManager()->UpdateData();
    // Taken again because the first claim changed the gems; the eighth claim is measured from
    // here.
    const int32_t gemsAfter = player->Gems();
    popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Active(popup->Gifts()[0]->ReceivedContainer())) << "a gift passed stays received";
    EXPECT_FALSE(Active(popup->Gifts()[1]->ReceivedContainer()));
    popup->ClaimButton()->OnClick();
    ASSERT_TRUE(WaitClosed());
    EXPECT_EQ(player->Gems(), gemsAfter);
    EXPECT_EQ(service->TotalDaysSpends(), 8);
}

TEST_F(DailyRewardsPopupTest, ADayEndWhileThePopupIsOnTopReopensItOnTheNewDayWithOneSetOfViewsPerSlot) {
    ClaimEarlierDays(1);
    int openings = 0;
    Engine::ScopedSubscription opened =
        Popup::OpenStarted.Subscribe([&](Popup* popup) { openings += dynamic_cast<DailyRewardsPopup*>(popup) != nullptr; });
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(openings, 1);
    // Today's reward taken while it is up; then the day ends.
    service->SetDayReceivedStatus();
    // Read before the clock moves, so that a closing caused by the advance itself is counted.
    const int before = closings;
    host.AdvanceClock(service->TimeLeft());
    // All three are needed: the old popup has closed, a second opening has begun, and the new
    // popup is on top.
    ASSERT_TRUE(host.RunUntil([&] { return closings > before && openings == 2 && Shown(); }, 300));
    host.RunFrames(30);
    DailyRewardsPopup* popup = Shown();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(service->WasRewardReceive());
    // One earlier day plus the one taken while the popup was up make two claimed days, so the new
    // day is day 3.
    EXPECT_EQ(popup->Slots().CurrentView(), &Slot(*popup, 3));
    for (int day = 1; day <= 3; ++day) EXPECT_EQ(Slot(*popup, day).RewardViews().size(), 1u) << day;
    // The countdown must run again, or the end of the new day would go unnoticed.
    EXPECT_TRUE(service->RefreshTimer().IsStarted());
}

// Follows the action through its answers: no while the day is taken, yes once it can be claimed,
// then no again. After that it performs the opening and waits for the closing.
TEST_F(DailyRewardsPopupTest, TheOpeningActionOpensThePopupOncePerRunAndKeepsItsTurnWhileTheDayIsTaken) {
    DailyRewardsAction action;
    // Today's reward taken: no turn is used.
    service->SetDayReceivedStatus();
    EXPECT_FALSE(action.IsActive());
    EXPECT_FALSE(action.WasOpenedThisRun());
    // The day refreshed during the run: the next show opens it.
    service->DataManager()->Data().WasRewardReceive = false;
    // IsActive is not a plain query: a yes uses up the turn. Calling it once more, even just to
    // look, changes what the next caller gets.
    ASSERT_TRUE(action.IsActive());
    EXPECT_TRUE(action.WasOpenedThisRun());
    EXPECT_FALSE(action.IsActive()) << "once per run";

    auto perform = action.Perform(nullptr);
    ASSERT_TRUE(host.RunUntil([] { return Shown() != nullptr; }, 120));
    EXPECT_FALSE(perform.IsCompleted()) << "it waits for the popup to close";
    // Closing without a claim is enough to complete the action.
    Shown()->BackPressed();
    ASSERT_TRUE(host.RunUntil([&] { return perform.IsCompleted(); }, 300));

    // A feature not ready uses up the turn and answers no.
    DailyRewardsAction notReady;
    // Emptying the set makes the gate answer that the feature is not ready. Unlike a taken day,
    // which keeps the turn for later, this spends it.
    features.unlocked.clear();
    EXPECT_FALSE(notReady.IsActive());
    EXPECT_TRUE(notReady.WasOpenedThisRun());
}

}  // namespace
