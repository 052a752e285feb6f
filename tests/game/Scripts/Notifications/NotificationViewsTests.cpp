// The badge views: when a value shows or hides the badge, the skeleton's idle, and the counter
// view's label and count.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Rendering/SkeletonAnimation.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Notifications/ItemNotificationCounterView.h"
#include "Scripts/Notifications/NotificationTypes.h"
#include "Scripts/UI/Animations/ScaleAnimation.h"
#include "UIFramework/Text/Text.h"
#include "support/EngineTest.h"
#include "support/TypeRegistration.h"

namespace {

using Geartide::Notifications::ItemNotificationCounterView;
using Geartide::Notifications::ItemNotificationView;
using Track = Engine::SkeletonAnimation::TrackEntry;

// A counter badge under a parent: its scale animation (shown at 1, hidden at 0, 0.2 s), a skeleton
// and a label.
nlohmann::json Badge(bool idle, bool ignoreHierarchy) {
    // The scale animation sits on the badge object itself, so that object's scale tells whether
    // the badge is shown. The references are paths from the root's children, such as Badge/Label,
    // and have to change together with the object names.
    return {{"name", "Button"},
            {"children",
             {{{"name", "Badge"},
               {"components",
                {{{"type", "ScaleAnimation"},
                  {"fields",
                   {{"_showParams", {{"_scale", 1}, {"_duration", 0.2}, {"_ease", 1}}},
                    {"_hideParams", {{"_scale", 0}, {"_duration", 0.2}, {"_ease", 1}}}}}},
                 {{"type", "ItemNotificationCounterView"},
                  {"fields",
                   {{"_animation", {{"ref", "Badge"}, {"component", "ScaleAnimation"}}},
                    {"_skeleton", {{"ref", "Badge/Skeleton"}, {"component", "SkeletonAnimation"}}},
                    {"_labelAmount", {{"ref", "Badge/Label"}, {"component", "Text"}}},
                    {"_useSkeletonIdle", idle},
                    {"_ignoreHierarchyState", ignoreHierarchy}}}}}},
               {"children",
                {{{"name", "Skeleton"},
                  {"components", {{{"type", "SkeletonAnimation"}, {"fields", {{"animationName", "NotificationInit"}}}}}}},
                 {{"name", "Label"}, {"components", {{{"type", "Text"}}}}}}}}}}};
}

class BadgeTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        // The template names its components by type name, so the types have to be registered
        // before Make builds one.
        TestSupport::RegisterTypes(&Geartide::Notifications::RegisterNotificationTypes);
        host.BootEmpty();
    }
    ItemNotificationCounterView* Make(bool idle = true, bool ignoreHierarchy = false) {
        // The root is kept so that tests can switch off the parent and make the badge inactive
        // through the hierarchy.
        root = Engine::Template::FromJson(Badge(idle, ignoreHierarchy)).Instantiate(nullptr, false);
        EXPECT_FALSE(host.HasLog(Engine::LogType::Error, ""));
        return root->GetTransform()->Find("Badge")->GetComponent<ItemNotificationCounterView>();
    }
    static float Shown(ItemNotificationView& badge) { return badge.GetTransform()->LocalScale().x; }
    static Engine::SkeletonAnimation& Skeleton(ItemNotificationView& badge) {
        return *badge.GetTransform()->Find("Skeleton")->GetSceneObject()->GetComponent<Engine::SkeletonAnimation>();
    }
    static std::string Label(ItemNotificationCounterView& badge) { return badge.Label()->Value(); }
    // The extra frame makes up for the rounding down: 0.25 s gives 15 + 1 = 16 frames, about 0.27
    // s and longer than the 0.2 s scale animation.
    void Seconds(float s) { host.RunFrames(static_cast<int>(s * 60) + 1, 1.0f / 60); }

    Engine::SceneObject* root = nullptr;
};

TEST_F(BadgeTest, AValueAboveZeroShowsTheBadgeWithItsIdleAndZeroHidesItKeepingTheLabel) {
    auto* badge = Make();
    EXPECT_TRUE(Skeleton(*badge).IsValid()) << "initialised when made";
    EXPECT_TRUE(Skeleton(*badge).Enabled());
    badge->SetValue(3);
    // No frame has run since SetValue, so the scale has gone straight to its end and the 0.2 s
    // animation was not played.
    EXPECT_EQ(Shown(*badge), 1.0f);
    EXPECT_EQ(Label(*badge), "3");
    EXPECT_EQ(*Skeleton(*badge).GetCurrent(0), (Track{"NotificationIdle", true}));
    badge->SetValue(0);
    EXPECT_EQ(Shown(*badge), 0.0f);
    EXPECT_EQ(Label(*badge), "3") << "0 leaves the label as it was";
    // Hiding returns the skeleton to the animation it is set up with in the template, so the idle
    // doesn't run on behind a badge of scale 0.
    EXPECT_EQ(*Skeleton(*badge).GetCurrent(0), (Track{"NotificationInit", false}));
    EXPECT_FALSE(badge->IsPlayingIdle());
}

TEST_F(BadgeTest, WithoutTheIdleTheSkeletonIsSwitchedOffAndNeverSet) {
    auto* badge = Make(false);
    EXPECT_FALSE(Skeleton(*badge).Enabled());
    badge->SetValue(2);
    EXPECT_EQ(Shown(*badge), 1.0f);
    // The badge is shown at 2, yet no animation was ever put on the track.
    EXPECT_EQ(Skeleton(*badge).GetCurrent(0), nullptr);
}

TEST_F(BadgeTest, AnInactiveBadgeStoresTheValueButKeepsItsVisibilityUnlessTheHierarchyIsIgnored) {
    for (bool ignore : {false, true}) {
        SCOPED_TRACE(ignore ? "hierarchy ignored" : "hierarchy followed");
        auto* badge = Make(true, ignore);
        badge->SetValue(0);
        root->SetActive(false);
        // The value and the label are updated in both passes. Only the scale differs: it stays at
        // 0 while the inactive parent is respected and goes to 1 when it is ignored.
        badge->SetValue(3);
        EXPECT_EQ(badge->CurrentValue, 3.0f);
        EXPECT_EQ(Label(*badge), "3");
        EXPECT_EQ(Shown(*badge), ignore ? 1.0f : 0.0f);
    }
}

TEST_F(BadgeTest, SwitchingTheObjectOffHidesTheBadgeUntilItsNextValue) {
    auto* badge = Make();
    badge->SetValue(2);
    root->SetActive(false);
    EXPECT_EQ(Shown(*badge), 0.0f);
    root->SetActive(true);
    EXPECT_EQ(Shown(*badge), 0.0f);
    // The same value as before is enough to show the badge again, so SetValue must not skip a
    // value just because it hasn't changed.
    badge->SetValue(2);
    EXPECT_EQ(Shown(*badge), 1.0f);
}

TEST_F(BadgeTest, FromZeroTheCountWritesAtOnceThenCountsUpWithAPunchOfTheLabel) {
    auto* badge = Make();
    // DoSetValue writes at once only when the current value is 0, so the test sets that state
    // first.
    badge->SetValue(0);
    auto first = badge->DoSetValue(4);
    EXPECT_EQ(Label(*badge), "4") << "at once from 0";
    EXPECT_TRUE(first.IsCompleted()) << "nothing to count";
    Seconds(0.25f);
    EXPECT_EQ(Shown(*badge), 1.0f) << "the show has played";

    auto count = badge->DoSetValue(7);
    // Starts with the label as it is right after the call, still the old 4. The loop adds a label
    // only when it differs from the last one, so frames without a new number leave no duplicates.
    std::vector<std::string> labels{Label(*badge)};
    bool punched = false;
    // 20 frames of 1/60 s are about 0.33 s, which bounds the wait if the count never completes.
    for (int frame = 0; frame < 20 && !count.IsCompleted(); ++frame) {
        host.RunFrames(1, 1.0f / 60);
        if (labels.back() != Label(*badge)) labels.push_back(Label(*badge));
        // Looked at in every frame because the punch is temporary: by the end of the count the
        // label is back at scale 1.
        punched = punched || badge->Label()->GetTransform()->LocalScale().x > 1.01f;
    }
    EXPECT_TRUE(count.IsCompleted()) << "within 0.3 s and a few frames";
    EXPECT_EQ(labels, (std::vector<std::string>{"4", "5", "6", "7"}));
    EXPECT_TRUE(punched);
    EXPECT_EQ(badge->Label()->GetTransform()->LocalScale(), glm::vec3(1));
    EXPECT_EQ(badge->CurrentValue, 7.0f);
    EXPECT_FALSE(badge->Sequence.IsValid());
}

TEST_F(BadgeTest, ACountStoppedByALaterValueEndsItsWaitAtOnce) {
    auto* badge = Make();
    badge->SetValue(2);
    auto count = badge->DoSetValue(9);
    // Three frames are 0.05 s of a count that takes about 0.3 s, so it is still under way when the
    // next value arrives.
    host.RunFrames(3, 1.0f / 60);
    ASSERT_FALSE(count.IsCompleted());
    badge->SetValue(1);
    // Checked before another frame runs: stopping the count has to complete its task within
    // SetValue, or whoever awaits it would be left waiting.
    EXPECT_TRUE(count.IsCompleted());
    EXPECT_EQ(Label(*badge), "1");
    // 30 frames are 0.5 s, longer than the whole count would have taken, so a late write would
    // show up here.
    host.RunFrames(30, 1.0f / 60);
    EXPECT_EQ(Label(*badge), "1") << "the stopped count writes nothing more";
}

}  // namespace
