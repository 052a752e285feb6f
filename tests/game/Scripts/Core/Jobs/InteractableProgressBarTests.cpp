// The bar over a workplace: it follows the place once started, fills at once, shows as the
// progress rises from 0 and hides at 0 and when full, a newer show or hide cutting the last short.
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Core/Jobs/InteractableProgressBar.h"
#include "Scripts/GameTypes.h"
#include "Scripts/UI/Elements/ProgressbarElement.h"
#include "UIFramework/Element/Image.h"
#include "game/Scripts/Core/Jobs/JobTestSupport.h"
#include "support/TypeRegistration.h"

namespace {

using Geartide::InteractableProgressBar;
using nlohmann::json;

// A power of two, so frame times add up without rounding: 8 frames are exactly the 0.125 s of a
// show or hide.
constexpr float Step = 1.0f / 64;

// Builds a bar from a small template and a place to bind it to. Progress set on the place reaches
// the bar, which passes the fill to its progressbar element and shows or hides itself by scale;
// the tests read fill and scale back.
class InteractableProgressBarTest : public ::testing::Test {
protected:
    InteractableProgressBarTest() {
        // The template names its components by type, so these types have to be registered before
        // it is instantiated.
        TestSupport::RegisterTypes(&Geartide::RegisterTypes);
        host.BootEmpty();
        // Shown at scale 1 and hidden at 0, each in 0.125 s.
        const json tree = {
            {"name", "Bar"},
            {"components",
             {{{"type", "ScaleAnimation"},
               {"fields",
                {{"_showParams", {{"_duration", 0.125f}, {"_scale", 1}}},
                 {"_hideParams", {{"_duration", 0.125f}, {"_scale", 0}}}}}},
              {{"type", "ProgressbarElement"},
               {"fields",
                {{"_animation", {{"ref", ""}, {"component", "ScaleAnimation"}}},
                 {"_progress", {{"ref", "Fill"}, {"component", "Image"}}}}}},
              {{"type", "InteractableProgressBar"},
               {"fields", {{"_progressbar", {{"ref", ""}, {"component", "ProgressbarElement"}}}}}}}},
            {"children", {{{"name", "Fill"}, {"components", {{{"type", "Image"}}}}}}}};
        bar = Engine::Template::FromJson(tree).Instantiate()->GetComponent<InteractableProgressBar>();
        place = Engine::SceneObject::Create("Desk pad")->AddComponent<JobTests::Place>();
    }
    ~InteractableProgressBarTest() override { world.Dispose(); }

    // Binds before the place joins the world, because the place's start is what makes the bar
    // follow it.
    void Start() {
        bar->SetInteractable(place);
        world.AddActor(place).Result();
    }
    float Scale() const { return bar->GetTransform()->LocalScale().x; }
    float Fill() const { return bar->Progressbar()->ProgressImage()->FillAmount(); }
    // The largest scale seen over the frames.
    float Frames(int count) {
        // Starts from the scale before the first frame, so the result is never below what was
        // already showing.
        float largest = Scale();
        for (int i = 0; i < count; ++i) {
            host.RunFrames(1, Step);
            largest = std::max(largest, Scale());
        }
        return largest;
    }

    Engine::TestHost host;
    Brannock::World world;
    InteractableProgressBar* bar = nullptr;
    JobTests::Place* place = nullptr;
};

TEST_F(InteractableProgressBarTest, ItFollowsThePlaceOnlyOnceThePlaceHasStarted) {
    bar->SetInteractable(nullptr);
    EXPECT_EQ(bar->Interactable(), nullptr) << "nothing binds to nothing";
    // A marker value, different from the 0.4 the place is about to report and from the 0 set at
    // its start, so each possible outcome can be told apart.
    bar->Progressbar()->SetProgress(0.7f, false, 0.5f);
    bar->SetInteractable(place);
    place->SetProgress(0.4f);
    EXPECT_EQ(Fill(), 0.7f) << "not before the place's start";

    world.AddActor(place).Result();
    // The 0.4 set before the start is not caught up on; the bar begins empty.
    EXPECT_EQ(Fill(), 0) << "emptied when the place has started";
    Frames(10);
    EXPECT_EQ(Scale(), 0) << "and hidden";
}

TEST_F(InteractableProgressBarTest, ItShowsWhenTheProgressRisesFromZeroAndHidesAtZeroAndWhenFull) {
    Start();
    // Ten frames are 0.15625 s, longer than one animation, so the hide from the start is over
    // before the first case.
    Frames(10);
    struct Case {
        float progress;
        float scaleAfter;
    };
    // The rows build on each other: whether the bar shows depends on the progress before, so their
    // order matters.
    const Case cases[] = {
        {0.25f, 1},  // rising from 0 shows it
        {0.5f, 1},   // filling on keeps it shown
        {1.02f, 0},  // full hides it
        {0, 0},      // the place's reset keeps it hidden
        {0.1f, 1},   // the next registration shows it again
        {0, 0},      // a stop at 0 hides it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        place->SetProgress(c.progress);
        // For 1.02 the fill stops at 1, while the bar's own Progress keeps the 1.02 it was given.
        EXPECT_EQ(Fill(), std::min(c.progress, 1.0f)) << "filled at once";
        Frames(10);
        EXPECT_EQ(Scale(), c.scaleAfter);
        EXPECT_EQ(bar->Progress(), c.progress);
    }
}

TEST_F(InteractableProgressBarTest, AHideCutsARunningShowShort) {
    Start();
    Frames(10);
    place->SetProgress(0.5f);
    // Two frames are 0.03125 s, a quarter of the show, so the scale is caught on its way up.
    host.RunFrames(2, Step);
    const float during = Scale();
    // Were the show not begun or already over, there would be nothing to cut short and the test
    // would prove nothing.
    ASSERT_GT(during, 0);
    ASSERT_LT(during, 1);
    place->SetProgress(1);
    // The largest scale includes the one at the start, so it can equal the earlier value but must
    // not pass it. Twenty frames are 0.3125 s, enough for the rest of the show and a whole hide,
    // so a show that went on would be seen.
    EXPECT_LE(Frames(20), during) << "the show never goes on after the hide started";
    EXPECT_EQ(Scale(), 0);
}

TEST_F(InteractableProgressBarTest, AnUnboundBarNoLongerFollowsItsFormerPlace) {
    Start();
    place->SetProgress(0.3f);
    EXPECT_EQ(Fill(), 0.3f);
    bar->Unbind();
    EXPECT_EQ(bar->Interactable(), nullptr);
    place->SetProgress(0.6f);
    // Unbinding stops the updates but does not empty the bar: fill and progress both stay at the
    // last value received.
    EXPECT_EQ(Fill(), 0.3f);
    EXPECT_EQ(bar->Progress(), 0.3f);
}

}  // namespace
