/*
 * Checks which animation a skeleton component reports for each track, when set by code and when
 * started from template data. A track holds one entry, its animation name and loop flag, and gives
 * null while nothing was set on it. Initialize puts the authored animation on track 0; without the
 * overwrite flag it acts only the first time, and with it the current tracks are thrown away.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Rendering/SkeletonAnimation.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "Engine/Testing/TestHost.h"
#include "support/TypeRegistration.h"

namespace {

using Engine::SkeletonAnimation;
using Track = SkeletonAnimation::TrackEntry;

class SkeletonAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The template names its component by type, so the types are registered before any test
        // builds one.
        TestSupport::RegisterTypes();
        host.BootEmpty();
    }

    // A skeleton from template data: starts "Init", not looping, switched off.
    SkeletonAnimation* FromTemplate() {
        const auto skeleton = Engine::Template::FromJson(
            {{"name", "Badge"},
             {"components",
              {{{"type", "SkeletonAnimation"},
                {"fields", {{"animationName", "Init"}, {"loop", false}, {"enabled", false}}}}}}});
        return skeleton.Instantiate(nullptr, false)->GetComponent<SkeletonAnimation>();
    }

    Engine::TestHost host;
};

TEST_F(SkeletonAnimationTest, EachTrackKeepsTheLastAnimationSetOnIt) {
    auto* skeleton = Engine::SceneObject::Create("Badge")->AddComponent<SkeletonAnimation>();
    EXPECT_EQ(skeleton->GetCurrent(0), nullptr);
    skeleton->SetAnimation(0, "Idle", true);
    skeleton->SetAnimation(2, "Blink", false);
    // The later call replaces Idle on track 0 at once and does not queue behind it.
    skeleton->SetAnimation(0, "Init", false);
    ASSERT_NE(skeleton->GetCurrent(0), nullptr);
    EXPECT_EQ(*skeleton->GetCurrent(0), (Track{"Init", false}));
    // Setting track 2 leaves the skipped track 1 empty, and its null must be checked before use.
    EXPECT_EQ(skeleton->GetCurrent(1), nullptr);
    EXPECT_EQ(*skeleton->GetCurrent(2), (Track{"Blink", false}));
    EXPECT_THROW(skeleton->SetAnimation(-1, "Idle", true), std::out_of_range);
}

TEST_F(SkeletonAnimationTest, InitializeGoesBackToTheAuthoredStartOnlyWhenAskedToOverwrite) {
    auto* skeleton = FromTemplate();
    EXPECT_FALSE(skeleton->Enabled());
    EXPECT_EQ(skeleton->GetCurrent(0), nullptr) << "nothing plays before it is initialised";
    // Initialising works while the component is switched off, and starts the authored Init without
    // looping.
    skeleton->Initialize(false);
    EXPECT_EQ(*skeleton->GetCurrent(0), (Track{"Init", false}));
    skeleton->SetAnimation(0, "Idle", true);
    skeleton->SetAnimation(1, "Glow", true);
    skeleton->Initialize(false);
    EXPECT_EQ(*skeleton->GetCurrent(0), (Track{"Idle", true})) << "an initialised skeleton is kept";
    skeleton->Initialize(true);
    EXPECT_EQ(*skeleton->GetCurrent(0), (Track{"Init", false}));
    // Overwriting also empties the tracks that the authored data does not mention, so Glow is
    // gone.
    EXPECT_EQ(skeleton->GetCurrent(1), nullptr);
    // Enabling is separate from initialising: none of the calls above switched the component on.
    skeleton->SetEnabled(true);
    EXPECT_TRUE(skeleton->Enabled());
}

}  // namespace
