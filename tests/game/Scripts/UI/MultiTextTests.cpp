/*
 * Checks how MultiText spreads one value, colour, size and alpha over several labels. The widget
 * is built from a template written to a temporary folder, with foreground and background labels
 * listed separately because they are treated differently: colour tags and tint belong to the
 * foreground. Later tests run frames to follow fades and the rebuild of the text, which is pending
 * after a value is set. Tag stripping is a static function and is tested on plain strings, with no
 * scene.
 */
#include "Engine/Scene/SceneObject.h"
#include "Engine/Text/TextLabel.h"
#include "Engine/Text/TextSubMesh.h"
#include "Scripts/UI/Elements/MultiText.h"
#include "support/WindowsTestSupport.h"

namespace WindowsTests {
namespace {

using Geartide::MultiText;

// A widget of two foreground labels and one background label with a sub-mesh.
class MultiTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestTypes();
        host.BootEmpty();
        // Each "ref" names an object further down in the same tree, so the names in the field
        // lists must match those of the children.
        const json tree = {
            {"name", "Label"},
            {"components",
             {{{"type", "MultiText"},
               {"fields",
                {{"_foregroundTexts", {{{"ref", "Face"}, {"component", "TextLabel"}}, {{"ref", "Glow"}, {"component", "TextLabel"}}}},
                 {"_backgroundTexts", {{{"ref", "Outline"}, {"component", "TextLabel"}}}}}}}}},
            {"children",
             {{{"name", "Face"}, {"components", {{{"type", "TextLabel"}, {"fields", {{"color", {1, 1, 1, 1}}}}}}}},
              {{"name", "Glow"}, {"components", {{{"type", "TextLabel"}, {"fields", {{"color", {1, 1, 0, 1}}}}}}}},
              {{"name", "Outline"},
               {"components", {{{"type", "TextLabel"}, {"fields", {{"color", {0, 0, 0, 1}}}}}}},
               {"children", {{{"name", "Sprites"}, {"components", {{{"type", "TextSubMesh"}}}}}}}}}}};
        // Template::Load is given a path, so the tree has to be on disk first.
        folder.Write("Label.json", tree.dump());
        text = Engine::Template::Load((folder.Path() / "Label.json").string())
                   ->Instantiate(nullptr, false)
                   ->GetComponent<MultiText>();
        ASSERT_NE(text, nullptr);
    }

    Engine::TextLabel& Label(const std::string& name) const {
        return *text->GetTransform()->Find(name)->GetSceneObject()->GetComponent<Engine::TextLabel>();
    }

    // Declared before the host so that it is destroyed after it: members are destroyed in reverse
    // order, and the folder outlives the scene loaded from it.
    TestSupport::TempFolder folder{"multitext"};
    Engine::TestHost host;
    MultiText* text = nullptr;
};

struct StripCase {
    const char* value;
    const char* stripped;
};

class StripColorTagsTest : public ::testing::TestWithParam<StripCase> {};

TEST_P(StripColorTagsTest, RemovesEachTagUpToItsFirstClosingBracket) {
    EXPECT_EQ(MultiText::StripColorTags(GetParam().value), GetParam().stripped);
}

// The two neighbouring tags show why a match must stop at the first bracket: running on to the
// last one would swallow "a" and "b" too. The final case has a colour tag that is never closed,
// and other tags such as <b> are left alone.
INSTANTIATE_TEST_SUITE_P(
    Values, StripColorTagsTest,
    ::testing::Values(StripCase{"", ""}, StripCase{"Level 3", "Level 3"},
                      StripCase{"Earn <color=#FFD700>250</color> coins", "Earn 250 coins"},
                      StripCase{"<color=red>a</color><color=blue>b</color>", "ab"},
                      StripCase{"<b>bold</b> <color=red>x", "<b>bold</b> x"}));

TEST_F(MultiTextTest, TheForegroundKeepsTheColourTagsAndTheBackgroundLosesThem) {
    text->SetValue("Earn <color=#FFD700>250</color>");
    EXPECT_EQ(Label("Face").Text(), "Earn <color=#FFD700>250</color>");
    EXPECT_EQ(Label("Glow").Text(), "Earn <color=#FFD700>250</color>");
    // The background copy loses the tags, as a coloured "250" there would no longer look like an
    // outline; Value still returns the text with them.
    EXPECT_EQ(Label("Outline").Text(), "Earn 250");
    EXPECT_EQ(text->Value(), "Earn <color=#FFD700>250</color>");
    // The sub-mesh under the background label is switched off as well.
    EXPECT_FALSE(text->GetTransform()->Find("Outline/Sprites")->GetSceneObject()->GetComponent<Engine::TextSubMesh>()->Enabled());
}

TEST_F(MultiTextTest, ABoundSourceIsFollowedOnlyUntilAValueIsSet) {
    text->OnUpdateString("from source");
    EXPECT_EQ(text->Value(), "from source");
    // Setting a value by hand ends the binding: the later update from the source reaches neither
    // Value nor the labels.
    text->SetValue("manual");
    text->OnUpdateString("later");
    EXPECT_EQ(text->Value(), "manual");
    EXPECT_EQ(Label("Outline").Text(), "manual");
}

TEST_F(MultiTextTest, ColourReachesOnlyTheForegroundWhileSizeAndAlphaReachEveryLabel) {
    text->SetColor({1, 0, 0, 1});
    text->SetFontSize(52);
    // Alpha is set last, so Face ends as red at 0.5 instead of the 1 passed to SetColor. Outline
    // keeps its black and takes just the alpha.
    text->SetAlpha(0.5f);
    EXPECT_EQ(Label("Face").Color(), Engine::Color(1, 0, 0, 0.5f));
    EXPECT_EQ(Label("Outline").Color(), Engine::Color(0, 0, 0, 0.5f));
    EXPECT_EQ(Label("Outline").FontSize(), 52);
    EXPECT_EQ(text->FontSize(), 52);
}

TEST_F(MultiTextTest, FadeToFadesEveryLabelTogether) {
    auto sequence = text->FadeTo(0, 0.4f);
    // Halfway through the 0.4 s fade, so alpha must lie strictly between the ends; the next 0.25 s
    // carries the clock past the end, to 0.45 s.
    host.RunSeconds(0.2f);
    EXPECT_GT(Label("Outline").Alpha(), 0.0f);
    EXPECT_LT(Label("Outline").Alpha(), 1.0f);
    host.RunSeconds(0.25f);
    for (const char* name : {"Face", "Glow", "Outline"}) EXPECT_EQ(Label(name).Alpha(), 0.0f) << name;
}

TEST_F(MultiTextTest, WaitForRebuildEndsOnceTheFirstLabelIsRebuilt) {
    // Lets the labels finish their first build, so that the wait below has nothing pending and
    // completes at once.
    host.RunFrames(1);
    EXPECT_TRUE(text->WaitForRebuild().IsCompleted());
    text->SetValue("two\nlines");
    EXPECT_TRUE(text->IsRebuilding());
    // Taken while a rebuild is pending, so this wait needs frames to finish, unlike the one
    // before.
    auto wait = text->WaitForRebuild();
    EXPECT_FALSE(wait.IsCompleted());
    host.RunFrames(2);
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
    // Two lines must stand taller than the size of a single line's font, which shows the height
    // was measured from the new text.
    EXPECT_GT(text->Height(), Label("Face").FontSize());
}

TEST_F(MultiTextTest, SwitchingTheWidgetOffAndOnSwitchesItsLabelsAndRebuildsThemAtOnce) {
    text->SetEnabled(false);
    for (const char* name : {"Face", "Outline"}) EXPECT_FALSE(Label(name).Enabled()) << name;

    // A value set while the labels are off leaves the rebuild pending. Switching the widget on
    // must carry it out within the call, as no frame runs before the last check.
    text->SetValue("changed");
    EXPECT_TRUE(text->IsRebuilding());
    text->SetEnabled(true);
    for (const char* name : {"Face", "Outline"}) EXPECT_TRUE(Label(name).Enabled()) << name;
    EXPECT_FALSE(text->IsRebuilding());
}

}  // namespace
}  // namespace WindowsTests
