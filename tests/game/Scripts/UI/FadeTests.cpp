/*
 * Exercises the static Fade calls on simulated time, checking layer, depth, colour and when the
 * returned tasks complete. Fades come from the recycler installed in SetUp, and a finished one is
 * handed back to it instead of being destroyed. Show makes the fade reachable through Current,
 * Hide animates it out and clears Current at the end, while a Scope keeps its fade to itself.
 * Tests that expect an animation first place a camera on the fade's layer, because without one
 * Show completes at once.
 */
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/FitCamera.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/UI/Elements/Fade.h"
#include "UIFramework/Camera/UICamera.h"
#include "UIFramework/Element/Image.h"
#include "UIFramework/Recycler/Recycler.h"
#include "support/WindowsTestSupport.h"

namespace WindowsTests {
namespace {

using Geartide::Fade;

class FadeTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestTypes();
        Brannock::UI::Recycler::Install(host);
        host.BootEmpty();
    }

    // A UI camera drawing the layer, at z -10 with its near plane at 0.3.
    static void CameraOn(int layer) {
        auto* object = Engine::SceneObject::Create("Camera");
        object->SetLayer(layer);
        object->GetTransform()->SetPosition({1, 2, -10});
        auto* camera = object->AddComponent<Engine::Camera>();
        // The mask holds one bit per layer, so layer 13 gives 1 << 13 = 8192 and this camera draws
        // nothing else.
        camera->SetCullingMask(1 << layer);
        object->AddComponent<Engine::FitCamera>();
        object->AddComponent<Brannock::UI::UICamera>();
    }

    static Brannock::UI::Image& ImageOf(Fade& fade) { return *fade.Image(); }

    Engine::TestHost host;
};

TEST_F(FadeTest, ShowFadesInFrontOfTheLayersCameraAndHideGivesTheFadeBack) {
    CameraOn(13);
    auto shown = Fade::Show(13, 0.5f);
    auto* fade = Fade::Current();
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->GetSceneObject()->Layer(), 13);
    EXPECT_EQ(fade->GetTransform()->Parent(), nullptr);
    // One unit beyond the near plane: -10 + 0.3 + 1 = -8.7. Any nearer than -9.7 and the camera
    // would clip it.
    EXPECT_FLOAT_EQ(fade->GetTransform()->Position().z, -10 + 0.3f + 1);
    EXPECT_EQ(ImageOf(*fade).Color(), Engine::Color32(0, 0, 0, 0));
    host.RunSeconds(0.25f);
    EXPECT_FALSE(shown.IsCompleted());
    // 0.25 + 0.3 = 0.55 s, just past the 0.5 s fade.
    host.RunSeconds(0.3f);
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
    EXPECT_EQ(ImageOf(*fade).Color().a, 255);

    auto hidden = Fade::Hide(0.5f);
    // The fade stays current while it animates out; Current is cleared when the hide has ended.
    EXPECT_EQ(Fade::Current(), fade);
    host.RunSeconds(0.55f);
    EXPECT_TRUE(hidden.IsCompletedSuccessfully());
    EXPECT_EQ(Fade::Current(), nullptr);
    EXPECT_EQ(ImageOf(*fade).Color().a, 0);
    EXPECT_FALSE(fade->GetSceneObject()->ActiveSelf());
}

TEST_F(FadeTest, ASecondShowEndsAtOnceAndKeepsTheFirstLayerAndColour) {
    CameraOn(13);
    // The fourth argument is the alpha to end at: red at 0.5 gives 0.5 * 255 = 127.5, rounded to
    // 128, although the colour itself is opaque.
    Fade::Show(13, 0.5f, Engine::Color(1, 0, 0, 1), 0.5f).Forget();
    auto second = Fade::Show(11, 0.5f, Engine::Color(0, 0, 1, 1));
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    host.RunSeconds(0.6f);

    auto* fade = Fade::Current();
    EXPECT_EQ(fade->GetSceneObject()->Layer(), 13);
    EXPECT_EQ(ImageOf(*fade).Color(), Engine::Color32(255, 0, 0, 128));
}

TEST_F(FadeTest, WithoutACameraTheFadeKeepsTheColoursAlphaAndIsNotAnimated) {
    // No frame runs before the checks, so the task must be complete on return, with alpha 0.5
    // already stored as 128.
    auto shown = Fade::Show(9, 0.5f, Engine::Color(0, 0, 0, 0.5f));
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
    EXPECT_EQ(ImageOf(*Fade::Current()).Color().a, 128);
}

TEST_F(FadeTest, SetLayerMovesOnlyAShownFade) {
    // No fade is up yet, so this call has nothing to move and must simply return.
    Fade::SetLayer(11);
    Fade::Show(13, 0.1f).Forget();
    Fade::SetLayer(11);
    EXPECT_EQ(Fade::Current()->GetSceneObject()->Layer(), 11);
}

TEST_F(FadeTest, AScopeShowsItsOwnFadeAndGivesItBackUnhidden) {
    CameraOn(11);
    Fade::Scope scope(11, 0.2f, Engine::Color(1, 1, 1, 1));
    auto shown = scope.ShowAsync();
    host.RunSeconds(0.25f);
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
    EXPECT_EQ(Fade::Current(), nullptr);

    scope.Dispose();
    auto* parked = Brannock::UI::Recycler::Get<Fade>();
    ASSERT_NE(parked, nullptr);
    // The white is still opaque, which shows that Dispose returned the fade without animating its
    // alpha to 0.
    EXPECT_EQ(ImageOf(*parked).Color(), Engine::Color32(255, 255, 255, 255));
}

TEST_F(FadeTest, HideWithoutAFadeEndsAtOnce) { EXPECT_TRUE(Fade::Hide(0.5f).IsCompletedSuccessfully()); }

}  // namespace
}  // namespace WindowsTests
