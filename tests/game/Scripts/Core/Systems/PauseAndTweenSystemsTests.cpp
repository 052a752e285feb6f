/*
 * Checks how a world's update factor follows the windows on screen, and how tweens handed to a
 * world run on that same scaled time. The pause tests write small window templates, register the
 * matching view types, load the window holders and then open and close windows through the page,
 * popup and message managers while a PauseSystem reacts; a factor of 1 means running and 0 means
 * paused. The tween tests use no windows and drive a TweenSystem by host frames. Both fixtures
 * declare the host before the world, so the world is destroyed first.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Tweening/Tweens.h"
#include "Scripts/Core/Systems/PauseSystem/PauseSystem.h"
#include "Scripts/Core/Systems/TweenSystem/TweenSystem.h"
#include "Scripts/UI/UIFlow/MessageBox.h"
#include "Scripts/UI/UIFlow/Page.h"
#include "Scripts/UI/UIFlow/Popup.h"
#include "UIFramework/Recycler/Recycler.h"
#include "World/EngineEventsListener.h"
#include "World/World.h"
#include "support/WindowsTestSupport.h"

namespace PauseSystemTests {

using namespace Geartide;
using nlohmann::json;
using WindowsTests::Holder;
using WindowsTests::Stretched;

// IMainPage is all that sets this page apart from ShopLikePage: with this one on top the world
// runs, with the other it stops.
class InGamePage final : public Page, public IMainPage {
    ENGINE_COMPONENT(InGamePage)
};
class ShopLikePage final : public Page {
    ENGINE_COMPONENT(ShopLikePage)
};
class PlainPopup final : public Popup {
    ENGINE_COMPONENT(PlainPopup)
};
// Stands for the upgrade popup: a popup that pauses while on top.
class PausingPopup final : public Popup, public IPausingPopup {
    ENGINE_COMPONENT(PausingPopup)
};
class PlainMessage final : public MessageBox {
    ENGINE_COMPONENT(PlainMessage)
};

class Content : public WindowsTests::WindowsFolder {
public:
    // Each template's file name, object name and component type repeat the name of a view class
    // above, so renaming a class means changing its template, its entry in the holders and its
    // registration too.
    Content() : WindowsFolder("pause-system") {
        Write("InGamePage", {{"name", "InGamePage"}, {"components", {Stretched(), {{"type", "InGamePage"}}}}});
        Write("ShopLikePage", {{"name", "ShopLikePage"}, {"components", {Stretched(), {{"type", "ShopLikePage"}}}}});
        Write("PlainPopup", {{"name", "PlainPopup"},
                             {"components", {Stretched(), {{"type", "PlainPopup"}, {"fields", {{"_openSound", 0}, {"_closeSound", 0}}}}}}});
        Write("PausingPopup", {{"name", "PausingPopup"},
                               {"components", {Stretched(), {{"type", "PausingPopup"}, {"fields", {{"_openSound", 0}, {"_closeSound", 0}}}}}}});
        // The _container field refers by name to the child called Box that is declared in the same
        // template, so the two names must stay equal.
        Write("PlainMessage", {{"name", "PlainMessage"},
                               {"components", {Stretched(), {{"type", "PlainMessage"}, {"fields", {{"_container", {{"ref", "Box"}}}}}}}},
                               {"children", {{{"name", "Box"}}}}});
        // The three arrays keep the window layers apart: pages first, then popups, then message
        // boxes.
        WriteHolders(json::array({Window("InGamePage"), Window("ShopLikePage")}), json::array({Window("PlainPopup"), Window("PausingPopup")}), json::array({Window("PlainMessage")}));
    }
};

// The function-local static writes the files on the first call and shares them between the tests,
// so no test may change them.
const Content& TheContent() {
    static const Content content;
    return content;
}

// SetUp calls this before every test, but the static's initialiser runs a single time in the
// process, so the views are not registered twice.
void RegisterTypes() {
    static const bool once = [] {
        WindowsTests::RegisterTestTypes();
        UIFLOW_REGISTER_VIEW(PauseSystemTests::InGamePage);
        UIFLOW_REGISTER_VIEW(PauseSystemTests::ShopLikePage);
        UIFLOW_REGISTER_VIEW(PauseSystemTests::PlainPopup);
        UIFLOW_REGISTER_VIEW(PauseSystemTests::PausingPopup);
        UIFLOW_REGISTER_VIEW(PauseSystemTests::PlainMessage);
        return true;
    }();
    (void)once;
}

// A power of two is exact in a float, so 64 of these steps add up to exactly one second with no
// rounding.
constexpr float Step = 1.0f / 64;

// A world with the pause system, over the three window layers.
class PauseSystemTest : public ::testing::Test {
protected:
    // The types are registered before the templates that name them are loaded, and the holders
    // stand before the pause system is added. If the holders fail to load, the assertion leaves
    // SetUp early and the test body is skipped, so no test meets an empty world pointer.
    void SetUp() override {
        RegisterTypes();
        Brannock::UI::Recycler::Install(host);
        host.BootEmpty();
        auto holders = Engine::Template::Load(TheContent().PathOf("WindowsHolders.json"));
        ASSERT_NE(holders, nullptr);
        holders->Instantiate(nullptr, false);
        world = std::make_unique<Brannock::World>();
        world->AddSystem<PauseSystem>();
    }
    // Takes the world and its systems down while the host is still alive. Resetting an empty
    // pointer is harmless, so this also holds when SetUp stopped halfway.
    void TearDown() override { world.reset(); }

    // Opens and closes settle within a second of frames (no window here animates).
    template <class TContext>
    TContext Show(TContext context) {
        // The argument was evaluated before the call, so the window is already opening when these
        // frames run. The context is handed back for a later Close.
        host.RunFrames(64, Step);
        return context;
    }
    template <class TContext>
    void Close(const TContext& context) {
        // The task is not awaited here; the frames that follow carry the close to its end.
        context->ExecuteClose().Forget();
        host.RunFrames(64, Step);
    }
    float Factor() const { return world->UpdateFactor(); }

    Engine::TestHost host;
    std::unique_ptr<Brannock::World> world;
};

// The pause has to be there when the page's show begins, not merely once it has settled, so the
// factor is sampled inside the start event as well as afterwards.
TEST_F(PauseSystemTest, AnotherPageOnTopPausesFromTheStartOfItsShowAndTheInGamePageResumes) {
    Show(PageManager::Open<InGamePage>());
    EXPECT_EQ(Factor(), 1);

    // No factor expected here is -1, so the check for 0 also fails if the event is never raised.
    float factorAtShowStart = -1;
    // The callback writes to a local by reference. The subscription is declared after that local
    // and is therefore dropped before it.
    Engine::ScopedSubscription started = Page::OpenStarted.Subscribe([&](Page*) { factorAtShowStart = Factor(); });
    auto shop = Show(PageManager::Open<ShopLikePage>());
    EXPECT_EQ(factorAtShowStart, 0);
    EXPECT_EQ(Factor(), 0);
    Close(shop);
    EXPECT_EQ(Factor(), 1);
}

// The message box is tried over both kinds of page, since the page beneath decides: over the
// in-game page the factor stays 1, over the shop-like page it is 0.
TEST_F(PauseSystemTest, AMessageBoxAloneNeverPausesButKeepsAPauseThePagesAskFor) {
    Show(PageManager::Open<InGamePage>());
    auto message = Show(MessageManager::Open<PlainMessage>());
    EXPECT_EQ(Factor(), 1);
    Close(message);
    EXPECT_EQ(Factor(), 1);

    Show(PageManager::Open<ShopLikePage>());
    // Something else lifted the pause meanwhile: a message box re-applies it, and its close keeps it.
    world->ChangeUpdateFactor(1, false, 0);
    // The factor was set to 1 by hand just before, so the 0 below can come only from the pause
    // system reacting to this message box.
    auto over = Show(MessageManager::Open<PlainMessage>());
    EXPECT_EQ(Factor(), 0);
    Close(over);
    EXPECT_EQ(Factor(), 0);
}

// A popup without IPausingPopup does not count as a reason to pause, neither while it is open nor
// as it closes.
TEST_F(PauseSystemTest, APopupOverTheInGamePageLeavesTheWorldRunning) {
    Show(PageManager::Open<InGamePage>());
    auto popup = Show(PopupManager::Open<PlainPopup>());
    EXPECT_EQ(Factor(), 1);
    Close(popup);
    EXPECT_EQ(Factor(), 1);
}

// Two orders of stacking are covered: a message box over the pausing popup, and a plain popup over
// it. In both the factor stays 0 until the pausing popup itself has closed.
TEST_F(PauseSystemTest, ThePausingPopupOnTopPausesUntilItClosesAndAMessageBoxOverItKeepsThePause) {
    Show(PageManager::Open<InGamePage>());
    auto popup = Show(PopupManager::Open<PausingPopup>());
    EXPECT_EQ(Factor(), 0);
    auto message = Show(MessageManager::Open<PlainMessage>());
    Close(message);
    EXPECT_EQ(Factor(), 0) << "the popup is still on top";
    Close(popup);
    EXPECT_EQ(Factor(), 1);

    // Another popup over it is on top instead: the world runs, and pauses again when it closes.
    auto again = Show(PopupManager::Open<PausingPopup>());
    auto plain = Show(PopupManager::Open<PlainPopup>());
    EXPECT_EQ(Factor(), 0) << "a popup opening over it only keeps the pause";
    Close(plain);
    EXPECT_EQ(Factor(), 0);
    Close(again);
    EXPECT_EQ(Factor(), 1);
}

// The second world gets no pause system, so its factor can leave 1 only if something from the
// destroyed world still reacts to the page that opens.
TEST_F(PauseSystemTest, ADisposedSystemNoLongerFollowsTheWindows) {
    Show(PageManager::Open<InGamePage>());
    world.reset();
    world = std::make_unique<Brannock::World>();
    Show(PageManager::Open<ShopLikePage>());
    EXPECT_EQ(Factor(), 1);
}

// Tweens handed to the tween system run on world time.
class TweenSystemTest : public ::testing::Test {
protected:
    // The listener is installed before the boot and ties the world to the host's frames; the tests
    // here never update the world themselves. The zero-length frame lets no time pass before the
    // system is added.
    TweenSystemTest() {
        Brannock::EngineEventsListener::Install(host);
        host.BootEmpty();
        host.RunFrame(0);
        system = world.AddSystem<TweenSystem>();
    }

    Engine::TestHost host;
    Brannock::World world;
    TweenSystem* system = nullptr;
};

// The three stretches add up: 10 frames of 0.1 s at half speed give 0.5, the same frames at factor
// 0 give nothing, and 6 frames at full speed offer 0.6 where 0.5 is left, so the tween ends at
// exactly 1.
TEST_F(TweenSystemTest, AHandedTweenAdvancesByWorldTimeAndFreezesWhileTheWorldIsPaused) {
    float value = 0;
    // With linear easing and a duration and target of 1, the value equals the elapsed world time,
    // which is what makes the checks below simple sums. Both lambdas hold the local by reference.
    auto tween = Engine::Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f).SetEase(Engine::Ease::Linear);
    system->Add(tween);

    world.ChangeUpdateFactor(0.5f, false, 0);
    host.RunFrames(10, 0.1f);
    EXPECT_NEAR(value, 0.5f, 1e-4f) << "half speed: one second of frames is half a second of world time";

    world.ChangeUpdateFactor(0, false, 0);
    host.RunFrames(10, 0.1f);
    EXPECT_NEAR(value, 0.5f, 1e-4f);

    world.ChangeUpdateFactor(1, false, 0);
    host.RunFrames(6, 0.1f);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(system->Count(), 0u) << "a completed tween leaves the system";
}

TEST_F(TweenSystemTest, DisposingLetsGoOfTheTweensWithoutKillingThem) {
    float value = 0;
    auto tween = Engine::Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
    system->Add(tween);
    system->Dispose();
    // These 0.3 s would have moved a driven tween. It stays active at 0 instead, which tells being
    // let go from being killed or completed.
    host.RunFrames(3, 0.1f);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_EQ(value, 0);
}

}  // namespace PauseSystemTests
