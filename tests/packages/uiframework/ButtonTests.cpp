/*
 * Tests clicks on buttons and check boxes, both by calling OnClick() and by touches that travel
 * from a screen pixel through the UI camera to a collider. A click runs the one-shot handlers and
 * drops them, then raises the button's own event and last the event shared by all buttons.
 * Handlers on the shared event are kept in scoped subscriptions, because that event outlives the
 * test whose locals they capture.
 */
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Input/InputScript.h"
#include "UIFramework/Control/BaseButton.h"
#include "UIFramework/Control/CheckBox.h"
#include "UIFramework/Element/TouchableElement.h"
#include "UiFixture.h"
#include "World/World.h"

namespace UiTests {
namespace {

using Strings = std::vector<std::string>;

class ButtonTest : public UiFixture {
protected:
    ButtonTest() { MakeCamera("UICamera", UiLayer, 0); }

    // A button as a screen builds one: a rect node, a touchable element that sizes the box.
    UI::BaseButton* MakeButton(const std::string& name, const glm::vec3& position) {
        auto* o = Engine::SceneObject::Create(name);
        o->SetLayer(UiLayer);
        o->GetTransform()->SetPosition(position);
        o->AddComponent<Engine::RectTransform>()->SetSizeDelta({2, 1});
        o->AddComponent<Engine::BoxCollider2D>();
        o->AddComponent<UI::TouchableElement>();
        return o->AddComponent<UI::BaseButton>();
    }

    // Counts the three click events of a button.
    struct Clicks {
        // The handlers capture this, so a Clicks must stay where it is, neither copied nor moved,
        // once Watch() has run. The scoped subscriptions end with it.
        std::vector<Engine::ScopedSubscription> subscriptions;
        int once = 0, click = 0, staticClick = 0;
        void Watch(UI::BaseButton* button) {
            subscriptions.emplace_back(button->Click.Subscribe([this] { ++click; }));
            // The event is raised for other buttons too, hence the comparison with the watched
            // one.
            subscriptions.emplace_back(UI::BaseButton::StaticClick.Subscribe([this, button](UI::BaseButton* b) {
                if (b == button) ++staticClick;
            }));
            Once(button);
        }
        // A one-shot is gone after one click, so call this again for each further click to be
        // counted. Its subscription isn't kept: the Clicks has to outlive any click that can still
        // raise it.
        void Once(UI::BaseButton* button) {
            button->ClickOnce.Subscribe([this] { ++once; });
        }
    };
};

TEST_F(ButtonTest, OnClickRaisesTheOneShotsThenClickThenStaticClick) {
    UI::BaseButton* button = MakeButton("Button", {0, 0, 0});
    Strings order;
    button->ClickOnce.Subscribe([&] {
        order.push_back("once 1");
        // Added while the one-shots run: removed with them, never called.
        button->ClickOnce.Subscribe([&] { order.push_back("late once"); });
    });
    button->ClickOnce.Subscribe([&] { order.push_back("once 2"); });
    Engine::ScopedSubscription click = button->Click.Subscribe([&] { order.push_back("click"); });
    Engine::ScopedSubscription all =
        UI::BaseButton::StaticClick.Subscribe([&](UI::BaseButton* b) { order.push_back("static " + b->Name()); });
    button->OnClick();
    EXPECT_EQ(order, (Strings{"once 1", "once 2", "click", "static Button"}));
    EXPECT_TRUE(button->ClickOnce.Empty());
    order.clear();
    button->OnClick();
    EXPECT_EQ(order, (Strings{"click", "static Button"}));
}

TEST_F(ButtonTest, EveryClickHandlerSubscribedAtTheClickRuns) {
    UI::BaseButton* button = MakeButton("Button", {0, 0, 0});
    int second = 0;
    Engine::Subscription secondSubscription;
    // Removes the second handler while the event is being raised. That raise still calls it, so
    // second becomes 1; the removal tells only from the next click on, where it stays 1. The
    // subscription is declared earlier because this lambda refers to it before it is filled.
    Engine::ScopedSubscription first = button->Click.Subscribe([&] { secondSubscription.Unsubscribe(); });
    secondSubscription = button->Click.Subscribe([&] { ++second; });
    button->OnClick();
    EXPECT_EQ(second, 1);
    button->OnClick();
    EXPECT_EQ(second, 1);
}

TEST_F(ButtonTest, AScriptedTapClicksOnceAlsoWhileTheWorldIsPaused) {
    UI::BaseButton* button = MakeButton("Play", {1, -2, 0});
    Brannock::World world;
    for (float factor : {1.0f, 0.0f}) {
        // Factor 1 is the running world and 0 the paused one. The button serves both rounds, while
        // a new Clicks each round starts the counts at 0.
        world.ChangeUpdateFactor(factor, false, 0);
        Clicks clicks;
        clicks.Watch(button);
        Tap(ScreenOf({1, -2}));
        EXPECT_EQ(clicks.once, 1) << "factor " << factor;
        EXPECT_EQ(clicks.click, 1);
        EXPECT_EQ(clicks.staticClick, 1);
        // More frames without a touch must not repeat the click.
        host.RunFrames(3);
        EXPECT_EQ(clicks.click, 1);
    }
}

TEST_F(ButtonTest, TwoTapsClickTwiceAndAHiddenButtonCannotBeHit) {
    UI::BaseButton* button = MakeButton("Button", {0, 0, 0});
    Clicks clicks;
    clicks.Watch(button);
    Tap(ScreenOf({0, 0}));
    // The first tap used up the one-shot, so it is armed again; once then goes from 1 to 2 with
    // the second tap.
    clicks.Once(button);
    Tap(ScreenOf({0, 0}));
    EXPECT_EQ(clicks.click, 2);
    EXPECT_EQ(clicks.once, 2);

    // The tap at the same point now leaves the count at 2, and after Show() it raises it to 3, so
    // only the hiding made the difference.
    button->Hide();
    Tap(ScreenOf({0, 0}));
    EXPECT_EQ(clicks.click, 2);
    button->Show();
    EXPECT_TRUE(button->GetSceneObject()->ActiveSelf());
    Tap(ScreenOf({0, 0}));
    EXPECT_EQ(clicks.click, 3);
}

TEST_F(ButtonTest, AButtonDisabledAtTheDownIsNotClicked) {
    UI::BaseButton* button = MakeButton("Button", {0, 0, 0});
    Clicks clicks;
    clicks.Watch(button);
    // Disabled for the down only and enabled again before the up, so the zero shows that being
    // enabled at the release isn't enough for a click.
    button->SetEnabled(false);
    Engine::InputDriver::BeginTouch(0, ScreenOf({0, 0}));
    host.RunFrames(1);
    button->SetEnabled(true);
    Engine::InputDriver::EndTouch(0);
    host.RunFrames(1);
    EXPECT_EQ(clicks.click, 0);
}

TEST(InputScriptTapTest, TheHostsInputScriptTapsAButton) {
    // The world point (1, −2) is pixel (640, 760) on the fixture's screen.
    std::istringstream in("0.1 touch 0 began 640 760\n0.2 touch 0 ended\n");
    Engine::InputScript script = Engine::InputScript::Parse(in, "tap.input");
    Engine::TestHost host;
    // The centre of this screen is (540, 960). At 100 pixels a unit the point (1, −2) lies 100 to
    // the right and 200 below, which gives 640 and 760.
    Engine::Screen::SetResolution(1080, 1920);
    UI::InputManager::Install(host);
    script.Install(host);
    host.BootEmpty();
    auto* cameraObject = Engine::SceneObject::Create("UICamera");
    cameraObject->SetLayer(UiLayer);
    cameraObject->GetTransform()->SetPosition({0, 0, -10});
    cameraObject->AddComponent<Engine::Camera>()->SetCullingMask(1 << UiLayer);
    cameraObject->AddComponent<Engine::FitCamera>();
    // The raycast mask is separate from the culling mask above: one picks the colliders a touch
    // can hit, the other what the camera draws. Both name the button's layer.
    cameraObject->AddComponent<UI::UICamera>()->SetRaycastTargets({{UI::RaycastType::Physics2D, 1 << UiLayer}});
    auto* o = Engine::SceneObject::Create("Play");
    o->SetLayer(UiLayer);
    o->GetTransform()->SetPosition({1, -2, 0});
    // Sized by hand, as this button has no touchable element to do it. Around (1, −2) the box
    // spans x 0 to 2 and y −2.5 to −1.5, so the touch meets its centre.
    o->AddComponent<Engine::BoxCollider2D>()->SetSize({2, 1});
    auto* button = o->AddComponent<UI::BaseButton>();
    int clicks = 0;
    Engine::ScopedSubscription s = button->Click.Subscribe([&] { ++clicks; });
    // Long enough for both script entries, the down at 0.1 s and the up at 0.2 s.
    host.RunSeconds(0.5f);
    EXPECT_EQ(clicks, 1);
}

TEST(CheckBoxTest, AClickInvertsAndEveryWriteIsReported) {
    Engine::TestHost host;
    host.BootEmpty();
    auto* box = Engine::SceneObject::Create("Box")->AddComponent<UI::CheckBox>();
    std::vector<bool> changes;
    Engine::ScopedSubscription s = box->Changed.Subscribe([&](bool v) { changes.push_back(v); });
    box->SetValue(true);
    // Writes the value it already has and is still reported. The list therefore reads true, true
    // for the writes, then false, true for the two clicks that invert it.
    box->SetValue(true);
    box->OnClick();
    box->OnClick();
    EXPECT_EQ(changes, (std::vector<bool>{true, true, false, true}));
    EXPECT_TRUE(box->Value());
}

}  // namespace
}  // namespace UiTests
