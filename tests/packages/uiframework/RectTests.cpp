/*
 * Sets a screen size and safe area, builds a small rect tree and compares the layout that the
 * scalers, the safe area panel and the grid resizer give it. Scalers and panels are configured
 * while their object is inactive, so that their first layout already sees the settings. Tests that
 * change the screen after boot run frames before they look at the result.
 */
#include "ScreenFixture.h"

#include "Engine/UI/GridLayoutGroup.h"
#include "UIFramework/Rect/GridResizer.h"
#include "UIFramework/Rect/RectContainerScaler.h"
#include "UIFramework/Rect/RectScaler.h"
#include "UIFramework/Rect/SafeArea.h"

namespace UiScreenTests {

class RectTest : public ScreenFixture {
protected:
    UI::RectScaler* MakeScaler(float match, bool safeArea) {
        auto* o = Engine::SceneObject::Create("Root");
        o->SetLayer(UiLayer);
        // Kept inactive until match and safe area are set, so the scaler does not wake with its
        // defaults.
        o->SetActive(false);
        auto* scaler = o->AddComponent<UI::RectScaler>();
        scaler->SetMatchWidthOrHeight(match);
        scaler->SetIncludeSafeArea(safeArea);
        o->SetActive(true);
        return scaler;
    }
};

TEST_F(RectTest, TheRootFollowsTheCameraAspectByTheMatch) {
    Engine::Screen::SetResolution(1080, 2400);
    host.RunFrames(1);
    MakeCamera("UI Camera", UiLayer, 1);
    struct Case {
        // A match of 1 fits the height: 24 / 1920 gives scale 0.0125 and a width of 10.8 / 0.0125
        // = 864. A match of 0 fits the width: 10.8 / 1080 gives 0.01 and a height of 2400. The
        // cases 3 and -1 expect the same as 1 and 0, so the match is clamped.
        float match;
        // The resolution is set without a safe area rect here, so including the safe area expects
        // the same numbers as leaving it out.
        bool safeArea;
        glm::vec2 size;
        float scale;
    };
    // The view is 10.8 × 24 world units on 1080 × 2400 pixels.
    for (const Case& c : {Case{1, false, {864, 1920}, 0.0125f}, Case{0, false, {1080, 2400}, 0.01f},
                          Case{3, false, {864, 1920}, 0.0125f}, Case{-1, false, {1080, 2400}, 0.01f},
                          Case{1, true, {864, 1920}, 0.0125f}}) {
        SCOPED_TRACE(testing::Message() << "match " << c.match << " safe area " << c.safeArea);
        UI::RectScaler* scaler = MakeScaler(c.match, c.safeArea);
        EXPECT_NEAR(scaler->Width(), c.size.x, 1e-3);
        EXPECT_NEAR(scaler->Height(), c.size.y, 1e-3);
        EXPECT_NEAR(scaler->ScaleLocal().x, c.scale, 1e-6);
    }
}

TEST_F(RectTest, AScalerWaitsForTheFirstCameraAndAZeroSafeAreaKeepsTheLayoutWithOneError) {
    UI::RectScaler* scaler = MakeScaler(1, true);
    // There is no camera yet, so this is the size before any fitting. The check after MakeCamera
    // runs no frame in between: the new camera alone must trigger the layout.
    const glm::vec2 before = scaler->Size();
    MakeCamera("UI Camera", UiLayer, 1);
    EXPECT_NEAR(scaler->Height(), 1920, 1e-3);
    const glm::vec2 fitted = scaler->Size();
    EXPECT_NE(fitted, before);

    // An empty safe area gives nothing to fit into. It is applied at two resolutions, and the
    // scaler must keep its last good size both times while the error is logged once in all.
    Engine::Screen::SetResolution(1080, 1920, Engine::Rect(0, 0, 0, 0));
    Brannock::ScreenUtility::Init();
    host.RunFrames(2);
    Engine::Screen::SetResolution(1080, 2400, Engine::Rect(0, 0, 0, 0));
    host.RunFrames(2);
    EXPECT_EQ(scaler->Size(), fitted);
    EXPECT_EQ(host.CountLog("[RectScaler] Can't fit"), 1);
}

TEST_F(RectTest, AContainerShrinksToANarrowerRootButNeverGrows) {
    Engine::Screen::SetResolution(1080, 2400);
    host.RunFrames(1);
    MakeCamera("UI Camera", UiLayer, 1);
    // With match 1 the root is 864 wide against a reference width of 1080, so the container scales
    // by 864 / 1080 = 0.8. With match 0 the root has the full 1080 and a greater height, and the
    // scale stays 1.
    for (auto [match, scale] : {std::pair{1.0f, 0.8f}, std::pair{0.0f, 1.0f}}) {
        UI::RectScaler* root = MakeScaler(match, false);
        auto* child = Engine::SceneObject::Create("Container", root->GetTransform());
        auto* container = child->AddComponent<UI::RectContainerScaler>();
        EXPECT_NEAR(container->ScaleLocal().x, scale, 1e-5) << "match " << match;
    }
}

TEST_F(RectTest, TheSafeAreaAnchorsThePanelAndIgnoreTopKeepsTheScreenTop) {
    // The safe area runs from y 100 to 100 + 1700 = 1800 of 1920 pixels, so the panel's anchors
    // should be about 0.052 and 0.9375.
    Engine::Screen::SetResolution(1080, 1920, Engine::Rect(0, 100, 1080, 1700));
    Brannock::ScreenUtility::Init();
    host.RunFrames(1);
    struct Case {
        bool ignoreTop;
        glm::vec2 min, max;
    };
    for (const Case& c : {Case{false, {0, 100.0f / 1920}, {1, 1800.0f / 1920}}, Case{true, {0, 100.0f / 1920}, {1, 1}}}) {
        auto* o = Engine::SceneObject::Create("Panel");
        o->SetActive(false);
        auto* area = o->AddComponent<UI::SafeArea>();
        area->SetIgnoreTop(c.ignoreTop);
        o->SetActive(true);
        auto* rect = o->GetComponent<Engine::RectTransform>();
        EXPECT_NEAR(rect->AnchorMin().y, c.min.y, 1e-6);
        EXPECT_NEAR(rect->AnchorMax().y, c.max.y, 1e-6);
        // An exact comparison: the top anchor may be 1 just when the top is ignored.
        EXPECT_EQ(rect->AnchorMax().y == 1.0f, c.ignoreTop);
    }
}

TEST_F(RectTest, TheGridRoundsHalfCellsToEvenAndKeepsItsLayoutWhenNoCellFits) {
    auto* o = Engine::SceneObject::Create("Grid");
    auto* grid = o->AddComponent<Engine::GridLayoutGroup>();
    auto* resizer = o->AddComponent<UI::GridResizer>();
    resizer->SetGridLayout(grid);
    resizer->SetTargetCellSize({100, 50});
    struct Case {
        float width;
        int columns;
        glm::vec2 cell;
    };
    // Columns are the width divided by the target 100, rounded: 2.5 goes to 2 and 3.5 to 4. The
    // cells then share the whole width, 250 / 2 = 125, and keep the target's 2:1 shape, so the
    // height is 62.5.
    for (const Case& c : {Case{250, 2, {125, 62.5f}}, Case{350, 4, {87.5f, 43.75f}}, Case{300, 3, {100, 50}}}) {
        resizer->SetSize({c.width, 100});
        resizer->CalculateHorizontal();
        EXPECT_EQ(resizer->ColumnsCount(), c.columns) << c.width;
        EXPECT_EQ(grid->ConstraintCount(), c.columns) << c.width;
        EXPECT_EQ(grid->CellSize(), c.cell) << c.width;
    }
    // Padding and spacing come off the width.
    grid->SetPadding({10, 40, 0, 0});
    // Of 340 units the padding takes 10 + 40 and the two gaps between three columns take 20, which
    // leaves 270 / 3 = 90 per cell.
    grid->SetSpacing({10, 0});
    resizer->SetSize({340, 100});
    resizer->CalculateHorizontal();
    EXPECT_EQ(resizer->ColumnsCount(), 3);
    EXPECT_NEAR(grid->CellSize().x, 90, 1e-4);

    // After padding 40 units remain, less than half a target cell, so the column count would round
    // to zero. The earlier three columns of 90 must survive, and repeating the call must not log
    // again.
    for (int i = 0; i < 2; ++i) {
        resizer->SetSize({90, 100});
        resizer->CalculateHorizontal();
    }
    EXPECT_EQ(resizer->ColumnsCount(), 3);
    EXPECT_EQ(grid->ConstraintCount(), 3);
    EXPECT_NEAR(grid->CellSize().x, 90, 1e-4);
    EXPECT_EQ(host.CountLog("[GridResizer]"), 1);
}

}  // namespace UiScreenTests
