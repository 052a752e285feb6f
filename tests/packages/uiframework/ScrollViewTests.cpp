/*
 * Drives a scroll view and its bars by time, touch, wheel, navigation and direct calls, and checks
 * where the content ends up. The fixture starts with a bare view; tests that need input call
 * MakeTouchable or MakeTouchableBar first, which add the camera, colliders and event system. The
 * content's y is the common measure: 250 shows its top, and 250 + 1500 = 1750 its bottom. Layout
 * happens during frames, so changes to sizes or bars are followed by a few of them.
 */
#include "GraphicsFixture.h"

#include "Engine/Input/InputDriver.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/UI/EventSystem.h"
#include "UIFramework/Control/Container/ScrollRect/ScrollView.h"
#include "UIFramework/Control/Container/ScrollRect/ScrollViewBar.h"
#include "support/ScriptedInput.h"

namespace UiTests {
namespace {

// A 500 × 500 view over a 500 × 2000 content pinned at its top.
class ScrollViewTest : public GraphicsFixture {
protected:
    // The view and its content alone, with horizontal scrolling off.
    ScrollViewTest() {
        auto* root = MakeNode("Scroll", nullptr, {500, 500});
        auto* contentNode = MakeNode("Content", root, {500, 2000}, {0.5f, 1});
        content = contentNode->GetComponent<Engine::RectTransform>();
        // The content's pivot is its top edge and y counts from the view's centre, so 250 lays
        // that edge on the top of the 500-unit view. Scrolling down raises y.
        content->SetAnchoredPosition({0, 250});
        view = root->AddComponent<UI::ScrollView>();
        view->SetContent(content);
        view->SetHorizontal(false);
    }
    // The bar is a child of the view but not yet connected to it; tests that need the link set it
    // themselves. The handle has no size of its own because the bar places it through its anchors.
    UI::ScrollViewBar* MakeBar(const std::string& name) {
        auto* track = MakeNode(name, view->GetSceneObject(), {20, 500});
        auto* handle = MakeNode("Handle", track, {0, 0});
        auto* bar = track->AddComponent<UI::ScrollViewBar>();
        bar->SetHandleRect(handle->GetComponent<Engine::RectTransform>());
        return bar;
    }
    // The view on the UI layer under a UI camera (its 500 units cover the whole screen), and an
    // event system for the wheel and the bars.
    void MakeTouchable() {
        MakeCamera("UICamera", UiLayer, 0);
        view->GetSceneObject()->SetLayer(UiLayer);
        // The camera finds the view through this collider.
        view->GetSceneObject()->AddComponent<Engine::BoxCollider2D>()->SetSize({500, 500});
        Engine::SceneObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    }
    // A 1 × 4 bottom-to-top vertical bar of the view at the origin, in front of it, with a handle
    // of a quarter of its track once the view has laid it out.
    UI::ScrollViewBar* MakeTouchableBar() {
        MakeTouchable();
        auto* track = MakeNode("Bar", nullptr, {1, 4});
        track->SetLayer(UiLayer);
        // The view lies at z 0, so a touch on the bar would otherwise reach the view.
        track->GetTransform()->SetPosition({0, 0, -1});
        track->AddComponent<Engine::BoxCollider2D>()->SetSize({1, 4});
        auto* handle = MakeNode("Handle", track, {0, 0});
        auto* bar = track->AddComponent<UI::ScrollViewBar>();
        bar->SetHandleRect(handle->GetComponent<Engine::RectTransform>());
        bar->SetMovementDirection(UI::ScrollViewBar::Direction::BottomToTop);
        view->SetVerticalBar(bar);
        // This frame lays out the handle: 500 of 2000 units are visible, hence the quarter.
        host.RunFrames(1);
        return bar;
    }
    // Both point to components that belong to scene objects; the fixture does not delete them.
    Engine::RectTransform* content = nullptr;
    UI::ScrollView* view = nullptr;
};

TEST_F(ScrollViewTest, InertiaKeepsTheDecelerationRateEverySecond) {
    // Without limits neither spring nor clamp interferes, and the speed is left to inertia.
    view->SetCurrentMovementType(UI::ScrollView::MovementType::Unrestricted);
    view->SetVelocity({0, 1000});
    host.RunSeconds(1.0f, 0.01f);
    // After one second 0.135 of the speed is left: 1000 × 0.135 = 135. The tolerance allows for
    // the stepwise calculation.
    EXPECT_NEAR(view->Velocity().y, 135, 2);
    EXPECT_GT(content->AnchoredPosition().y, 250 + 400);
    host.RunSeconds(5.0f, 0.05f);
    // Five more seconds would leave about 0.006, yet exactly zero is expected: a very small speed
    // is cut off.
    EXPECT_EQ(view->Velocity().y, 0);
}

TEST_F(ScrollViewTest, AnOvershootIsDampedByTheRubberBandAndSpringsBack) {
    // For 100 units over a view of 500: 100 × 0.55 / 500 = 0.11, and 500 × (1 - 1 / 1.11) is about
    // 49.55. The sign of the overshoot is kept.
    EXPECT_NEAR(UI::ScrollView::RubberDelta(100, 500), 500 * (1 - 1 / (100 * 0.55f / 500 + 1)), 1e-3);
    EXPECT_NEAR(UI::ScrollView::RubberDelta(-100, 500), -49.55f, 0.01f);
    // Pulled 100 units past the top: the spring brings it back within a second.
    content->SetAnchoredPosition({0, 150});
    host.RunSeconds(1.0f, 0.02f);
    EXPECT_NEAR(content->AnchoredPosition().y, 250, 0.05f);
}

TEST_F(ScrollViewTest, AScriptedDragPastTheTopOvershootsByTheRubberBandAndSpringsBack) {
    MakeTouchable();
    // 100 pixels down pulls the content's top 100 units into the view: it shows a damped 49.55.
    TestSupport::Drag(host, {{540, 960}, {540, 910}, {540, 860}});
    // Drag leaves the finger down, so the stretched position can be read before Lift ends the drag
    // and the spring is checked.
    EXPECT_TRUE(view->IsDragging());
    EXPECT_NEAR(content->AnchoredPosition().y, 250 - 49.55f, 0.01f);
    TestSupport::Lift(host);
    EXPECT_FALSE(view->IsDragging());
    host.RunSeconds(1.0f, 0.02f);
    EXPECT_NEAR(content->AnchoredPosition().y, 250, 0.05f);
}

TEST_F(ScrollViewTest, TheWheelMovesTheContentBySensitivityAndClampsOnlyWhenClamped) {
    struct Case {
        UI::ScrollView::MovementType movement;
        glm::vec2 wheel;
        float expectedY;
    };
    using M = UI::ScrollView::MovementType;
    // With a sensitivity of 40, two notches give 80. The wheel's y is turned round but its x is
    // not: {0, 1} gives -40 and {3, 1} gives +120.
    const std::vector<Case> cases{
        {M::Elastic, {0, -2}, 250 + 80},   // a wheel turned down shows more below
        {M::Elastic, {3, 1}, 250 + 120},   // only vertical: the larger x stands for y
        {M::Elastic, {0, 1}, 250 - 40},    // past the top while elastic...
        {M::Clamped, {0, 1}, 250},         // ...but not when clamped
    };
    MakeTouchable();
    view->SetScrollSensitivity(40);
    Engine::InputDriver::SetMousePresent(true);
    // The wheel goes to what lies under the mouse, here the view at the screen centre.
    Engine::InputDriver::MoveMouse({540, 960});
    for (const auto& c : cases) {
        // Each case starts at the top and at rest, so no case inherits the movement of the one
        // before.
        content->SetAnchoredPosition({0, 250});
        view->StopMovement();
        view->SetCurrentMovementType(c.movement);
        Engine::InputDriver::ScrollMouse(c.wheel);
        // A frame of zero length delivers the wheel but gives the spring no time to pull the
        // elastic overshoot back.
        host.RunFrames(1, 0.0f);
        EXPECT_NEAR(content->AnchoredPosition().y, c.expectedY, 1e-3) << c.wheel.x << "," << c.wheel.y;
    }
}

TEST_F(ScrollViewTest, DraggingTheBarsHandleMovesTheContent) {
    auto* bar = MakeTouchableBar();
    // At the top: the handle fills the track's upper quarter, y 1..2.
    EXPECT_EQ(bar->Value(), 1);
    EXPECT_NEAR(bar->Size(), 0.25f, 1e-5);
    // The track spans y -2 to 2, so 1.5 is the middle of the handle.
    const glm::vec2 top = ScreenOf({0, 1.5f});
    TestSupport::Drag(host, {top, top - glm::vec2(0, 50), ScreenOf({0, 0})});
    // The handle moved 1.5 of the 3 units that the track leaves free, so the value falls from 1 to
    // 0.5 and the content shows half of its hidden 1500 units.
    EXPECT_NEAR(bar->Value(), 0.5f, 1e-4);
    EXPECT_NEAR(view->VerticalNormalizedPosition(), 0.5f, 1e-4);
    EXPECT_NEAR(content->AnchoredPosition().y, 250 + 750, 0.01f);
    TestSupport::Lift(host);
    // Letting go must not move the content again.
    EXPECT_NEAR(content->AnchoredPosition().y, 250 + 750, 0.01f);
}

TEST_F(ScrollViewTest, HoldingTheTrackPagesTowardsThePressUntilTheHandleCoversIt) {
    auto* bar = MakeTouchableBar();
    std::vector<float> values;
    auto sub = bar->ValueChanged.Subscribe([&](float v) { values.push_back(v); });
    Engine::InputDriver::BeginTouch(0, ScreenOf({0, -1.5f}));
    // Each page is one handle size, 0.25. At value 0.25 the handle spans -1.25 to -0.25 and still
    // misses the press at -1.5; at 0 it spans -2 to -1 and covers it. Six frames leave room for
    // more steps than the four expected, so the list also proves the stop.
    host.RunFrames(6);
    EXPECT_EQ(values, (std::vector<float>{0.75f, 0.5f, 0.25f, 0}));
    EXPECT_NEAR(content->AnchoredPosition().y, 250 + 1500, 0.01f);
    TestSupport::Lift(host);
}

TEST_F(ScrollViewTest, NavigationStepsTheBarAlongItsAxisOnly) {
    auto* bar = MakeTouchableBar();
    // Five steps lie 1 / (5 - 1) = 0.25 apart.
    bar->SetNumberOfSteps(5);
    bar->Select();
    auto* events = Engine::EventSystem::Current();
    // Moves go to the selected object, so without this the checks below would mean nothing.
    ASSERT_EQ(events->CurrentSelectedGameObject(), bar->GetSceneObject());
    struct Case {
        Engine::MoveDirection direction;
        float expected;
    };
    // The moves build on each other, starting from value 1 at the top, so their order matters.
    // Left runs across the vertical bar and changes nothing.
    for (const Case& c : std::vector<Case>{{Engine::MoveDirection::Down, 0.75f},
                                          {Engine::MoveDirection::Down, 0.5f},
                                          {Engine::MoveDirection::Left, 0.5f},
                                          {Engine::MoveDirection::Up, 0.75f}}) {
        events->SendMove(c.direction);
        EXPECT_FLOAT_EQ(bar->Value(), c.expected) << static_cast<int>(c.direction);
    }
}

TEST_F(ScrollViewTest, ExpandingBarsGiveTheViewportTheSpaceOfTheHiddenOnes) {
    auto* viewport = MakeNode("Viewport", view->GetSceneObject(), {400, 400})->GetComponent<Engine::RectTransform>();
    view->SetViewport(viewport);
    view->SetHorizontal(true);
    // At 300 wide the content fits the 500-unit view, so the horizontal bar is not needed at
    // first.
    content->SetSizeDelta({300, 2000});
    auto* vertical = MakeBar("VerticalBar");
    auto* horizontal = MakeBar("HorizontalBar");
    horizontal->GetComponent<Engine::RectTransform>()->SetSizeDelta({500, 30});
    view->SetVerticalBar(vertical);
    view->SetHorizontalBar(horizontal);
    view->SetVerticalBarVisibility(UI::ScrollView::BarVisibility::AutoHideAndExpandViewport);
    view->SetHorizontalBarVisibility(UI::ScrollView::BarVisibility::AutoHideAndExpandViewport);
    // Together with the bar's width this leaves 500 - 20 - 5 = 475 for the viewport.
    view->SetVerticalBarSpacing(5);
    host.RunFrames(2);
    // Only the vertical axis overflows: its bar (20 wide) and spacing come off the width.
    EXPECT_EQ(viewport->Rect().Size(), glm::vec2(475, 500));
    EXPECT_TRUE(vertical->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(horizontal->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(vertical->GetComponent<Engine::RectTransform>()->Rect().height, 500);

    // Wider than the view too: the horizontal bar's 30 come off the height, and the vertical bar
    // stops above it.
    content->SetSizeDelta({600, 2000});
    view->SetDirty();
    host.RunFrames(2);
    // No spacing was set for the horizontal bar, so the height is 500 - 30 = 470.
    EXPECT_EQ(viewport->Rect().Size(), glm::vec2(475, 470));
    EXPECT_EQ(vertical->GetComponent<Engine::RectTransform>()->Rect().height, 470);
    EXPECT_TRUE(horizontal->GetSceneObject()->ActiveSelf());

    // A bar outside the scroll view's node stops all expansion.
    viewport->SetSizeDelta({-100, -100});
    vertical->GetTransform()->SetParent(nullptr);
    // Makes the view look again at where its bars hang, since the parent was changed behind its
    // back.
    view->SetDirtyCaching();
    host.RunFrames(2);
    // The viewport keeps the size delta set above: 500 - 100 = 400 each way.
    EXPECT_EQ(viewport->Rect().Size(), glm::vec2(400, 400));
}

TEST_F(ScrollViewTest, TheNormalizedPositionHidesThatShareBelowTheView) {
    view->SetNormalizedPosition({0.5f, 0.5f});
    EXPECT_NEAR(view->VerticalNormalizedPosition(), 0.5f, 1e-4);
    // 750 of the 1500 hidden units lie below the view.
    EXPECT_NEAR(content->AnchoredPosition().y, 250 + 750, 1e-3);
    view->SetVelocity({0, 7});
    view->SetVerticalNormalizedPosition(0.5f);
    // The view already stands at 0.5, so this call moves nothing and leaves the speed alone.
    EXPECT_EQ(view->Velocity().y, 7);
}

TEST_F(ScrollViewTest, ABarStepsItsValueAndNotifiesOnlyOnAChange) {
    auto* bar = MakeBar("Bar");
    bar->SetNumberOfSteps(5);
    // The steps are 0, 0.25, 0.5, 0.75 and 1. Counted in steps, 0.6 is 2.4 and goes to 2, 0.625 is
    // exactly 2.5 and goes to the even 2, and 0.9 is 3.6 and goes to 4.
    for (auto [in, out] : {std::pair{0.6f, 0.5f}, {0.625f, 0.5f}, {0.9f, 1.0f}}) {
        bar->SetValue(in);
        EXPECT_FLOAT_EQ(bar->Value(), out) << in;
    }
    int changes = 0;
    bar->ValueChanged.Subscribe([&](float) { ++changes; });
    // The loop left the value at 1, so the first call is a change and the second is not.
    bar->SetValue(0.75f);
    bar->SetValue(0.75f);
    EXPECT_EQ(changes, 1);
    bar->SetSize(1.5f);
    // A size above 1 is clamped to the whole track.
    EXPECT_EQ(bar->Size(), 1);
    EXPECT_FLOAT_EQ(bar->StepSize(), 0.25f);
}

TEST_F(ScrollViewTest, AReversedBarPutsValueZeroAtTheFarEnd) {
    auto* bar = MakeBar("Bar");
    bar->SetMovementDirection(UI::ScrollViewBar::Direction::RightToLeft);
    // Passing through 0.5 makes the step to 0 a real change, whatever value the bar started with.
    bar->SetValue(0.5f);
    bar->SetValue(0);
    // Running right to left, value 0 puts the handle at the right end. It covers the last fifth of
    // the track, which is the size the bar has without a view to set it.
    EXPECT_EQ(bar->HandleRect()->AnchorMin(), glm::vec2(0.8f, 0));
    EXPECT_EQ(bar->HandleRect()->AnchorMax(), glm::vec2(1, 1));
}

TEST_F(ScrollViewTest, AnAutoHideBarShowsOnlyWhileTheContentOverflows) {
    auto* bar = MakeBar("Bar");
    view->SetVerticalBar(bar);
    view->SetVerticalBarVisibility(UI::ScrollView::BarVisibility::AutoHide);
    // An overflow of 0.005 is within the tolerance and does not count; the 0.02 set next does.
    content->SetSizeDelta({500, 500.005f});
    host.RunFrames(2);
    EXPECT_FALSE(bar->GetSceneObject()->ActiveSelf());
    content->SetSizeDelta({500, 500.02f});
    host.RunFrames(2);
    EXPECT_TRUE(bar->GetSceneObject()->ActiveSelf());
    content->SetSizeDelta({500, 2000});
    host.RunFrames(2);
    EXPECT_NEAR(bar->Size(), 0.25f, 1e-3);

    // A Permanent bar on an axis that cannot scroll stays hidden.
    auto* other = MakeBar("Other");
    // The fixture switched horizontal scrolling off, which makes this the axis that cannot scroll.
    view->SetHorizontalBar(other);
    host.RunFrames(1);
    EXPECT_FALSE(other->GetSceneObject()->ActiveSelf());
}

}  // namespace
}  // namespace UiTests
