// Offer time: the visitors' and the vehicle ride's clocks run only while the in-game page is on
// top with no popup or message box open.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../Triggers/FeatureGateDouble.h"
#include "Engine/Scene/SceneObject.h"
#include "Scripts/Configs/ConfigTypes.h"
#include "Scripts/Core/Location/LocationActor.h"
#include "Scripts/Core/Offers/OffersSystem.h"
#include "Scripts/Core/Visitors/VisitorsSystem.h"
#include "Scripts/Skins/SkinTypes.h"
#include "Scripts/UI/UIFlow/MessageBox.h"
#include "Scripts/UI/UIFlow/MessageManager.h"
#include "Scripts/UI/UIFlow/Page.h"
#include "Scripts/UI/UIFlow/PageManager.h"
#include "Scripts/UI/UIFlow/Popup.h"
#include "Scripts/UI/UIFlow/PopupManager.h"
#include "UIFramework/Recycler/Recycler.h"
#include "World/EngineEventsListener.h"
#include "World/World.h"
#include "support/ConfigsTestSupport.h"
#include "support/WindowsTestSupport.h"

namespace OfferTimeTests {

using namespace Geartide;
using Core::Offers::OffersSystem;
using Core::Visitors::VisitorsSystem;
using nlohmann::json;
using WindowsTests::Stretched;

// The IMainPage base is what sets this page apart from ShopLikePage: the tests expect offer time
// to run with this one on top and to stand still under the other.
class InGamePage final : public Page, public IMainPage {
    ENGINE_COMPONENT(InGamePage)
};
class ShopLikePage final : public Page {
    ENGINE_COMPONENT(ShopLikePage)
};
// Two popup types let a test keep one open while it closes the other.
class PlainPopup final : public Popup {
    ENGINE_COMPONENT(PlainPopup)
};
class OtherPopup final : public Popup {
    ENGINE_COMPONENT(OtherPopup)
};
class PlainMessage final : public MessageBox {
    ENGINE_COMPONENT(PlainMessage)
};

// The name serves both as the object's name and as its component type, so it has to match the
// component class exactly.
json PopupTemplate(const std::string& name) {
    return {{"name", name}, {"components", {Stretched(), {{"type", name}, {"fields", {{"_openSound", 0}, {"_closeSound", 0}}}}}}};
}

class Content : public WindowsTests::WindowsFolder {
public:
    // Each window gets its own template, and the holders file then lists the windows by layer:
    // pages first, then popups, then message boxes. A new test window needs an entry in both
    // places, and its type must also be registered in RegisterTypes.
    Content() : WindowsFolder("offer-time") {
        Write("InGamePage", {{"name", "InGamePage"}, {"components", {Stretched(), {{"type", "InGamePage"}}}}});
        Write("ShopLikePage", {{"name", "ShopLikePage"}, {"components", {Stretched(), {{"type", "ShopLikePage"}}}}});
        Write("PlainPopup", PopupTemplate("PlainPopup"));
        Write("OtherPopup", PopupTemplate("OtherPopup"));
        // The _container field finds its target by name, so "Box" here and the child's name below
        // have to change together.
        Write("PlainMessage", {{"name", "PlainMessage"},
                               {"components", {Stretched(), {{"type", "PlainMessage"}, {"fields", {{"_container", {{"ref", "Box"}}}}}}}},
                               {"children", {{{"name", "Box"}}}}});
        WriteHolders(json::array({Window("InGamePage"), Window("ShopLikePage")}),
                     json::array({Window("PlainPopup"), Window("OtherPopup")}), json::array({Window("PlainMessage")}));
    }
};

// The files are written on the first call and then shared by the later tests of the process, so a
// test must not alter them.
const Content& TheContent() {
    static const Content content;
    return content;
}

void RegisterTypes() {
    // SetUp runs for each test, but the initialiser of a static local runs once per process, which
    // keeps the types from being registered again.
    static const bool once = [] {
        WindowsTests::RegisterTestTypes();
        Configs::RegisterConfigTypes();
        RegisterSkinTypes();
        UIFLOW_REGISTER_VIEW(OfferTimeTests::InGamePage);
        UIFLOW_REGISTER_VIEW(OfferTimeTests::ShopLikePage);
        UIFLOW_REGISTER_VIEW(OfferTimeTests::PlainPopup);
        UIFLOW_REGISTER_VIEW(OfferTimeTests::OtherPopup);
        UIFLOW_REGISTER_VIEW(OfferTimeTests::PlainMessage);
        return true;
    }();
    (void)once;
}

// A power of two is exact in a float, so 64 steps add up to one second without rounding drift.
constexpr float Step = 1.0f / 64;

// A world with the visitors' cycle (its first visitor far off) and the offers system, over the
// three window layers; the feature "Visitors" is ready.
class OfferTimeTest : public ::testing::Test {
protected:
    // The order matters: the recycler and the engine listener are installed before the host boots,
    // the window layers exist before any window is opened, and the configs and the feature gate
    // are in place before the visitors' system that depends on them is added. The two frames at
    // the end give that system time to become ready.
    void SetUp() override {
        RegisterTypes();
        Brannock::UI::Recycler::Install(host);
        Brannock::EngineEventsListener::Install(host);
        host.BootEmpty();
        auto holders = Engine::Template::Load(TheContent().PathOf("WindowsHolders.json"));
        ASSERT_NE(holders, nullptr);
        holders->Instantiate(nullptr, false);
        // The longest test here runs about ten seconds of frames, far below the spawn time of
        // 1000, so the timer just counts up and no visitor's arrival disturbs the differences
        // measured.
        configs.Serve("visitors", "Core.Configs.Visitors.VisitorsConfig",
                      {{"_maxOffersCount", 1}, {"_spawnTime", 1000.0}, {"_duration", 60.0}, {"_cooldown", 10.0}}, false);
        configs.Serve("skins", "Geartide.SkinsConfig", json::object(), false);
        configs.Start();
        gate.Unlock(VisitorsSystem::FeatureName);
        Tools::Services::RegisterService(gate);
        location = Engine::SceneObject::Create("Location")->AddComponent<LocationActor>();
        world = std::make_unique<Brannock::World>();
        visitors = world->AddSystem<VisitorsSystem>(*location);
        offers = world->AddSystem<OffersSystem>();
        host.RunFrames(2, Step);
        ASSERT_TRUE(visitors->IsReady());
    }
    // The systems go while the host, the configs and the gate are still alive. The raw pointers
    // visitors and offers must not be used after this.
    void TearDown() override { world.reset(); }

    // The window is already opening when this is entered, since the argument is evaluated first.
    // The 64 frames give it a second to finish, and the context is handed back so that the test
    // can close the window later.
    template <class TContext>
    TContext Show(TContext context) {
        host.RunFrames(64, Step);
        return context;
    }
    template <class TContext>
    void Close(const TContext& context) {
        // The close is started without waiting for its task; the frames that follow carry it to
        // its end.
        context->ExecuteClose().Forget();
        host.RunFrames(64, Step);
    }
    // Offer time counted over a second of frames.
    float CountedOverASecond() {
        // Taking a difference leaves out whatever time ran earlier, for example while Show was
        // letting a page open.
        const float before = visitors->Timer().CurrentTime;
        host.RunFrames(64, Step);
        return visitors->Timer().CurrentTime - before;
    }

    // Members are destroyed in reverse order, so the host, declared first, outlives the services
    // and the world below it.
    Engine::TestHost host;
    TestSupport::ScriptedConfigsService configs;
    TestSupport::FeatureGateDouble gate;
    LocationActor* location = nullptr;
    std::unique_ptr<Brannock::World> world;
    VisitorsSystem* visitors = nullptr;
    OffersSystem* offers = nullptr;
};

// With no window opened yet the count has to be exactly 0, so offer time starts out stopped and
// needs the in-game page to set it going.
TEST_F(OfferTimeTest, NoTimeRunsBeforeTheFirstWindowEvent) {
    EXPECT_FALSE(offers->IsActive());
    EXPECT_EQ(CountedOverASecond(), 0);
    Show(PageManager::Open<InGamePage>());
    EXPECT_NEAR(CountedOverASecond(), 1, 1e-4);
}

TEST_F(OfferTimeTest, APopupStopsOfferTimeFromItsOpenStartUntilItsCloseCompletes) {
    Show(PageManager::Open<InGamePage>());
    ASSERT_TRUE(offers->IsActive());

    int popupEvents = 0;
    // The check runs inside the event itself, so a stop that came even a frame later would be
    // caught.
    Engine::ScopedSubscription started = Popup::OpenStarted.Subscribe([&](Popup*) {
        ++popupEvents;
        EXPECT_FALSE(offers->IsActive()) << "stopped at the open start";
    });
    Engine::ScopedSubscription completed = Popup::CloseCompleted.Subscribe([&](Popup*) {
        // The counter shows that the handlers really ran; an expectation inside a handler that is
        // never called would pass unnoticed.
        ++popupEvents;
        EXPECT_TRUE(offers->IsActive()) << "running again at the close";
    });
    // Opened without Show and given a single frame, so the second counted below takes in the
    // popup's opening as well as its open state.
    auto popup = PopupManager::Open<PlainPopup>();
    host.RunFrames(1, Step);
    EXPECT_EQ(popupEvents, 1);
    EXPECT_EQ(CountedOverASecond(), 0);
    Close(popup);
    EXPECT_EQ(popupEvents, 2);
    EXPECT_NEAR(CountedOverASecond(), 1, 1e-4);
}

TEST_F(OfferTimeTest, TimeStaysStoppedUntilTheLastPopupOrMessageOverItHasClosed) {
    Show(PageManager::Open<InGamePage>());
    auto first = Show(PopupManager::Open<PlainPopup>());
    auto second = Show(PopupManager::Open<OtherPopup>());
    auto message = Show(MessageManager::Open<PlainMessage>());
    // The windows are not closed in the reverse order of their opening: the middle one goes first.
    // A plain flag cleared by any close would let time run here, with two windows still open.
    Close(second);
    EXPECT_EQ(CountedOverASecond(), 0) << "a popup and a message box are still open";
    Close(message);
    EXPECT_EQ(CountedOverASecond(), 0) << "the first popup is still open";
    Close(first);
    EXPECT_NEAR(CountedOverASecond(), 1, 1e-4);
}

// No popup event occurs here, so the change of the top page alone must stop the clock, and closing
// the shop page must start it again.
TEST_F(OfferTimeTest, AnotherPageOverTheInGamePageStopsTimeWithNoPopupOpen) {
    Show(PageManager::Open<InGamePage>());
    auto shop = Show(PageManager::Open<ShopLikePage>());
    EXPECT_EQ(CountedOverASecond(), 0);
    Close(shop);
    EXPECT_NEAR(CountedOverASecond(), 1, 1e-4);
}

TEST_F(OfferTimeTest, TheVisitorsWaitForTheFeature) {
    gate.unlocked.clear();
    // A second system is added after the gate is emptied, because the one from SetUp has already
    // become ready.
    auto later = world->AddSystem<VisitorsSystem>(*location);
    host.RunFrames(2, Step);
    // With the in-game page open and nothing over it, the locked feature is the one thing left to
    // hold the time back.
    Show(PageManager::Open<InGamePage>());
    later->UpdateTimer(1);
    EXPECT_EQ(later->Timer().CurrentTime, 0);
    gate.Unlock(VisitorsSystem::FeatureName);
    later->UpdateTimer(1);
    // The value is 1 and not 2: the second passed in while the feature was locked is not made up
    // for later.
    EXPECT_EQ(later->Timer().CurrentTime, 1);
}

}  // namespace OfferTimeTests
