/*
 * Sends simulated touches and mouse input through the input manager and checks which controls
 * react, and in what order. The test controls write their calls into a shared journal of
 * "name.method" strings, which the tests compare or count. Input is seen when a frame runs, so a
 * press, a move and a release each need a frame of their own unless the test is about a same-frame
 * click. The cases cover clicks, carrying and scrolling, cancelling, the search through enclosing
 * controls, the processors and the mouse.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UIFramework/Manager/InputManager/InputPointHandlers/ClickableHandler.h"
#include "UIFramework/Manager/InputManager/InputPointHandlers/InputProcessor.h"
#include "UiFixture.h"

namespace UiTests {
namespace {

using Engine::InputDriver;
using Strings = std::vector<std::string>;

class TouchHandlerTest : public UiFixture {
protected:
    // Takes the host options as a parameter so that a derived fixture can boot the host with its
    // own content, which cannot be changed once the host is running.
    explicit TouchHandlerTest(Engine::HostOptions options = Engine::TestHost::DefaultOptions())
        : UiFixture(std::move(options)) {
        MakeCamera("UICamera", UiLayer, 0);
    }

    void OneFrameClick(const glm::vec2& screen) { TestSupport::OneFrameClick(host, screen); }
};

TEST_F(TouchHandlerTest, AStillButtonClicksOnceWhenTheUpComesInALaterFrame) {
    MakeControl<Clickable>("Button", {0, 0, 0});
    Tap(ScreenOf({0, 0}));
    EXPECT_EQ(Journal(), Strings{"Button.OnClick"});
    OneFrameClick(ScreenOf({0, 0}));
    EXPECT_EQ(Count("Button.OnClick"), 1);  // one-frame clicks are off in the shipped settings
}

class OneFrameClickTest : public TouchHandlerTest {
protected:
    OneFrameClickTest() : TouchHandlerTest(Content().ContentOptions()) {}
    // The options are needed while the base class is being constructed, before a member of this
    // class would exist. The function's static is created on first use, so the settings file is
    // written before the host boots.
    static TestSupport::TempFolder& Content() {
        static TestSupport::TempFolder content("ui-content");
        content.WriteResource("ConfigAssets/Settings/SettingsConfig", R"({"_allowOneFrameClick": true})");
        return content;
    }
};

TEST_F(OneFrameClickTest, ASameFrameDownAndUpClicksWhenTheSettingsAllowIt) {
    MakeControl<Clickable>("Button", {0, 0, 0});
    OneFrameClick(ScreenOf({0, 0}));
    EXPECT_EQ(Journal(), Strings{"Button.OnClick"});
}

TEST_F(TouchHandlerTest, AButtonCarriedMoreThanHalfAUnitDoesNotClick) {
    struct Case {
        glm::vec2 carry;
        int clicks;
    };
    // The limit holds for each axis by itself: a carry of 0.4 on both is about 0.57 in length and
    // still clicks, while 0.6 on one axis does not.
    const Case cases[] = {{{0.4f, 0.4f}, 1}, {{0.6f, 0}, 0}, {{0, -0.6f}, 0}, {{0.6f, -0.6f}, 0}};
    for (const auto& c : cases) {
        Journal().clear();
        // The button is 4 units wide and high, so it stays under the finger when carried by 0.6. A
        // missing click is then due to the carry, not to a miss.
        auto* button = MakeControl<Clickable>("Button", {0, 0, 0}, {4, 4});
        InputDriver::BeginTouch(0, ScreenOf({0, 0}));
        host.RunFrames(1);
        button->GetTransform()->SetPosition(glm::vec3(c.carry, 0));
        host.RunFrames(1);
        // Carried back under the finger before the up: the movement on the way still counts.
        button->GetTransform()->SetPosition({0, 0, 0});
        InputDriver::EndTouch(0);
        host.RunFrames(1);
        EXPECT_EQ(Count("Button.OnClick"), c.clicks) << c.carry.x << ", " << c.carry.y;
        // Destroyed at once, so that the next case's touch cannot hit this button as well.
        Engine::Object::DestroyImmediate(button->GetSceneObject());
    }
}

TEST_F(TouchHandlerTest, SlidingOffAndBackStillClicksButEndingOffDoesNot) {
    MakeControl<Clickable>("Button", {0, 0, 0})->GetSceneObject()->AddComponent<Pressable>();
    InputDriver::BeginTouch(0, ScreenOf({0, 0}));
    host.RunFrames(1);
    // Four units to the side is off the button, while the touch itself goes on.
    InputDriver::MoveTouch(0, ScreenOf({4, 0}));
    host.RunFrames(1);
    InputDriver::MoveTouch(0, ScreenOf({0, 0}));
    host.RunFrames(1);
    InputDriver::EndTouch(0);
    host.RunFrames(1);
    // The pressed look goes when the finger leaves and comes back with it.
    EXPECT_EQ(Journal(), (Strings{"Button.OnDown", "Button.OnUp", "Button.OnDown", "Button.OnClick", "Button.OnUp"}));

    Journal().clear();
    InputDriver::BeginTouch(0, ScreenOf({0, 0}));
    host.RunFrames(1);
    InputDriver::MoveTouch(0, ScreenOf({4, 0}));
    host.RunFrames(1);
    InputDriver::EndTouch(0);
    host.RunFrames(1);
    EXPECT_EQ(Journal(), (Strings{"Button.OnDown", "Button.OnUp"}));
}

TEST_F(TouchHandlerTest, ACancelTellsTheCancelablesThenReleasesWithoutClicks) {
    auto* scroll = MakeControl<ScrollView>("ScrollView", {0, 0, 1}, {8, 8});
    MakeControl<Clickable>("Button", {0, 0, 0}, {2, 1}, scroll->GetTransform());
    InputDriver::BeginTouch(0, ScreenOf({0, 0}));
    host.RunFrames(1);
    InputDriver::MoveTouch(0, ScreenOf({0.2f, 0}));
    host.RunFrames(1);
    Journal().clear();
    UI::InputManager::CancelInputPointHandler();
    // The cancel is delivered within the call, without a frame: the scroll view is told first and
    // released second, and the button gets nothing.
    EXPECT_EQ(Journal(), (Strings{"ScrollView.OnCancel", "ScrollView.OnRelease"}));
    InputDriver::EndTouch(0);
    host.RunFrames(1);
    EXPECT_EQ(Journal().size(), 2u);  // the up of the cancelled touch clicks nothing
}

TEST_F(TouchHandlerTest, ACancelReleasesTheHoldableWithTheLastPressRecord) {
    auto* holdable = MakeControl<Holdable>("Holdable", {0, 0, 0}, {8, 8});
    InputDriver::BeginTouch(0, ScreenOf({0, 0}));
    host.RunFrames(1);
    InputDriver::MoveTouch(0, ScreenOf({1, 1}));
    host.RunFrames(1);
    UI::InputManager::CancelInputPointHandler();
    // The release reports the point of the last move, not the point where the touch began.
    EXPECT_EQ(holdable->lastRelease.Position(), ScreenOf({1, 1}));
    EXPECT_EQ(holdable->lastRelease.Frame(), UI::InputManager::InputPoint().Frame());
    EXPECT_EQ(Journal(), (Strings{"Holdable.OnDown", "Holdable.OnHold", "Holdable.OnCancel", "Holdable.OnRelease"}));
}

TEST_F(TouchHandlerTest, AButtonInAScrollViewIsNotClickedWhenTheScrollCarriesIt) {
    auto* scroll = MakeControl<ScrollView>("ScrollView", {0, 0, 1}, {8, 8});
    auto* content = Engine::SceneObject::Create("Content", scroll->GetTransform());
    content->SetLayer(UiLayer);
    scroll->content = content->GetTransform();
    // Each hold moves the content, and the button inside it, by 0.3 units.
    scroll->scrollPerHold = 0.3f;
    MakeControl<Clickable>("Button", {0, 0, 0}, {2, 1}, content->GetTransform());
    InputDriver::BeginTouch(0, ScreenOf({0, 0}));
    host.RunFrames(1);
    EXPECT_EQ(Journal(), Strings{"ScrollView.OnDown"});  // the button has no down of its own to show
    // The third hold sees the button 0.6 units from where it went down.
    for (int i = 0; i < 3; ++i) {
        // The finger moves up at the same pace as the content, so it stays over the button, and
        // the missing click comes from the distance carried.
        InputDriver::MoveTouch(0, ScreenOf({0, 0.3f * (i + 1)}));
        host.RunFrames(1);
    }
    InputDriver::EndTouch(0);
    host.RunFrames(1);
    EXPECT_EQ(Count("ScrollView.OnHold"), 3);
    EXPECT_EQ(Count("ScrollView.OnRelease"), 1);
    EXPECT_EQ(Count("Button.OnClick"), 0);

    // Without scrolling the same tap clicks the button, and the scroll view sees it too.
    scroll->scrollPerHold = 0;
    Journal().clear();
    // Three holds moved the content by 3 * 0.3 = 0.9, so this is where the button is now.
    Tap(ScreenOf({0, 0.9f}));
    EXPECT_EQ(Journal(), (Strings{"ScrollView.OnDown", "Button.OnClick", "ScrollView.OnRelease"}));
}

TEST_F(TouchHandlerTest, AControlHitAndFoundAsAnEnclosingControlIsServedOnce) {
    // The scroll view is hit (the button lets the raycast through) and is the button's ancestor.
    auto* scroll = MakeControl<ScrollView>("ScrollView", {0, 0, 1}, {8, 8});
    MakeControl<Overlay>("Overlay", {0, 0, 0}, {2, 1}, scroll->GetTransform());
    InputDriver::BeginTouch(0, ScreenOf({0, 0}));
    // The first frame delivers the down and the second the hold. If the scroll view were served
    // once as the hit control and again as an ancestor, its entries would appear twice.
    host.RunFrames(2);
    InputDriver::EndTouch(0);
    host.RunFrames(1);
    EXPECT_EQ(Journal(),
              (Strings{"ScrollView.OnDown", "ScrollView.OnHold", "Overlay.OnClick", "ScrollView.OnRelease"}));
}

TEST_F(TouchHandlerTest, EnabledIsCheckedAtTheDownOnly) {
    auto* button = MakeControl<Clickable>("Button", {0, 0, 0});
    button->SetEnabled(false);
    InputDriver::BeginTouch(0, ScreenOf({0, 0}));
    host.RunFrames(1);
    button->SetEnabled(true);
    InputDriver::EndTouch(0);
    host.RunFrames(1);
    EXPECT_EQ(Count("Button.OnClick"), 0);

    InputDriver::BeginTouch(0, ScreenOf({0, 0}));
    host.RunFrames(1);
    // Switched off after the down, so the click still comes. The first half shows the opposite: a
    // button enabled after the down gets none.
    button->SetEnabled(false);
    InputDriver::EndTouch(0);
    host.RunFrames(1);
    EXPECT_EQ(Count("Button.OnClick"), 1);
}

TEST_F(TouchHandlerTest, ADisabledDetectableIsSkippedAndABlockerEndsTheSearch) {
    auto* outer = MakeControl<ScrollView>("Outer", {0, 0, 3}, {8, 8});
    auto* panel = MakeControl<Panel>("Panel", {0, 0, 2}, {8, 8}, outer->GetTransform());
    auto* inner = MakeControl<ScrollView>("Inner", {0, 0, 1}, {8, 8}, panel->GetTransform());
    MakeControl<Clickable>("Button", {0, 0, 0}, {2, 1}, inner->GetTransform());
    inner->SetEnabled(false);
    Tap(ScreenOf({0, 0}));
    // The search goes outwards from the button: Inner is disabled and passed over, then Panel
    // takes the touch and ends the search before Outer.
    EXPECT_EQ(Journal(), (Strings{"Panel.OnDown", "Button.OnClick", "Panel.OnRelease"}));

    panel->SetEnabled(false);  // a disabled blocker blocks nothing
    Journal().clear();
    Tap(ScreenOf({0, 0}));
    EXPECT_EQ(Journal(), (Strings{"Outer.OnDown", "Button.OnClick", "Outer.OnRelease"}));
}

TEST_F(TouchHandlerTest, ProcessorsAreUniqueSwitchableAndReuseTheirHandlers) {
    auto& handler = UI::InputManager::InputPointHandler();
    handler.AddProcessor<UI::IClickable, UI::ClickableHandler>();
    EXPECT_TRUE(host.HasLog(Engine::LogType::Warning, "[InputHandler] Processor for type IClickable already exists."));
    EXPECT_EQ(handler.Processors().size(), 3u);
    EXPECT_TRUE(handler.IsActiveProcessor<UI::IClickable>());
    try {
        // The query must throw for a type without a processor, so reaching the next line is itself
        // a failure. Switching such a type at the end of the test is silently ignored instead.
        handler.IsActiveProcessor<UI::IScrollable>();
        ADD_FAILURE();
    } catch (const UI::MissingComponentException& e) {
        EXPECT_STREQ(e.what(), "Processor for type IScrollable not found.");
    }

    MakeControl<Clickable>("Left", {-3, 0, 0});
    MakeControl<Clickable>("Right", {3, 0, 0});
    for (int i = 0; i < 5; ++i) {
        Tap(ScreenOf({-3, 0}));
        Tap(ScreenOf({3, 0}));
    }
    EXPECT_EQ(Count("Left.OnClick"), 5);
    // The clickable processor is the third of the list, so this index depends on the order of
    // registration. The cast gives a null pointer if that order changes.
    auto* clickables =
        dynamic_cast<UI::InputProcessor<UI::IClickable, UI::ClickableHandler>*>(handler.Processors()[2].get());
    ASSERT_NE(clickables, nullptr);
    // Ten taps on two controls needed a single handler object, because it is reused after each
    // touch.
    EXPECT_EQ(clickables->HandlerCount(), 1u);

    handler.ActiveProcessor<UI::IClickable>(false);
    Tap(ScreenOf({-3, 0}));
    EXPECT_EQ(Count("Left.OnClick"), 5);
    handler.ActiveProcessor<UI::IClickable>(true);
    handler.ActiveProcessor<UI::IScrollable>(false);  // no such processor: nothing happens
}

TEST_F(TouchHandlerTest, TheMouseServesHoverAndTheWheel) {
    auto* hover = MakeControl<Hoverable>("Hover", {0, 0, 0});
    InputDriver::SetMousePresent(true);
    InputDriver::MoveMouse(ScreenOf({0.5f, 0.25f}));
    host.RunFrames(2);
    InputDriver::ScrollMouse({0, -2});
    host.RunFrames(1);
    EXPECT_EQ(hover->lastScroll, glm::vec2(0, -2));
    InputDriver::MoveMouse(ScreenOf({4, 4}));
    host.RunFrames(1);
    // Four frames give these entries. The first has a scroll, the enter and an over, the next two
    // a scroll and an over each, and the last the exit. The scroll call comes on hovering frames
    // even when the wheel has not moved.
    EXPECT_EQ(Journal(), (Strings{"Hover.OnScroll", "Hover.OnHoverEnter", "Hover.OnHoverOver", "Hover.OnScroll",
                                  "Hover.OnHoverOver", "Hover.OnScroll", "Hover.OnHoverOver", "Hover.OnHoverExit"}));
    EXPECT_NEAR(hover->lastOver.x, 0.5f, 1e-4f);
    EXPECT_NEAR(hover->lastOver.y, 0.25f, 1e-4f);
}

}  // namespace
}  // namespace UiTests
