// The pointer views and the mask: the arrow's loop and its show and hide, the moving hint, the
// hand's tap loop, and the mask's hole, fade and hide.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/FitCamera.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "Engine/Testing/TestHost.h"
#include "Scripts/Tutorials/TutorialTypes.h"
#include "Scripts/Tutorials/Views/TutorialArrowView.h"
#include "Scripts/Tutorials/Views/TutorialHandView.h"
#include "Scripts/Tutorials/Views/TutorialMask.h"
#include "Scripts/Tutorials/Views/TutorialMaskPlane.h"
#include "UIFramework/Camera/UICamera.h"
#include "UIFramework/Element/Element.h"
#include "UIFramework/Element/Image.h"
#include "support/TypeRegistration.h"

namespace {

using nlohmann::json;
using Geartide::Tutorials::TutorialArrowView;
using Geartide::Tutorials::TutorialHandView;
using Geartide::Tutorials::TutorialMask;
using Geartide::Tutorials::TutorialMaskPlane;

// Shared base of the tests here. The tutorial types are registered before the empty boot, so the
// component type names in the JSON trees can be resolved once Build instantiates them. A derived
// fixture's constructor runs after this one and can therefore create scene objects straight away.
struct Views : ::testing::Test {
    Views() {
        TestSupport::RegisterTypes(&Geartide::Tutorials::RegisterTutorialTypes);
        host.BootEmpty();
    }
    Engine::SceneObject* Build(const json& tree) { return Engine::Template::FromJson(tree).Instantiate(); }
    Engine::TestHost host;
};

// Move, Scale and Rotation are nested, so the bob and the show or hide scale are written to
// different transforms and can be read separately. The reference paths count from the root of the
// template, which is why the innermost one is spelled out in full.
json Arrow() {
    return {{"name", "Arrow"},
            {"components",
             {{{"type", "TutorialArrowView"},
               {"fields",
                {{"_moveContainer", {{"ref", "Move"}}},
                 {"_scaleContainer", {{"ref", "Move/Scale"}}},
                 {"_rotationContainer", {{"ref", "Move/Scale/Rotation"}}}}}}}},
            {"children", {{{"name", "Move"}, {"children", {{{"name", "Scale"}, {"children", {{{"name", "Rotation"}}}}}}}}}}};
}

TEST_F(Views, AnArrowNeverShownStaysInvisibleWhileItsLoopRunsAndHidesToZeroEveryTime) {
    auto* arrow = Build(Arrow())->GetComponent<TutorialArrowView>();
    ASSERT_NE(arrow, nullptr);
    Engine::Transform* move = arrow->GetTransform()->Find("Move");
    // DoShow has not been called yet, so this stretch of time proves that the loop moves the outer
    // container without ever writing the scale.
    host.RunSeconds(0.4f);
    EXPECT_EQ(arrow->ScaleContainer()->LocalScale(), glm::vec3(0.0f));
    EXPECT_GT(move->LocalPosition().y, 0.1f) << "it bobs while unseen";
    EXPECT_TRUE(arrow->IsLooping());

    auto shown = arrow->DoShow(0);
    host.RunUntil([&] { return shown.IsCompleted(); }, 60);
    EXPECT_NEAR(arrow->ScaleContainer()->LocalScale().x, 1.25f, 1e-4);
    // The second round hides an arrow that is already at scale 0. It must still complete and leave
    // the scale at 0, so a hide may not depend on a show before it.
    for (int i = 0; i < 2; ++i) {
        auto hidden = arrow->DoHide(0);
        host.RunUntil([&] { return hidden.IsCompleted(); }, 60);
        EXPECT_NEAR(arrow->ScaleContainer()->LocalScale().x, 0.0f, 1e-4);
    }
    host.RunSeconds(2.0f);
    EXPECT_TRUE(arrow->IsLooping()) << "the loop runs for ever";
}

// The icon sits on a child of its own, so its colour can fade while the view moves the parent
// transform that the test reads.
json Hand() {
    return json::parse(R"({"name": "Hand",
        "components": [{"type": "RectTransform", "fields": {"sizeDelta": [100, 100]}},
                       {"type": "TutorialHandView", "fields": {"_icon": {"ref": "Icon", "component": "Image"}}}],
        "children": [{"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]})");
}

TEST_F(Views, PlayingTwiceRunsOneLoopFromWhereTheHandWasAtTheSecondCall) {
    auto* hand = Build(Hand())->GetComponent<TutorialHandView>();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->Icon()->Color().a, 0) << "enabled with a transparent icon";
    // Play takes the hand's position at the moment of the call as the tap point, so the position
    // has to be set first. The first tap point is (1, 2) and the second (10, 20), far enough apart
    // that a leftover first loop would pull the hand visibly away.
    hand->GetTransform()->SetPosition({1, 2, 0});
    hand->Play();
    host.RunSeconds(0.3f);
    hand->GetTransform()->SetPosition({10, 20, 0});
    hand->Play();
    // No frame has run since Play, so the hand is placed synchronously. The rest point lies (3,
    // -5) from the tap point: 10 + 3 = 13 and 20 - 5 = 15.
    EXPECT_EQ(hand->GetTransform()->Position(), glm::vec3(13, 15, 0)) << "at the rest point of the new tap point";
    // After 0.7 s the hand has travelled from the rest point to the tap point, and the icon is
    // almost opaque, above 250 of 255.
    host.RunSeconds(0.7f);
    EXPECT_NEAR(hand->GetTransform()->Position().x, 10.0f, 1e-3);
    EXPECT_NEAR(hand->GetTransform()->Position().y, 20.0f, 1e-3);
    EXPECT_GT(hand->Icon()->Color().a, 250);
    host.RunSeconds(2.4f);  // one loop lasts 2.4 s: back at the tap point
    EXPECT_NEAR(hand->GetTransform()->Position().x, 10.0f, 0.05f);
    hand->Interrupt();
    EXPECT_FALSE(hand->IsPlaying());
}

// 36 vertices on a 6 by 6 grid, column-major, the middle lines at 0.
json BaseMesh() {
    // The same six values serve as x for the columns and y for the rows. Vertex i is in column i /
    // 6 and row i % 6, so vertex 12 is (0, -1), vertex 18 is also (0, -1) and vertex 3 is (-1, 0).
    // The two lines at 0 coincide until the plane pushes them apart to open the hole.
    const float lines[6] = {-1, -0.1f, 0, 0, 0.1f, 1};
    json vertices = json::array();
    json triangles = json::array();
    for (int i = 0; i < 36; ++i) vertices.push_back({lines[i / 6], lines[i % 6], 0});
    // Each of the 25 cells gets one triangle. The cell at column 0, row 0 gives the indices 0, 1
    // and 7. The tests read vertex positions, not the covered area.
    for (int c = 0; c < 5; ++c)
        for (int r = 0; r < 5; ++r)
            for (int v : {c * 6 + r, c * 6 + r + 1, (c + 1) * 6 + r + 1}) triangles.push_back(v);
    return {{"vertices", vertices}, {"triangles", triangles}};
}

// Adds a camera and a mask with its plane to the booted scene, and leaves the plane built but
// inactive, which is the state of a mask that has never been shown.
struct Mask : Views {
    Mask() {
        // The tutorial layer's camera, 100 pixels to the metre.
        auto* camera = Engine::SceneObject::Create("Tutorial Camera");
        camera->SetLayer(15);
        camera->AddComponent<Engine::Camera>()->SetCullingMask(1 << 15);
        camera->AddComponent<Engine::FitCamera>();
        camera->AddComponent<Brannock::UI::UICamera>();
        // The overlap starts inactive so that its start does not run on instantiation. The
        // material is assigned first and the object switched on afterwards, because the start
        // reads the material.
        json tree = {{"name", "Tutorial Mask"},
                     {"layer", 15},
                     {"components",
                      {{{"type", "TutorialMask"}, {"fields", {{"_overlap", {{"ref", "Overlap"}, {"component", "TutorialMaskPlane"}}}}}}}},
                     {"children",
                      {{{"name", "Overlap"},
                        {"active", false},
                        {"components",
                         {{{"type", "MeshFilter"}},
                          {{"type", "MeshRenderer"}},
                          {{"type", "TutorialMaskPlane"},
                           {"fields",
                            {{"_baseMesh", BaseMesh()},
                             {"_meshFilter", {{"ref", "Overlap"}, {"component", "MeshFilter"}}},
                             {"_meshRenderer", {{"ref", "Overlap"}, {"component", "MeshRenderer"}}},
                             {"_borderWidth", 2}}}}}}}}}};
        mask = Build(tree)->GetComponent<TutorialMask>();
        host.RunFrames(1);
        plane = mask->Overlap();
        plane->GetSceneObject()->GetComponent<Engine::MeshRenderer>()->SetSharedMaterial(
            std::make_shared<Engine::Material>("TutorialMask", "Geartide/TutorialMask"));
        plane->GetSceneObject()->SetActive(true);  // its start takes the material and builds the mesh
        host.RunFrames(1);
        // Back to inactive after one frame, which was enough for the start to run. The test of
        // hiding an unshown mask relies on this.
        plane->GetSceneObject()->SetActive(false);
    }
    TutorialMask* mask = nullptr;
    TutorialMaskPlane* plane = nullptr;
};

TEST_F(Mask, ShowOverAnElementSizesTheHoleFromItsRectanglePlusOneAndFadesIn) {
    // Show and Hide are static and reach the mask through the instance, so the rest of the test
    // means nothing if another mask is registered.
    ASSERT_EQ(TutorialMask::Instance(), mask);
    auto* target = Build({{"name", "Button"},
                          {"components", {{{"type", "RectTransform"}, {"fields", {{"sizeDelta", {100, 40}}}}}, {{"type", "Element"}}}}});
    target->GetTransform()->SetPosition({2, 3, 0});
    auto shown = TutorialMask::Show(*target->GetComponent<Brannock::UI::Element>());
    // One pixel is added to each side length before the conversion to metres: (100 + 1) / 100 *
    // 0.15 = 0.1515 across and (40 + 1) / 100 * 0.15 = 0.0615 up.
    EXPECT_NEAR(plane->SliceX(), 101 / 100.0f * 0.15f, 1e-5);
    EXPECT_NEAR(plane->SliceY(), 41 / 100.0f * 0.15f, 1e-5);
    // Read before any frame runs: the plane starts at 3 * 1.3 = 3.9 and shrinks to 3 by the time
    // the task completes.
    EXPECT_NEAR(plane->GetTransform()->LocalScale().x, 3 * 1.3f, 1e-4) << "zooms in from 1.3 times";
    host.RunUntil([&] { return shown.IsCompleted(); }, 60);
    EXPECT_NEAR(plane->Alpha(), 0.7f, 1e-4);
    EXPECT_NEAR(plane->GetTransform()->LocalScale().x, 3, 1e-4);
    EXPECT_EQ(glm::vec2(plane->GetTransform()->Position()), glm::vec2(2, 3));
    // The inner columns moved out by the hole's half-width, the frame by the border.
    const auto& vertices = plane->BuiltMesh()->Vertices();
    // Vertices 12 and 18 are the two middle columns, now at -0.1515 and 0.1515. Vertex 0 is the
    // outer corner, moved by the border width of 2 from -1 to -3. Vertex 3 is on the upper middle
    // row, at 0.0615.
    EXPECT_NEAR(vertices[12].x, 0 - plane->SliceX(), 1e-5);
    EXPECT_NEAR(vertices[18].x, 0 + plane->SliceX(), 1e-5);
    EXPECT_NEAR(vertices[0].x, -1 - 2, 1e-5);
    EXPECT_NEAR(vertices[3].y, 0 + plane->SliceY(), 1e-5);

    auto hidden = TutorialMask::Hide();
    host.RunUntil([&] { return hidden.IsCompleted(); }, 60);
    EXPECT_FALSE(plane->GetSceneObject()->ActiveSelf());
    EXPECT_NEAR(plane->Alpha(), 0, 1e-4);
}

TEST_F(Mask, HideWhenNeverShownChangesNothingAndShowWithoutScaleOnlyFades) {
    auto hidden = TutorialMask::Hide();
    EXPECT_TRUE(hidden.IsCompleted());
    EXPECT_FALSE(plane->GetSceneObject()->ActiveSelf());

    // A scale of 2 is neither the 3.9 a scaled show starts from nor the 3 it ends on, so a write
    // to the scale during this show would be noticed.
    plane->GetTransform()->SetLocalScale(glm::vec3(2));
    auto shown = TutorialMask::Show(TutorialMask::HighlightParams(0, 0, 10, 10, false, TutorialMask::MaskShape::Circle), 1, 1);
    host.RunUntil([&] { return shown.IsCompleted(); }, 60);
    EXPECT_EQ(plane->GetTransform()->LocalScale(), glm::vec3(2));
    EXPECT_NEAR(plane->Alpha(), 0.7f, 1e-4);
}

TEST_F(Mask, AShapeOtherThanCircleTriangleOrEllipseUsesTheSquarePicture) {
    // The addresses are compared, so the fallback has to return the very same picture object and
    // not an equal copy. The circle check below rules out that one picture serves for all shapes.
    EXPECT_EQ(&mask->Picture(static_cast<TutorialMask::MaskShape>(7)), &mask->Picture(TutorialMask::MaskShape::Square));
    EXPECT_NE(&mask->Picture(TutorialMask::MaskShape::Circle), &mask->Picture(TutorialMask::MaskShape::Square));
}

}  // namespace
