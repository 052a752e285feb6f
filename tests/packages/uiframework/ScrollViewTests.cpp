#include "GraphicsFixture.h"

#include "UIFramework/Control/Container/ScrollRect/ScrollView.h"
#include "UIFramework/Control/Container/ScrollRect/ScrollViewBar.h"

namespace UiTests {
namespace {

// A 500 × 500 view over a 500 × 2000 content pinned at its top.
class ScrollViewTest : public GraphicsFixture {
protected:
    ScrollViewTest() {
        auto* root = MakeNode("Scroll", nullptr, {500, 500});
        auto* contentNode = MakeNode("Content", root, {500, 2000}, {0.5f, 1});
        content = contentNode->GetComponent<Engine::RectTransform>();
        content->SetAnchoredPosition({0, 250});
        view = root->AddComponent<UI::ScrollView>();
        view->SetContent(content);
        view->SetHorizontal(false);
    }
    UI::ScrollViewBar* MakeBar(const std::string& name) {
        auto* track = MakeNode(name, view->GetSceneObject(), {20, 500});
        auto* handle = MakeNode("Handle", track, {0, 0});
        auto* bar = track->AddComponent<UI::ScrollViewBar>();
        bar->SetHandleRect(handle->GetComponent<Engine::RectTransform>());
        return bar;
    }
    Engine::RectTransform* content = nullptr;
    UI::ScrollView* view = nullptr;
};

TEST_F(ScrollViewTest, InertiaKeepsTheDecelerationRateEverySecond) {
    view->SetCurrentMovementType(UI::ScrollView::MovementType::Unrestricted);
    view->SetVelocity({0, 1000});
    host.RunSeconds(1.0f, 0.01f);
    EXPECT_NEAR(view->Velocity().y, 135, 2);
    EXPECT_GT(content->AnchoredPosition().y, 250 + 400);
    host.RunSeconds(5.0f, 0.05f);
    EXPECT_EQ(view->Velocity().y, 0);
}

TEST_F(ScrollViewTest, AnOvershootIsDampedByTheRubberBandAndSpringsBack) {
    EXPECT_NEAR(UI::ScrollView::RubberDelta(100, 500), 500 * (1 - 1 / (100 * 0.55f / 500 + 1)), 1e-3);
    EXPECT_NEAR(UI::ScrollView::RubberDelta(-100, 500), -49.55f, 0.01f);
    // Pulled 100 units past the top: the spring brings it back within a second.
    content->SetAnchoredPosition({0, 150});
    host.RunSeconds(1.0f, 0.02f);
    EXPECT_NEAR(content->AnchoredPosition().y, 250, 0.05f);
}

TEST_F(ScrollViewTest, TheNormalizedPositionHidesThatShareBelowTheView) {
    view->SetNormalizedPosition({0.5f, 0.5f});
    EXPECT_NEAR(view->VerticalNormalizedPosition(), 0.5f, 1e-4);
    // 750 of the 1500 hidden units lie below the view.
    EXPECT_NEAR(content->AnchoredPosition().y, 250 + 750, 1e-3);
    view->SetVelocity({0, 7});
    view->SetVerticalNormalizedPosition(0.5f);
    EXPECT_EQ(view->Velocity().y, 7);
}

TEST_F(ScrollViewTest, ABarStepsItsValueAndNotifiesOnlyOnAChange) {
    auto* bar = MakeBar("Bar");
    bar->SetNumberOfSteps(5);
    for (auto [in, out] : {std::pair{0.6f, 0.5f}, {0.625f, 0.5f}, {0.9f, 1.0f}}) {
        bar->SetValue(in);
        EXPECT_FLOAT_EQ(bar->Value(), out) << in;
    }
    int changes = 0;
    bar->ValueChanged.Subscribe([&](float) { ++changes; });
    bar->SetValue(0.75f);
    bar->SetValue(0.75f);
    EXPECT_EQ(changes, 1);
    bar->SetSize(1.5f);
    EXPECT_EQ(bar->Size(), 1);
    EXPECT_FLOAT_EQ(bar->StepSize(), 0.25f);
}

TEST_F(ScrollViewTest, AReversedBarPutsValueZeroAtTheFarEnd) {
    auto* bar = MakeBar("Bar");
    bar->SetMovementDirection(UI::ScrollViewBar::Direction::RightToLeft);
    bar->SetValue(0.5f);
    bar->SetValue(0);
    EXPECT_EQ(bar->HandleRect()->AnchorMin(), glm::vec2(0.8f, 0));
    EXPECT_EQ(bar->HandleRect()->AnchorMax(), glm::vec2(1, 1));
}

TEST_F(ScrollViewTest, AnAutoHideBarShowsOnlyWhileTheContentOverflows) {
    auto* bar = MakeBar("Bar");
    view->SetVerticalBar(bar);
    view->SetVerticalBarVisibility(UI::ScrollView::BarVisibility::AutoHide);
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
    view->SetHorizontalBar(other);
    host.RunFrames(1);
    EXPECT_FALSE(other->GetSceneObject()->ActiveSelf());
}

}  // namespace
}  // namespace UiTests
