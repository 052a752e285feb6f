// The daily challenges popup over the shipped template and tuning: the rows and their order, a
// task's claim, the bar and the main reward across openings, the go hints, the timer, and the day
// end while it is on top.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/DailyChallenges/DailyChallengesService.h"
#include "Scripts/Data/Storage.h"
#include "Scripts/Triggers/FeatureNames.h"
#include "Scripts/UI/Elements/MultiText.h"
#include "Scripts/UI/Popup/DailyChallenges/DailyChallengesPopup.h"
#include "Scripts/UI/Popup/Upgrade/UpgradePopup.h"
#include "Scripts/UI/UIFlow/Page.h"
#include "UIFramework/Control/BaseButton.h"
#include "UIFramework/Element/Image.h"
#include "game/Scripts/Triggers/FeatureGateDouble.h"
#include "game/Scripts/UI/Popup/LevelUp/LevelUpTestSupport.h"

namespace {

using namespace Geartide;
using Geartide::DailyChallenges::DailyChallengesData;
using Geartide::DailyChallenges::DailyChallengesService;
using Geartide::DailyChallenges::TaskModel;
using Geartide::DailyChallenges::TaskType;
using UI::DailyChallenges::DailyTasksController;
using UI::DailyChallenges::TaskView;

// Builds a task in a chosen state. A current amount below the target is still in progress, one
// that reaches it unclaimed can be claimed, and claimed is set separately: 2 of 2 with claimed
// false is ready to claim.
TaskModel Task(TaskType type, const std::string& id, int current, int target, bool claimed, GameResource reward) {
    TaskModel task;
    task.TaskType = type;
    task.TaskId = id;
    task.CurrentAmount = current;
    task.TargetAmount = target;
    task.IsClaimed = claimed;
    task.Reward = reward;
    return task;
}

// Runs the popup against the started service. Tests set the task list first, then open the popup
// and press its buttons directly, and any warning or error logged on the way fails the test in
// TearDown.
class DailyChallengesPopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The shipped template, pool and config: a normal opening logs no warning.
        sink = Engine::Debug::AddSink([this](const Engine::LogEntry& entry) {
            if (entry.type != Engine::LogType::Log) logged.push_back(entry.message);
        });
        ASSERT_NE(WindowsHolders::Instance(), nullptr);
        // Unlocked and registered before the services start, so they find the feature open from
        // the beginning.
        features.unlocked.insert(Triggers::FeatureNames::DailyChallenge);
        Tools::Services::RegisterService(features);
        host.StartServices();
        auto* data = Tools::Services::Get<DataService>();
        ASSERT_NE(data, nullptr);
        player = data->Player();
        service = Tools::Services::Get<DailyChallengesService>();
        ASSERT_NE(service, nullptr) << "the services config starts the daily challenges";
        // The config arrives while frames run, so the set-up waits until it is there and the
        // refresh timer is going as well; the tests rely on both.
        ASSERT_TRUE(host.RunUntil([&] { return service->Config() != nullptr && service->RefreshTimer().IsStarted(); }, 300))
            << "the shipped config loads";
        EXPECT_EQ(service->SessionTasks().size(), 5u) << "the shipped set size";
        // The event is raised for every popup, so the cast picks out this one: the comparison adds
        // 1 for the daily challenges popup and 0 for others.
        closed = Popup::CloseCompleted.Subscribe([this](Popup* popup) { closings += dynamic_cast<DailyChallengesPopup*>(popup) != nullptr; });
    }
    void TearDown() override {
        // The sink's lambda holds a pointer to this fixture, so it has to be removed before the
        // fixture is destroyed.
        Engine::Debug::RemoveSink(sink);
        for (const std::string& message : logged) ADD_FAILURE() << "logged: " << message;
    }

    // Today's set as the test needs it, saved.
    void SetTasks(std::vector<TaskModel> tasks, bool mainReceived = false) {
        // Replaces the list in the service's own data. Each test that needs its own tasks does
        // this before it opens the popup.
        service->DataManager()->Data().SessionTasks = std::move(tasks);
        service->DataManager()->Data().IsMainRewardReceived = mainReceived;
        service->DataManager()->Save();
    }
    // Reads the file again instead of the service's memory, so a check on the result proves that
    // the change was really saved. With no file it gives empty data.
    DailyChallengesData Saved() {
        auto saved = Data::Storage::LoadData<DailyChallengesData>(service->DataManager()->RelativeFilePath());
        return saved ? *saved : DailyChallengesData{};
    }
    // Gives the popup only while it exists, is active in the scene and is on top; otherwise null,
    // so it also serves as the condition to wait on.
    static DailyChallengesPopup* Shown() {
        auto* popup = PopupManager::GetPopup<DailyChallengesPopup>();
        return popup && popup->GetSceneObject()->ActiveInHierarchy() && PopupManager::IsTop<DailyChallengesPopup>()
                   ? popup
                   : nullptr;
    }
    // Waits for the popup to be on top and then runs 30 more frames for the opening to settle. The
    // popup is looked up again at the end, so null is returned if it did not stay on top.
    DailyChallengesPopup* Open() {
        PopupManager::Open<DailyChallengesPopup>();
        if (!host.RunUntil([] { return Shown() != nullptr; }, 120)) return nullptr;
        host.RunFrames(30);
        return Shown();
    }
    bool Close() {
        DailyChallengesPopup* popup = Shown();
        if (!popup) return false;
        // Read before the press, so that a close which completes within BackPressed is counted
        // too.
        const int before = closings;
        popup->BackPressed();
        return host.RunUntil([&] { return closings > before; }, 300);
    }
    // Finds a row by its task id, or gives null when there is none. Entries in the list can be
    // empty, so each is checked first.
    static TaskView* Row(const DailyChallengesPopup& popup, const std::string& id) {
        for (const auto& row : popup.Tasks().Tasks())
            if (row && row->ID() == id) return row.Get();
        return nullptr;
    }
    // Keeps a place for an empty entry as "gone", so a lost row shows up in the comparison instead
    // of shortening the list unnoticed.
    static std::vector<std::string> Order(const DailyChallengesPopup& popup) {
        std::vector<std::string> ids;
        for (const auto& row : popup.Tasks().Tasks()) ids.push_back(row ? row->ID() : "gone");
        return ids;
    }
    // The height at which a row rests: the first is at 440 and each next one is lower by a row's
    // height plus the space between rows, so index 2 is two such steps down.
    static float RowY(int index) { return 440.0f - static_cast<float>(index) * (DailyTasksController::TaskViewHeight + DailyTasksController::Space); }
    // Looks at the object's own flag and not at its parents', and counts a null component as
    // inactive.
    static bool Active(Engine::Component* c) { return c && c->GetSceneObject()->ActiveSelf(); }

    // Declared before the host, so it is destroyed after it and stays valid while the host is torn
    // down.
    TestSupport::FeatureGateDouble features;
    LevelUpTests::GameHost host;
    Data::PlayerDataManager* player = nullptr;
    DailyChallengesService* service = nullptr;
    int closings = 0;
    // Declared after the counter it changes, so the subscription ends before the counter goes.
    Engine::ScopedSubscription closed;
    int sink = 0;
    std::vector<std::string> logged;
};

TEST_F(DailyChallengesPopupTest, ARowShowsItsTaskWithItsDescriptionAndTheButtonItsStateAllows) {
    // One task for each state: in progress, ready to claim, and already claimed.
    SetTasks({Task(TaskType::FixedBreakage, "fixed_breakage_10", 4, 10, false, GameResource(100, Currency::Bucks)),
              Task(TaskType::SpendGems, "spend_gems_20", 20, 20, false, GameResource(5, Currency::ExperienceTokens)),
              Task(TaskType::BoxOpen, "box_open_1", 1, 1, true, GameResource(3, Currency::Gems))});
    DailyChallengesPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(Order(*popup), (std::vector<std::string>{"fixed_breakage_10", "spend_gems_20", "box_open_1"}));
    struct Case {
        const char* id;
        const char* description;
        const char* progress;
        float fill;
        bool claim, go, completed;
        bool completedSprite;
    };
    // The completed sprite marks the row that is ready to claim, not the claimed one. The claimed
    // row keeps its claim button's own flag on and is told apart by its completed container. The
    // fill is current over target, so 4 of 10 gives 0.4.
    const Case cases[] = {{"fixed_breakage_10", "Fix 10 breakages", "4/10", 0.4f, false, true, false, false},
                          {"spend_gems_20", "Spend 20 gems", "20/20", 1.0f, true, false, false, true},
                          {"box_open_1", "Open a repair bay", "1/1", 1.0f, true, false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        TaskView* row = Row(*popup, c.id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->Description()->Value(), c.description);
        EXPECT_EQ(row->ProgressAmount()->Value(), c.progress);
        EXPECT_FLOAT_EQ(row->TaskProgress()->FillAmount(), c.fill);
        EXPECT_EQ(Active(row->ClaimButton()), c.claim);
        EXPECT_EQ(Active(row->GoButton()), c.go);
        EXPECT_EQ(Active(row->CompletedContainer()), c.completed);
        EXPECT_EQ(Active(row->UncompletedContainer()), !c.completed);
        EXPECT_EQ(row->Background()->Sprite(), c.completedSprite ? row->CompletedSprite() : row->UncompletedSprite());
    }
    EXPECT_EQ(Row(*popup, "fixed_breakage_10")->RewardAmount()->Value(), "100");
    // The bar counts claimed tasks, not finished ones: two tasks have reached their target here,
    // but only one is claimed.
    EXPECT_EQ(popup->ProgressBar()->ProgressAmount()->Value(), "1/3");
    EXPECT_FALSE(popup->TimerText()->Value().empty());
}

TEST_F(DailyChallengesPopupTest, AClaimedMiddleRowIsRecordedWithItsRewardAtOnceAndMovesToTheBottomInFront) {
    SetTasks({Task(TaskType::FixedBreakage, "a", 1, 1, false, GameResource(10, Currency::Bucks)),
              Task(TaskType::SpendGems, "b", 2, 2, false, GameResource(4, Currency::Gems)),
              Task(TaskType::BoxOpen, "c", 1, 1, false, GameResource(20, Currency::Bucks))});
    DailyChallengesPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    for (int i = 0; i < 3; ++i) {
        Engine::Transform& row = *popup->Tasks().Tasks()[static_cast<size_t>(i)]->GetTransform();
        EXPECT_NEAR(row.LocalPosition().y, RowY(i), 1e-3) << i;
        EXPECT_FLOAT_EQ(row.LocalPosition().z, -3) << i;
    }
    const int32_t gems = player->Gems();
    TaskView* middle = Row(*popup, "b");
    // Pressed twice in a row with no frame between, so the second press arrives before the row can
    // have changed on screen. The gems must rise by 4, not 8.
    middle->ClaimButton()->OnClick();
    middle->ClaimButton()->OnClick();
    // The claim is saved with the credit, before anything flies: a quit now loses neither.
    EXPECT_EQ(player->Gems(), gems + 4);
    // The size is checked first so that index 1 exists. The saved list keeps its order, so "b" is
    // still at index 1 although its row will move to the bottom.
    ASSERT_EQ(Saved().SessionTasks.size(), 3u);
    EXPECT_TRUE(Saved().SessionTasks[1].IsClaimed);
    // Once the reward has flown the rows reorder and move over 0.3 s.
    Engine::Transform& moving = *middle->GetTransform();
    // The rows rest at z -3, so -10 shows that this row has been brought in front and its move has
    // begun.
    ASSERT_TRUE(host.RunUntil([&] { return moving.LocalPosition().z == -10; }, 600));
    EXPECT_EQ(Order(*popup), (std::vector<std::string>{"a", "c", "b"}));
    // Row 1 is higher than row 2, so a row that is still on its way down has a greater y than its
    // goal.
    EXPECT_GT(moving.LocalPosition().y, RowY(2) + 1) << "moving, not yet there";
    host.RunFrames(30);
    EXPECT_NEAR(moving.LocalPosition().y, RowY(2), 1e-3);
    EXPECT_NEAR(Row(*popup, "c")->GetTransform()->LocalPosition().y, RowY(1), 1e-3) << "the row below moves up";
    EXPECT_EQ(player->Gems(), gems + 4) << "a second press claims nothing";
    EXPECT_TRUE(Active(middle->CompletedContainer()));
    EXPECT_FALSE(Active(middle->UncompletedContainer()));
    EXPECT_EQ(popup->ProgressBar()->ProgressAmount()->Value(), "1/3");
    EXPECT_TRUE(Active(popup->ClaimButtonOverlay())) << "two tasks are still unclaimed";
}

TEST_F(DailyChallengesPopupTest, AReopenedPopupUpdatesTheBarOnceAndGrantsTheMainRewardOnce) {
    SetTasks({Task(TaskType::FixedBreakage, "a", 1, 1, true, GameResource(10, Currency::Bucks)),
              Task(TaskType::SpendGems, "b", 2, 2, false, GameResource(4, Currency::Bucks))});
    // The popup is opened and closed once beforehand, so that rows or listeners left over from the
    // first opening would show up as doubled in the checks below.
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(Close());
    DailyChallengesPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Tasks().Tasks().size(), 2u) << "one row per task after a reopening";
    EXPECT_TRUE(Active(popup->ClaimButtonOverlay()));
    int claims = 0;
    // The service raises this for a task's claim and for the main reward alike, hence 1 after the
    // task and 2 at the end.
    Engine::ScopedSubscription counted = service->RewardClaimed().Subscribe([&] { ++claims; });
    Row(*popup, "b")->ClaimButton()->OnClick();
    // The overlay goes only after the last task's claim has been played out, so this waits for it
    // instead of checking at once.
    ASSERT_TRUE(host.RunUntil([&] { return !Active(popup->ClaimButtonOverlay()); }, 900));
    host.RunFrames(30);
    EXPECT_EQ(claims, 1);
    EXPECT_EQ(popup->ProgressBar()->ProgressAmount()->Value(), "2/2");
    EXPECT_FLOAT_EQ(popup->ProgressBar()->Value(), 1.0f);
    EXPECT_FALSE(Active(popup->ClaimButtonOverlay())) << "every task claimed: the main reward is open";
    // Task "b" pays in bucks, so from here on only the main reward can change the gems.
    const int32_t gems = player->Gems();
    const GameResource reward = service->SessionReward();
    // Fatal on failure, since the amounts below are compared with the gem balance.
    ASSERT_EQ(reward.Currency(), Currency::Gems);
    popup->ClaimMainRewardButton()->OnClick();
    popup->ClaimMainRewardButton()->OnClick();
    // Checked before any frame runs: the credit and the save both have to happen within the first
    // press, and the second must add nothing.
    EXPECT_EQ(player->Gems(), gems + reward.Amount());
    EXPECT_TRUE(Saved().IsMainRewardReceived);
    EXPECT_TRUE(Active(popup->ClaimButtonOverlay()));
    // Gives the overlay time to reach full alpha, and gives a late second grant time to show
    // itself.
    host.RunFrames(60);
    EXPECT_EQ(popup->ClaimButtonOverlay()->Color().a, 255);
    EXPECT_EQ(player->Gems(), gems + reward.Amount());
    EXPECT_EQ(claims, 2);
    // A later opening keeps the button covered.
    ASSERT_TRUE(Close());
    popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Active(popup->ClaimButtonOverlay()));
    // OnClick is called directly, so the overlay cannot catch this press; the refusal has to come
    // from the code behind the button.
    popup->ClaimMainRewardButton()->OnClick();
    EXPECT_EQ(player->Gems(), gems + reward.Amount());
}

TEST_F(DailyChallengesPopupTest, AGoButtonClosesThePopupAndAHintWithNoPlaceOpensNothing) {
    SetTasks({Task(TaskType::SpendGems, "gems", 0, 20, false, GameResource(4, Currency::Bucks)),
              Task(TaskType::DailyRewardClaimed, "daily", 0, 1, false, GameResource(4, Currency::Bucks))});
    // Counts the opening of any popup or page, to catch a hint that leads somewhere after all.
    int openings = 0;
    Engine::ScopedSubscription opened = Popup::OpenStarted.Subscribe([&](Popup*) { ++openings; });
    Engine::ScopedSubscription pages = Page::OpenStarted.Subscribe([&](Page*) { ++openings; });
    for (const char* id : {"gems", "daily"}) {
        SCOPED_TRACE(id);
        DailyChallengesPopup* popup = Open();
        ASSERT_NE(popup, nullptr);
        const int before = closings;
        // Opening the daily challenges popup was itself counted, so the counter starts again just
        // before the press.
        openings = 0;
        Row(*popup, id)->GoButton()->OnClick();
        // The second press comes while the popup is already closing and must not cause a second
        // close.
        Row(*popup, id)->GoButton()->OnClick();
        ASSERT_TRUE(host.RunUntil([&] { return closings > before; }, 300));
        EXPECT_EQ(closings, before + 1);
        EXPECT_EQ(openings, 0) << "the store is not ready: nothing else opens";
    }
}

TEST_F(DailyChallengesPopupTest, ASkillsTasksGoButtonOpensTheUpgradePopupOnItsAbilitiesTabOnceSkillsAreReady) {
    SetTasks({Task(TaskType::AbilityUpgrades, "ability", 0, 1, false, GameResource(4, Currency::Bucks))});
    features.Unlock(Triggers::FeatureNames::Skills);
    DailyChallengesPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    const int before = closings;
    Row(*popup, "ability")->GoButton()->OnClick();
    // The old popup has to finish closing and the new one has to be on top; the two need not
    // happen in the same frame, so both are waited for.
    ASSERT_TRUE(host.RunUntil([&] { return closings > before && PopupManager::IsTop<UI::Upgrade::UpgradePopup>(); }, 300));
    host.RunFrames(30);
    auto* upgrade = PopupManager::GetPopup<UI::Upgrade::UpgradePopup>();
    ASSERT_NE(upgrade, nullptr);
    EXPECT_EQ(upgrade->CurrentLayout(), upgrade->AbilitiesLayout());
}

TEST_F(DailyChallengesPopupTest, TheTimerTextStopsOnceTheCloseBegins) {
    DailyChallengesPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    const std::string before = popup->TimerText()->Value();
    // Moves the clock far enough for the text to differ. This first shows that the timer does run
    // while the popup is open, without which the last check would prove nothing.
    host.AdvanceClock(Engine::TimeSpan::FromMinutes(2));
    host.RunFrames(2);
    const std::string running = popup->TimerText()->Value();
    EXPECT_NE(running, before);
    popup->BackPressed();
    // One frame lets the close begin while the popup, and with it the text, can still be read.
    host.RunFrames(1);
    host.AdvanceClock(Engine::TimeSpan::FromMinutes(2));
    host.RunFrames(2);
    EXPECT_EQ(popup->TimerText()->Value(), running);
}

TEST_F(DailyChallengesPopupTest, ADayEndWhileThePopupIsOnTopReopensItOnTheNewSetWithOneRowPerTask) {
    // The old set is fully claimed and its main reward received, so both the tasks and that flag
    // have to be renewed by the day's end.
    SetTasks({Task(TaskType::FixedBreakage, "old", 1, 1, true, GameResource(10, Currency::Bucks))}, true);
    // Subscribed before the first opening, so that one counts as 1 and the reopening makes it 2.
    int openings = 0;
    Engine::ScopedSubscription opened = Popup::OpenStarted.Subscribe(
        [&](Popup* popup) { openings += dynamic_cast<DailyChallengesPopup*>(popup) != nullptr; });
    ASSERT_NE(Open(), nullptr);
    const int before = closings;
    // Moves the clock by exactly the time left, which brings the day to its end while the popup is
    // on top.
    host.AdvanceClock(service->TimeLeft());
    // Shown is part of the condition because an opening is counted when it starts, before the
    // popup has to be on top.
    ASSERT_TRUE(host.RunUntil([&] { return closings > before && openings == 2 && Shown(); }, 300));
    host.RunFrames(30);
    DailyChallengesPopup* popup = Shown();
    ASSERT_NE(popup, nullptr);
    // Rows kept from the old set, or built twice, would make the two counts differ.
    EXPECT_EQ(popup->Tasks().Tasks().size(), service->SessionTasks().size());
    EXPECT_EQ(service->SessionTasks().size(), 5u);
    EXPECT_EQ(Row(*popup, "old"), nullptr);
    EXPECT_FALSE(service->IsMainRewardReceived());
    // The timer has to be running again, now for the new set.
    EXPECT_TRUE(service->RefreshTimer().IsStarted());
}

}  // namespace
