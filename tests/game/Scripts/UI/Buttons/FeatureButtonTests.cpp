// The in-game page's feature buttons: locked until their feature is ready, following the gate
// while they wait, and their badges.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Physics/Collider2D.h"
#include "Engine/Scene/Template.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Notifications/BaseItemNotification.h"
#include "Scripts/Notifications/ItemNotificationView.h"
#include "Scripts/UI/Buttons/FeatureButton.h"
#include "UIFramework/Element/Image.h"
#include "game/Scripts/Triggers/FeatureGateDouble.h"
#include "game/Scripts/UI/Buttons/ButtonsTestSupport.h"

namespace ButtonsTests {
namespace {

using Geartide::UI::Buttons::FeatureButton;

// With no component given the key is left out, and the reference then names a scene object, as the
// two containers need, instead of a component on it.
nlohmann::json Ref(const std::string& path, const std::string& component = "") {
    nlohmann::json r{{"ref", path}};
    if (!component.empty()) r["component"] = component;
    return r;
}

// A 2 × 1 feature button at the origin whose own button takes the taps; the icon and the badge
// are in its unlocked content.
nlohmann::json Feature() {
    // Reference paths count from the template's root, even for the badge's own animation, which
    // sits on the object it names. The badge animation shows at scale 1 and hides at scale 0, so
    // the tests can read the badge's state from its scale.
    return {{"name", "Feature"},
            {"layer", 5},
            {"components",
             {{{"type", "RectTransform"}, {"fields", {{"sizeDelta", {2, 1}}}}},
              {{"type", "BoxCollider2D"}, {"fields", {{"size", {2, 1}}}}},
              {{"type", "BaseButton"}},
              {{"type", "FeatureButton"},
               {"fields",
                {{"Icon", Ref("Unlocked/Icon", "Image")},
                 {"_notificationView", Ref("Unlocked/Badge", "ItemNotificationView")},
                 {"_button", Ref("", "BaseButton")},
                 {"_unlockedContainer", Ref("Unlocked")},
                 {"_lockedContainer", Ref("Locked")}}}}}},
            {"children",
             {{{"name", "Unlocked"},
               {"layer", 5},
               {"children",
                {{{"name", "Icon"}, {"layer", 5}, {"components", {{{"type", "Image"}}}}},
                 {{"name", "Badge"},
                  {"layer", 5},
                  {"components",
                   {{{"type", "ScaleAnimation"},
                     {"fields", {{"_showParams", {{"_scale", 1}}}, {"_hideParams", {{"_scale", 0}}}}}},
                    {{"type", "ItemNotificationView"}, {"fields", {{"_animation", Ref("Unlocked/Badge", "ScaleAnimation")}}}}}}}}}},
              {{"name", "Locked"}, {"layer", 5}}}}};
}

// A notification source driven by hand. It has no events to listen to, so Subscribe is empty and
// Set is what triggers a recalculation.
class Counter final : public Geartide::Notifications::BaseItemNotification {
public:
    void Set(int32_t amount) {
        // The amount is stored first because Recalculate reads it and passes it on through
        // SetAmount.
        next = amount;
        Recalculate();
    }

protected:
    void Subscribe() override {}
    void Recalculate() override { SetAmount(next); }

private:
    int32_t next = 0;
};

class FeatureButtonTest : public ButtonsTest {
protected:
    FeatureButtonTest() {
        // The gate is registered before the button exists, so it is already in place when the
        // components are created and set up.
        Geartide::Tools::Services::RegisterService(features);
        root = Engine::Template::FromJson(Feature()).Instantiate(nullptr, false);
        button = root->GetComponent<FeatureButton>();
        clicks = button->Click.Subscribe([this] { ++clicked; });
        lockedClicks = button->ClickLocked.Subscribe([this] { ++clickedLocked; });
    }
    bool Unlocked() const { return root->GetTransform()->Find("Unlocked")->GetSceneObject()->ActiveSelf(); }
    bool Locked() const { return root->GetTransform()->Find("Locked")->GetSceneObject()->ActiveSelf(); }
    // The horizontal scale stands for the whole badge: 1 is shown, 0 is hidden.
    float Badge() const { return root->GetTransform()->Find("Unlocked/Badge")->LocalScale().x; }
    // Counts the handlers on both gate events together, so 0 means the button has let go of the
    // unlock event and the receive event alike.
    std::size_t Listeners() const {
        return features.unlockedEvent.HandlerCount() + features.receivedEvent.HandlerCount();
    }

    TestSupport::FeatureGateDouble features;
    Engine::SceneObject* root = nullptr;
    FeatureButton* button = nullptr;
    int clicked = 0, clickedLocked = 0;
    Engine::ScopedSubscription clicks, lockedClicks;
};

TEST_F(FeatureButtonTest, AReadyFeatureShowsTheUnlockedContentAndIsNotFollowed) {
    // The feature is ready before Setup, so Setup has to find this out by asking the gate; no
    // event will follow to tell it.
    features.Unlock("Store");
    button->Setup(nullptr, "Store");
    EXPECT_TRUE(button->IsEnabled());
    EXPECT_TRUE(Unlocked());
    EXPECT_FALSE(Locked());
    EXPECT_TRUE(button->Collider()->Enabled());
    EXPECT_EQ(Listeners(), 0u);
    EXPECT_EQ(Badge(), 0.0f) << "no counter: the badge is set to 0";
    // The collider is 2 by 1 around the origin, so it reaches from -1 to 1 across and from -0.5 to
    // 0.5 up, and a tap at the origin lands inside it.
    TapAt({0, 0, 0});
    EXPECT_EQ(clicked, 1);
}

TEST_F(FeatureButtonTest, ALockedButtonWhoseFeatureUnlocksWhileShownSwitchesAtOnceAndClicksOnTheNextTap) {
    button->Setup(nullptr, "Skills");
    EXPECT_FALSE(button->IsEnabled());
    EXPECT_TRUE(Locked());
    EXPECT_FALSE(Unlocked());
    EXPECT_FALSE(button->Collider()->Enabled()) << "a locked button takes no touches";
    TapAt({0, 0, 0});
    // The sum covers both events: with the collider off, the tap raises neither the normal click
    // nor the locked one.
    EXPECT_EQ(clicked + clickedLocked, 0);

    // The unlock event is shared by all features, so the button must compare the name and stay
    // locked when another feature unlocks.
    features.Unlock("Other");
    EXPECT_TRUE(Locked());
    features.Unlock("Skills");
    EXPECT_TRUE(Unlocked()) << "at once";
    EXPECT_FALSE(Locked());
    EXPECT_EQ(Listeners(), 0u) << "it stops following a ready feature";
    TapAt({0, 0, 0});
    EXPECT_EQ(clicked, 1);
    EXPECT_EQ(clickedLocked, 0);
}

TEST_F(FeatureButtonTest, AFeatureWaitingForItsPreviewUnlocksTheButtonWhenItIsReceived) {
    // Passing true unlocks the feature but leaves it waiting for its preview. The gate does not
    // count it as ready until Receive is called, so the button has to keep listening after the
    // unlock.
    features.Unlock("Navigation", true);
    button->Setup(nullptr, "Navigation");
    EXPECT_TRUE(Locked()) << "unlocked but not received";
    EXPECT_GT(Listeners(), 0u);
    features.Receive("Navigation");
    EXPECT_TRUE(Unlocked());
    EXPECT_EQ(Listeners(), 0u);

    // Unlocked with a preview while shown: still locked at the unlock, open at the receive.
    button->Setup(nullptr, "Settings");
    // The button stopped following when Navigation was received, so this also shows that a second
    // Setup on the same button starts following again.
    features.Unlock("Settings", true);
    EXPECT_TRUE(Locked());
    features.Receive("Settings");
    EXPECT_TRUE(Unlocked());
}

TEST_F(FeatureButtonTest, TheBadgeTakesTheCountersValuesOnlyWhileTheButtonIsUnlocked) {
    Counter counter;
    // Set before Setup, so the badge has to take the counter's current amount at setup and not
    // wait for a change.
    counter.Set(1);
    features.Unlock("DailyChallenge");
    button->Setup(&counter, "DailyChallenge");
    EXPECT_EQ(Badge(), 1.0f);
    counter.Set(0);
    EXPECT_EQ(Badge(), 0.0f);

    button->Setup(&counter, "Locked feature");
    // The button is locked here, so its unlocked content, the badge included, is inactive when the
    // amount goes from 0 to 2. The badge keeps the scale of 0 it had before, and the unlock alone
    // does not refresh it.
    counter.Set(2);
    features.Unlock("Locked feature");
    ASSERT_TRUE(Unlocked());
    EXPECT_EQ(Badge(), 0.0f) << "the change came while the unlocked content was off";
    counter.Set(3);
    EXPECT_EQ(Badge(), 1.0f) << "the next change reaches it";

    button->Setup(&counter, "Another");
    counter.Set(4);
    features.Unlock("Another");
    button->ChangeState();
    EXPECT_EQ(Badge(), 1.0f) << "ChangeState shows the current value";
}

TEST_F(FeatureButtonTest, ChangeStateRefreshesTheLockAndPunchesTheIcon) {
    button->Setup(nullptr, "Unknown");
    // Writing to the gate's set directly raises no event, so the button cannot notice the change
    // until ChangeState makes it ask again.
    features.unlocked.insert("Unknown");  // ready without an event
    EXPECT_TRUE(Locked());
    button->ChangeState();
    EXPECT_TRUE(Unlocked());
    Engine::Transform* icon = button->Icon()->GetTransform();
    // The punch rises and falls within the second, so the scale is sampled on each of the 60
    // frames and the largest value kept. The peak may fall between two frames, hence the tolerance
    // of 0.01 around 1.25, while the final scale must be exactly 1.
    float largest = 1;
    for (int frame = 0; frame < 60; ++frame) {
        host.RunFrames(1, 1.0f / 60);
        largest = std::max(largest, icon->LocalScale().x);
    }
    EXPECT_NEAR(largest, 1.25f, 0.01f);
    EXPECT_EQ(icon->LocalScale(), glm::vec3(1));
    // The icon data must agree with the icon's own world position and size, read here after the
    // punch has settled.
    const auto [position, size] = button->GetIconData();
    EXPECT_EQ(position, icon->Position());
    EXPECT_EQ(size, button->Icon()->Size());
}

}  // namespace
}  // namespace ButtonsTests
