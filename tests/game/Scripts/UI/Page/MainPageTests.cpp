// The title page over the shipped services and template: however often it was opened, one press
// of play starts one world; its settings button opens the settings; the top bar shows over it.
#include <gtest/gtest.h>

#include "Scripts/Core/Run/BaseCoreController.h"
#include "Scripts/Core/Run/WorldManager.h"
#include "Scripts/UI/Page/MainPage.h"
#include "Scripts/UI/Popup/Settings/SettingsPopup.h"
#include "Scripts/UI/TopBar/MainTopBar.h"
#include "Scripts/UI/TopBar/TopBarService.h"
#include "Scripts/UI/UIFlow/PageManager.h"
#include "Scripts/UI/UIFlow/PopupManager.h"
#include "UIFramework/Control/BaseButton.h"
#include "game/Scripts/UI/Popup/LevelUp/LevelUpTestSupport.h"

namespace {

using namespace Geartide;

class MainPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(WindowsHolders::Instance(), nullptr);
        host.StartServices();
        // Counts each world from here on, so a test can tell one start from two.
        created = WorldManager::RunnerCreated.Subscribe([this](BaseCoreController*) { ++worldsCreated; });
    }
    // Opens the page and waits until its show has completed.
    MainPage* Open() {
        // The count is compared with its value at the call, not with zero; otherwise a second Open
        // would return at once on the completion of the first.
        int before = completions;
        // Subscribed before the open, so a completion raised during the call is not missed, and
        // dropped when this method returns.
        Engine::ScopedSubscription completed = Page::OpenCompleted.Subscribe([&](Page* page) {
            completions += dynamic_cast<MainPage*>(page) != nullptr;
        });
        PageManager::Open<MainPage>();
        if (!host.RunUntil([&] { return completions > before; }, 300)) return nullptr;
        return PageManager::GetPage<MainPage>();
    }

    // The host is declared first and so destroyed last, after the subscription that follows it.
    LevelUpTests::GameHost host;
    Engine::ScopedSubscription created;
    int worldsCreated = 0;
    int completions = 0;
};

TEST_F(MainPageTest, OpenedTwiceOnePressOfPlayStartsOneWorld) {
    MainPage* page = Open();
    ASSERT_NE(page, nullptr);
    // The same view shown twice is the risky case: if each show added another handler to the play
    // button, the single press below would start two worlds.
    ASSERT_EQ(Open(), page) << "the cached view again";
    EXPECT_EQ(worldsCreated, 0) << "the page starts nothing by itself";
    page->PlayButton()->OnClick();
    // The wait leaves time for a second world to turn up before the count is checked.
    host.RunFrames(120);
    EXPECT_EQ(worldsCreated, 1);
    EXPECT_NE(WorldManager::CoreController(), nullptr);
}

TEST_F(MainPageTest, ShowsTheTopBarAndItsSettingsButtonOpensTheSettings) {
    MainPage* page = Open();
    ASSERT_NE(page, nullptr);
    auto* bar = Tools::Services::Get<TopBarService>()->TopBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->GetShowedCurrencies().empty()) << "its default content";
    EXPECT_EQ(bar->GetSceneObject()->Layer(), 9);
    page->SettingsButton()->OnClick();
    EXPECT_TRUE(host.RunUntil([] { return PopupManager::IsTop<SettingsPopup>(); }, 120));
    host.RunFrames(60);
    // Checked after the extra frames, so that problems logged while the popup is showing count
    // too.
    EXPECT_FALSE(host.HasLog(Engine::LogType::Warning, ""));
    EXPECT_FALSE(host.HasLog(Engine::LogType::Error, ""));
}

}  // namespace
