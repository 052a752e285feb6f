/*
 * Tests a blocker, a node placed under a parent rect that takes the taps meant for controls behind
 * it. A scope creates the blocker for a layer and a parent and removes it when it is disposed or
 * destroyed, so the tests open scopes, tap a point and count what reached the button. The layer's
 * camera decides where the blocker stands; without one a warning is logged and the node is created
 * all the same.
 */
#include "ScreenFixture.h"

#include "UIFramework/Recycler/Blocker.h"

namespace UiScreenTests {

class BlockerTest : public ScreenFixture {
protected:
    // A full-screen panel on the UI layer (world units: 100 pixels a unit).
    Engine::RectTransform* MakePanel() {
        auto* o = Engine::SceneObject::Create("Panel");
        o->SetLayer(UiLayer);
        auto* rect = o->AddComponent<Engine::RectTransform>();
        rect->SetSizeDelta({10.8f, 19.2f});
        return rect;
    }
};

TEST_F(BlockerTest, AScopeSwallowsTheTapThatWouldClickTheButtonUntilItIsDisposed) {
    MakeCamera("UI Camera", UiLayer, 1);
    MakeControl<Clickable>("Button", {1, -2, 0});
    Engine::RectTransform* panel = MakePanel();
    {
        UI::Blocker::Scope scope(UiLayer, *panel);
        Tap(ScreenOf({1, -2}));
        EXPECT_EQ(Count("Button.OnClick"), 0);
    }
    // The same tap now reaches the button, which proves that the point was right and the zero
    // above was the blocker's doing.
    Tap(ScreenOf({1, -2}));
    EXPECT_EQ(Count("Button.OnClick"), 1);
}

TEST_F(BlockerTest, AShownBlockerSitsInFrontOfTheCameraOverItsParent) {
    MakeCamera("UI Camera", UiLayer, 1);
    Engine::RectTransform* panel = MakePanel();
    UI::Blocker::Scope scope(UiLayer, *panel);
    ASSERT_EQ(panel->GetSceneObject()->GetTransform()->ChildCount(), 1);
    // The blocker is child 0 because the panel had no children before the scope.
    Engine::Transform* node = panel->GetSceneObject()->GetTransform()->GetChild(0);
    auto* blocker = node->GetSceneObject()->GetComponent<UI::Blocker>();
    ASSERT_NE(blocker, nullptr);
    EXPECT_TRUE(blocker->GetSceneObject()->ActiveInHierarchy());
    EXPECT_EQ(blocker->GetSceneObject()->Layer(), UiLayer);
    // The depth is not the panel's 0 but -9, nearer the camera, so the blocker lies before
    // controls at z 0.
    EXPECT_EQ(node->Position(), glm::vec3(0, 0, -9));
    EXPECT_EQ(blocker->Size(), glm::vec2(10.8f, 19.2f));
}

TEST_F(BlockerTest, UnderAParentStretchedOverTheScreenItCoversWhatTheParentCovers) {
    MakeCamera("UI Camera", UiLayer, 1);
    MakeControl<Clickable>("Button", {1, -2, 0});
    Engine::RectTransform* screen = MakePanel();
    auto* stretched = Engine::SceneObject::Create("Stretched");
    stretched->SetLayer(UiLayer);
    stretched->GetTransform()->SetParent(screen->GetTransform(), false);
    auto* rect = stretched->AddComponent<Engine::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    // With anchors from 0 to 1 the size delta is added to the parent's size, so zero here means
    // the full 10.8 by 19.2. A blocker that copied the delta would be empty and let the tap
    // through.
    rect->SetSizeDelta({0, 0});
    UI::Blocker::Scope scope(UiLayer, *rect);
    Engine::Transform* node = stretched->GetTransform()->GetChild(0);
    EXPECT_EQ(node->GetSceneObject()->GetComponent<UI::Blocker>()->Size(), glm::vec2(10.8f, 19.2f));
    Tap(ScreenOf({1, -2}));
    EXPECT_EQ(Count("Button.OnClick"), 0);
}

TEST_F(BlockerTest, WithoutACameraForTheLayerItWarnsAndKeepsItsPlaceUnderTheParent) {
    Engine::RectTransform* panel = MakePanel();
    panel->GetTransform()->SetPosition({2, 3, 0});
    UI::Blocker::Scope scope(12, *panel);
    // A missing camera is reported but not fatal: the node still exists, on the layer the scope
    // was given.
    EXPECT_TRUE(host.HasLog(Engine::LogType::Warning, "Missed camera for layer 12"));
    Engine::Transform* node = panel->GetSceneObject()->GetTransform()->GetChild(0);
    EXPECT_EQ(node->GetSceneObject()->Layer(), 12);
    EXPECT_EQ(node->LocalScale(), glm::vec3(1));
}

TEST_F(BlockerTest, NestedScopesShowTwoBlockersAndTheInnerOneGoesAlone) {
    MakeCamera("UI Camera", UiLayer, 1);
    MakeControl<Clickable>("Button", {0, 0, 0});
    Engine::RectTransform* panel = MakePanel();
    Engine::Transform* node = panel->GetSceneObject()->GetTransform();
    UI::Blocker::Scope outer(UiLayer, *panel);
    {
        UI::Blocker::Scope inner(UiLayer, *panel);
        EXPECT_EQ(node->ChildCount(), 2);
        // The inner scope ends three times, twice by hand and once by its destructor. The child
        // count stays at 1 throughout, so the repeats don't remove the outer blocker.
        inner.Dispose();
        inner.Dispose();  // once only
        EXPECT_EQ(node->ChildCount(), 1);
    }
    EXPECT_EQ(node->ChildCount(), 1);
    // The outer scope is still open, so its blocker alone has to keep the tap from the button.
    Tap(ScreenOf({0, 0}));
    EXPECT_EQ(Count("Button.OnClick"), 0);
}

}  // namespace UiScreenTests
