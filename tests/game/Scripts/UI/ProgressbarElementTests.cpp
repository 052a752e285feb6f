// The fill bar: its fill at once or over a tween, its show and hide, and its reset from the pool.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Testing/TestHost.h"
#include "Scripts/UI/Elements/ProgressbarElement.h"
#include "UIFramework/Element/Image.h"
#include "support/WindowsTestSupport.h"

namespace {

using Geartide::ProgressbarElement;
using nlohmann::json;

// A power of two is exact as a float, so frame counts turn into exact times: 16 frames are 0.25 s.
constexpr float Step = 1.0f / 64;

class ProgressbarElementTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The templates name their components by type, so the types must be registered before Make
        // builds one.
        WindowsTests::RegisterTestTypes();
        host.BootEmpty();
    }
    // A bar that scales to 1 to show and to 0 to hide in 0.125 s, or one without an animation.
    ProgressbarElement& Make(bool animated) {
        json components = json::array();
        if (animated)
            components.push_back({{"type", "ScaleAnimation"},
                                  {"fields",
                                   {{"_showParams", {{"_duration", 0.125f}, {"_scale", 1}}},
                                    {"_hideParams", {{"_duration", 0.125f}, {"_scale", 0}}}}}});
        json bar = {{"type", "ProgressbarElement"}, {"fields", {{"_progress", {{"ref", "Fill"}, {"component", "Image"}}}}}};
        // Without an animation the field is left out altogether, which is the case where showing
        // and hiding have nothing to play.
        if (animated) bar["fields"]["_animation"] = {{"ref", ""}, {"component", "ScaleAnimation"}};
        components.push_back(bar);
        json tree = {{"name", "Bar"},
                     {"components", components},
                     {"children", {{{"name", "Fill"}, {"components", {{{"type", "Image"}}}}}}}};
        return *Engine::Template::FromJson(tree).Instantiate()->GetComponent<ProgressbarElement>();
    }
    static float Fill(const ProgressbarElement& bar) { return bar.ProgressImage()->FillAmount(); }
    static float Scale(const ProgressbarElement& bar) { return bar.GetTransform()->LocalScale().x; }

    Engine::TestHost host;
};

TEST_F(ProgressbarElementTest, AFillIsAppliedAtOnceOrTweenedAndANewOneStopsTheRunningTween) {
    ProgressbarElement& bar = Make(false);
    bar.SetProgress(1.5f, false, 0.5f);
    EXPECT_EQ(Fill(bar), 1) << "the image keeps it within 0..1";

    bar.SetProgress(0, false, 0.5f);
    bar.SetProgress(0.6f, true, 0.5f);
    // No frame has run since the call, so the tween must not have moved the fill yet.
    EXPECT_EQ(Fill(bar), 0) << "a tween starts where the fill is";
    // 16 frames are 0.25 s, half of the 0.5 s tween, so the fill must lie strictly between 0 and
    // 0.6.
    host.RunFrames(16, Step);
    EXPECT_GT(Fill(bar), 0) << "on its way";
    EXPECT_LT(Fill(bar), 0.6f);
    bar.SetProgress(0.2f, false, 0.5f);
    EXPECT_EQ(Fill(bar), 0.2f);
    // 40 frames are 0.625 s, longer than the whole tween. Had it survived the direct call, it
    // would have carried the fill on to 0.6.
    host.RunFrames(40, Step);
    EXPECT_EQ(Fill(bar), 0.2f) << "the stopped tween does not come back";

    bar.SetProgress(1, true, 0.25f);
    host.RunFrames(4, Step);
    // After 4 frames, 0.0625 s of 0.25 s, the fill is still short of 1. Interrupting leaves it
    // there instead of jumping to the target.
    bar.Interrupt();
    const float interrupted = Fill(bar);
    host.RunFrames(40, Step);
    EXPECT_EQ(Fill(bar), interrupted);
    EXPECT_LT(interrupted, 1);
}

TEST_F(ProgressbarElementTest, ShowAndHidePlayItsAnimationAndWithoutOneCompleteAtOnce) {
    ProgressbarElement& bar = Make(true);
    // Stands for the bar being taken from the pool: both the scale and the fill must be reset
    // before it is shown.
    bar.OnReceived();
    EXPECT_EQ(Scale(bar), 0) << "taken from the pool hidden";
    EXPECT_EQ(Fill(bar), 0) << "and empty";

    auto shown = bar.Show(true);
    EXPECT_FALSE(shown.IsCompleted());
    host.RunUntil([&] { return shown.IsCompleted(); }, 20);
    EXPECT_EQ(Scale(bar), 1);
    auto hidden = bar.Hide(true, false);
    host.RunUntil([&] { return hidden.IsCompleted(); }, 20);
    EXPECT_EQ(Scale(bar), 0);
    // Asked not to animate, the bar reaches full scale within the call, although it has an
    // animation.
    auto instant = bar.Show(false);
    EXPECT_TRUE(instant.IsCompleted());
    EXPECT_EQ(Scale(bar), 1);

    ProgressbarElement& plain = Make(false);
    EXPECT_TRUE(plain.Show(true).IsCompleted());
    EXPECT_TRUE(plain.Hide(true, false).IsCompleted());
    // Hiding without an animation completes but leaves the scale alone, so a caller cannot rely on
    // the scale to tell that the bar is hidden.
    EXPECT_EQ(Scale(plain), 1) << "nothing to play";
}

}  // namespace
