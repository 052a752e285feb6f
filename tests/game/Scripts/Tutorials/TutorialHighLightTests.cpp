// Lifting objects onto the tutorial layer and back, and the UI cameras' touch layers in
// tutorial mode.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/FitCamera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Testing/TestHost.h"
#include "Scripts/Tutorials/TutorialHighLight.h"
#include "UIFramework/Camera/UICamera.h"
#include "UIFramework/Control/BaseButton.h"

namespace {

using Geartide::Tutorials::TutorialHighLight;

// Goes through the whole kept log, so a test that wants the warnings of one call clears the log
// before it.
int Warnings(const Engine::TestHost& host) {
    int count = 0;
    for (const auto& entry : host.Log()) count += entry.type == Engine::LogType::Warning;
    return count;
}

struct HighLight : ::testing::Test {
    // GoogleTest builds a new fixture for each test, so each one boots its own host.
    HighLight() { host.BootEmpty(); }
    Engine::TestHost host;
};

TEST_F(HighLight, RestoringPutsTheWholeTreeOnTheObjectsFormerLayer) {
    struct Case {
        const char* name;
        bool recursive;
        int childWhileLifted;
    };
    // 15 is the layer Highlight lifts to. Without the recursive flag the child stays on its own
    // layer 8.
    for (const Case& c : {Case{"with descendants", true, 15}, Case{"the object alone", false, 8}}) {
        SCOPED_TRACE(c.name);
        auto* parent = Engine::SceneObject::Create("Parent");
        parent->SetLayer(9);
        auto* child = Engine::SceneObject::Create("Child", parent->GetTransform());
        child->SetLayer(8);
        TutorialHighLight::Highlight(*parent, c.recursive);
        EXPECT_EQ(parent->Layer(), 15);
        EXPECT_EQ(child->Layer(), c.childWhileLifted);
        // The child ends on 9 in both rounds, although it started on 8 and in the second round was
        // never lifted: restoring goes down the tree whatever the flag was, and the child's own
        // layer is lost.
        TutorialHighLight::Unhighlight(*parent);
        EXPECT_EQ(parent->Layer(), 9);
        EXPECT_EQ(child->Layer(), 9) << "descendants take the object's remembered layer";
        EXPECT_TRUE(TutorialHighLight::HighlightedObjects().empty());
    }
}

TEST_F(HighLight, ASecondHighlightWarnsOnceAndKeepsTheFirstRememberedLayer) {
    auto* button = Engine::SceneObject::Create("Button");
    button->SetLayer(11);
    TutorialHighLight::Highlight(*button, true);
    host.ClearLog();
    TutorialHighLight::Highlight(*button, true);
    EXPECT_EQ(Warnings(host), 1);
    ASSERT_EQ(host.Log().size(), 1u);
    EXPECT_EQ(host.Log()[0].message, "[TutorialHighlight] Button is already highlighted");
    // Had the second Highlight remembered the layer again, it would have stored 15, and this call
    // would leave the button there instead of on 11.
    TutorialHighLight::Unhighlight(*button);
    EXPECT_EQ(button->Layer(), 11);

    host.ClearLog();
    TutorialHighLight::Unhighlight(*button);
    EXPECT_EQ(Warnings(host), 1) << "not highlighted any more";
    EXPECT_EQ(button->Layer(), 11);
}

TEST_F(HighLight, UnhighlightingAllSkipsDestroyedObjectsAndForgetsEveryone) {
    auto* kept = Engine::SceneObject::Create("Kept");
    kept->SetLayer(9);
    auto* gone = Engine::SceneObject::Create("Gone");
    TutorialHighLight::Highlight(*kept, true);
    TutorialHighLight::Highlight(*gone, true);
    // Destroyed while still lifted; the pointer must not be used after this.
    Engine::Object::DestroyImmediate(gone);
    TutorialHighLight::Unhighlight();
    EXPECT_EQ(kept->Layer(), 9);
    EXPECT_TRUE(TutorialHighLight::HighlightedObjects().empty());
    EXPECT_EQ(Warnings(host), 0);
}

TEST_F(HighLight, TutorialModeLimitsEveryUiCameraToTheTutorialLayerAndTheCharacterCameraCanBeLetGo) {
    constexpr std::array<int, 6> layers{5, 7, 8, 9, 11, 13};
    std::vector<Brannock::UI::UICamera*> cameras;
    for (int layer : layers) {
        auto* object = Engine::SceneObject::Create("Camera " + std::to_string(layer));
        object->SetLayer(layer);
        object->AddComponent<Engine::Camera>()->SetCullingMask(1 << layer);
        object->AddComponent<Engine::FitCamera>();
        auto* ui = object->AddComponent<Brannock::UI::UICamera>();
        // Each camera starts out taking touches on its own layer alone, for example 1 << 5 = 32
        // for the first. These are the masks the full reset has to bring back.
        ui->SetRaycastTargets({{Brannock::UI::RaycastType::Physics2D, 1 << layer}});
        cameras.push_back(ui);
    }
    auto masks = [&] {
        std::vector<int> seen;
        for (auto* ui : cameras) seen.push_back(ui->RaycastTargets().at(0).LayerMask);
        return seen;
    };
    int changes = 0;
    Engine::ScopedSubscription changed = TutorialHighLight::TutorialCameraChanged.Subscribe([&](bool) { ++changes; });

    TutorialHighLight::SetTutorialCameraLayer();
    // Tutorial mode is already on, so no second change is raised. The call must not remember the
    // tutorial mask as the one to restore either, or the reset below would bring back 0x8000.
    TutorialHighLight::SetTutorialCameraLayer();
    EXPECT_EQ(changes, 1);
    // 0x8000 is 1 << 15. It replaces the touch masks, while the top camera's drawing mask gains it
    // and keeps its own layer 13.
    EXPECT_EQ(masks(), std::vector<int>(6, 0x8000));
    EXPECT_EQ(cameras.back()->HostCamera()->CullingMask(), (1 << 13) | 0x8000) << "the top camera draws layer 15";

    // Lets go the camera on layer 5 alone, whose mask returns to 32; the other five stay on the
    // tutorial layer.
    TutorialHighLight::ResetCharacterCameraLayer();
    EXPECT_EQ(masks(), (std::vector<int>{32, 0x8000, 0x8000, 0x8000, 0x8000, 0x8000}));

    TutorialHighLight::ResetCameraLayer();
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(masks(), (std::vector<int>{32, 128, 256, 512, 2048, 8192}));
    EXPECT_EQ(cameras.back()->HostCamera()->CullingMask(), 1 << 13);
}

TEST_F(HighLight, ATutorialButtonIsLiftedUntilItsNextClick) {
    auto* object = Engine::SceneObject::Create("Open");
    object->SetLayer(9);
    auto* button = object->AddComponent<Brannock::UI::BaseButton>();
    int clicked = 0;
    TutorialHighLight::SetTutorialButtonClick(*button, [&] { ++clicked; });
    EXPECT_EQ(object->Layer(), 15);
    // The first click runs the callback and puts the object back on layer 9; the second finds no
    // callback left to run.
    button->OnClick();
    button->OnClick();
    EXPECT_EQ(clicked, 1);
    EXPECT_EQ(object->Layer(), 9);
}

}  // namespace
