// The in-game page on the game booted whole: its opening actions run one after another once the
// top bar has shown, only then is it interactive; a tutorial running at the show holds back every
// action that does not run in tutorials, yet each is asked; an action that fails fails the open
// and the start; the back key leaves the page open.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Async/Tasks.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Input/InputDriver.h"
#include "Scripts/Core/Character/Stick.h"
#include "Scripts/Services/ITutorialService.h"
#include "Scripts/Services/Service.h"
#include "Scripts/Services/Services.h"
#include "Scripts/UI/Buttons/FeatureButton.h"
#include "Scripts/UI/Page/CorePage/CorePage.h"
#include "Scripts/UI/Popup/Shop/PackPopups.h"
#include "Scripts/UI/TopBar/MainTopBar.h"
#include "Scripts/UI/TopBar/TopBarService.h"
#include "Scripts/UI/UIFlow/MessageManager.h"
#include "Scripts/UI/UIFlow/Page.h"
#include "Scripts/UI/UIFlow/PageManager.h"
#include "Scripts/UI/UIFlow/PopupManager.h"
#include "Scripts/Utility/InfoMessagesHelper.h"
#include "UIFramework/Control/BaseButton.h"
#include "support/BootRun.h"
#include "support/TempFolder.h"

namespace {

using Geartide::CorePage;
using Geartide::ICorePageOpeningAction;
using Geartide::PageManager;
using TestSupport::BootRun;

// What a probe action answers and does.
struct Behaviour {
    bool active = true;
    bool prevent = false;
    bool inTutorial = false;
    bool fails = false;
};

// What the probes did, in order, and how each is to behave, by the probe's letter.
std::vector<std::string> g_log;
std::map<char, Behaviour> g_behaviour;
// Frames a Perform takes.
constexpr int PerformFrames = 10;

bool TopBarShown() {
    auto* service = Geartide::Tools::Services::FindService<Geartide::TopBarService>();
    auto* bar = service ? service->TopBar() : nullptr;
    return bar && !bar->GetShowedCurrencies().empty();
}

bool PageInteractable() {
    auto* page = PageManager::GetPage<CorePage>();
    return page && page->IsInteractable;
}

template <char Letter>
class ProbeAction final : public ICorePageOpeningAction {
public:
    bool IsActive() override {
        g_log.push_back(std::string("asked ") + Letter);
        return Of().active;
    }
    bool PreventOther() const override { return Of().prevent; }
    bool RunInTutorial() const override { return Of().inTutorial; }
    Engine::Task<void> Perform(const Geartide::OpenViewParam* param) override {
        g_log.push_back(std::string("perform ") + Letter + (param ? " with a parameter" : "") +
                        (TopBarShown() ? "" : " before the top bar") + (PageInteractable() ? " while interactive" : ""));
        co_await Engine::Tasks::DelayFrame(PerformFrames);
        if (Of().fails) throw std::runtime_error(std::string("Probe ") + Letter + " failed.");
    }
    std::unique_ptr<ICorePageOpeningAction> Clone() const override { return std::make_unique<ProbeAction>(); }

private:
    static const Behaviour& Of() { return g_behaviour[Letter]; }
};

void RegisterProbes() {
    static const bool once = [] {
        Engine::TypeRegistry::Register<ICorePageOpeningAction, ProbeAction<'A'>>("ProbeActionA", "Tests.ProbeActionA");
        Engine::TypeRegistry::Register<ICorePageOpeningAction, ProbeAction<'B'>>("ProbeActionB", "Tests.ProbeActionB");
        Engine::TypeRegistry::Register<ICorePageOpeningAction, ProbeAction<'C'>>("ProbeActionC", "Tests.ProbeActionC");
        return true;
    }();
    (void)once;
}

// A tutorial that runs from the start.
class RunningTutorial final : public Geartide::Tools::Service, public Geartide::Tutorials::ITutorialService {
public:
    Engine::Task<void> OnRegistered(Brannock::Progresses&) override { return {}; }
    bool IsRunning() const override { return true; }
    void Highlight(const std::vector<Engine::Component*>&) override {}
    void Unhighlight(Engine::Component&) override {}
};

// A copy of the shipped content whose in-game page runs the given opening actions.
class ContentWithActions {
public:
    explicit ContentWithActions(const std::vector<std::string>& actions) {
        std::filesystem::path shipped;
        {
            Engine::TestHost probe;
            shipped = probe.ContentPath();
        }
        std::filesystem::copy(shipped, folder.Path(), std::filesystem::copy_options::recursive);
        nlohmann::json page = nlohmann::json::parse(std::ifstream(shipped / "UI/Windows/CorePage.json"));
        nlohmann::json list = nlohmann::json::array();
        for (const auto& type : actions) list.push_back({{"type", type}});
        for (auto& component : page["components"])
            if (component["type"] == "CorePage") component["fields"]["_openingActions"] = list;
        folder.Write("UI/Windows/CorePage.json", page.dump(2));
    }
    Engine::HostOptions Options() const { return folder.ContentOptions(); }

private:
    TestSupport::TempFolder folder{"core-page-content"};
};

// The game booted to its in-game page, consent given on an earlier launch.
struct CorePageRun {
    // A fresh start has played no tutorial: the opening one then runs under the page.
    explicit CorePageRun(Engine::HostOptions options, bool tutorialRunning = false, bool freshStart = false)
        : run(std::move(options)) {
        if (tutorialRunning) Geartide::Tools::Services::RegisterService(tutorial);
        opened = Geartide::Page::OpenCompleted.Subscribe([this](Geartide::Page* page) {
            if (!dynamic_cast<CorePage*>(page)) return;
            ++openCompletions;
            g_log.push_back(std::string("open completed") + (TopBarShown() ? "" : " before the top bar"));
        });
        BootRun::Setup setup;
        setup.tutorialsPlayed = !freshStart;
        run.Boot(setup, true);
    }
    // Until the page has been created and its show has got as far as it gets.
    bool ShowPage() {
        const bool created = run.RunUntil([] { return PageManager::GetPage<CorePage>() != nullptr; }, 30);
        run.host.RunFrames(4 * PerformFrames + 60);
        return created;
    }
    CorePage* Page() const { return PageManager::GetPage<CorePage>(); }

    RunningTutorial tutorial;
    BootRun run;
    Engine::ScopedSubscription opened;
    int openCompletions = 0;
};

struct ActionCase {
    const char* name;
    std::vector<std::string> actions;
    std::map<char, Behaviour> behaviour;
    bool tutorialRunning;
    std::vector<std::string> expected;
    // Whether the show completes and the page becomes interactive.
    bool opens;
};

TEST(CorePageTest, OpeningActionsRunInOrderAfterTheTopBarAndOnlyTheirEndMakesThePageInteractive) {
    RegisterProbes();
    const Behaviour active, inactive{false}, preventing{true, true}, inTutorials{true, false, true}, failing{true, false, false, true};
    const ActionCase cases[] = {
        {"an empty list", {}, {}, false, {"open completed"}, true},
        {"a preventing action stops the list",
         {"ProbeActionA", "ProbeActionB", "ProbeActionC"},
         {{'A', active}, {'B', preventing}, {'C', active}},
         false,
         {"asked A", "perform A", "asked B", "perform B", "open completed"},
         true},
        {"an inactive action is passed over",
         {"ProbeActionA", "ProbeActionB"},
         {{'A', inactive}, {'B', active}},
         false,
         {"asked A", "asked B", "perform B", "open completed"},
         true},
        {"a running tutorial performs nothing, yet asks each",
         {"ProbeActionA", "ProbeActionB", "ProbeActionC"},
         {{'A', active}, {'B', preventing}, {'C', inactive}},
         true,
         {"asked A", "asked B", "asked C", "open completed"},
         true},
        {"a running tutorial performs what runs in tutorials",
         {"ProbeActionA", "ProbeActionB"},
         {{'A', active}, {'B', inTutorials}},
         true,
         {"asked A", "asked B", "perform B", "open completed"},
         true},
        {"a failing action ends the list and the open",
         {"ProbeActionA", "ProbeActionB"},
         {{'A', failing}, {'B', active}},
         false,
         {"asked A", "perform A"},
         false},
    };
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(c.name);
        g_log.clear();
        g_behaviour = c.behaviour;
        const ContentWithActions content(c.actions);
        CorePageRun page(content.Options(), c.tutorialRunning);
        ASSERT_TRUE(page.ShowPage()) << "the in-game page is not created";
        EXPECT_EQ(g_log, c.expected);
        EXPECT_EQ(page.openCompletions, c.opens ? 1 : 0);
        if (c.opens) {
            ASSERT_NE(page.Page(), nullptr);
            EXPECT_TRUE(page.Page()->IsInteractable);
            EXPECT_TRUE(Engine::Application::StartupFailure().empty()) << Engine::Application::StartupFailure();
        } else {
            // The open fails: the page is left, the core cannot bind its joystick, the start fails.
            EXPECT_TRUE(page.run.host.HasLog("Probe A failed.")) << "the failure is logged";
            EXPECT_FALSE(PageInteractable());
            EXPECT_NE(Engine::Application::StartupFailure().find("The in-game page did not open."), std::string::npos)
                << Engine::Application::StartupFailure();
        }
    }
}

TEST(CorePageTest, TheShippedPageShowsTheTopBarTheFeaturesOfAFreshStartAndTheUnboughtOfferButtons) {
    CorePageRun page(Engine::TestHost::DefaultOptions(), false, true);
    ASSERT_TRUE(page.ShowPage());
    CorePage* shown = page.Page();
    EXPECT_EQ(page.openCompletions, 1);
    EXPECT_TRUE(shown->IsInteractable);
    EXPECT_TRUE(PageManager::IsMainPageOnTop());
    ASSERT_NE(shown->Stick(), nullptr);
    // The shipped triggers config opens the settings from the start; the rest wait for the
    // player's progress.
    struct ButtonCase {
        const char* name;
        Geartide::UI::Buttons::FeatureButton* button;
        bool enabled;
    };
    const ButtonCase buttons[] = {
        {"upgrade", shown->UpgradeButton(), false},       {"shop", shown->ShopButton(), false},
        {"no-ads", shown->NoAdsButton(), false},          {"settings", shown->SettingsButton(), true},
        {"premium", shown->PremiumButton(), false},       {"navigation", shown->NavigationButton(), false},
        {"challenges", shown->QuestsButton(), false},
    };
    for (const ButtonCase& c : buttons) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.button, nullptr);
        EXPECT_EQ(c.button->IsEnabled(), c.enabled);
    }
    // The shipped purchase config gives no-ads and premium a badge on the main page, and neither is
    // bought on a fresh start.
    EXPECT_TRUE(shown->NoAdsButton()->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(shown->PremiumButton()->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(shown->ShopButton()->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(page.run.host.HasLog(Engine::LogType::Warning, "")) << "a clean show";
    EXPECT_FALSE(page.run.host.HasLog(Engine::LogType::Error, ""));
}

TEST(CorePageTest, TheNoAdsAndPremiumButtonsOpenTheirPacksPopups) {
    using Geartide::PopupManager;
    using Geartide::UI::ShopPopups::NoAdsPopup;
    using Geartide::UI::ShopPopups::NoAdsStates;
    using Geartide::UI::ShopPopups::PremiumPackPopup;
    CorePageRun page(Engine::TestHost::DefaultOptions());
    ASSERT_TRUE(page.ShowPage());
    page.Page()->NoAdsButton()->Click.Raise();
    ASSERT_TRUE(page.run.RunUntil([] { return PopupManager::IsTop<NoAdsPopup>(); }, 120));
    page.run.host.RunFrames(30);
    NoAdsPopup* noAds = PopupManager::GetPopup<NoAdsPopup>();
    EXPECT_EQ(noAds->CurrentModel(), noAds->GetModel(NoAdsStates::Default)) << "the in-game page's layout";
    noAds->CurrentModel()->_closeButton->OnClick();
    ASSERT_TRUE(page.run.RunUntil([] { return !PopupManager::TopContext(); }, 300));

    page.Page()->PremiumButton()->Click.Raise();
    ASSERT_TRUE(page.run.RunUntil([] { return PopupManager::IsTop<PremiumPackPopup>(); }, 120));
    EXPECT_FALSE(page.run.host.HasLog(Engine::LogType::Error, ""));
}

TEST(CorePageTest, TheBackKeyClosesAMessageOverThePageButLeavesThePageOpen) {
    CorePageRun page(Engine::TestHost::DefaultOptions());
    ASSERT_TRUE(page.ShowPage());
    auto pressBack = [&] {
        Engine::InputDriver::PressKey(Engine::KeyCode::Escape);
        page.run.host.RunFrames(1);
        Engine::InputDriver::ReleaseKey(Engine::KeyCode::Escape);
        page.run.host.RunFrames(60);
    };
    // The key reaches the back manager: a message over the page is closed by it.
    Geartide::Utility::InfoMessagesHelper::OpenConnectionLostMessage();
    ASSERT_TRUE(page.run.RunUntil([] { return Geartide::MessageManager::TopContext() != nullptr; }, 5));
    page.run.host.RunFrames(60);
    pressBack();
    EXPECT_EQ(Geartide::MessageManager::TopContext(), nullptr) << "the back key closes the message";
    for (int press = 0; press < 2; ++press) {
        SCOPED_TRACE(press);
        pressBack();
        EXPECT_TRUE(PageManager::IsMainPageOnTop()) << "the in-game page stays on top";
        EXPECT_TRUE(PageManager::IsInStack<CorePage>());
        EXPECT_TRUE(page.Page()->IsInteractable);
    }
}

}  // namespace
