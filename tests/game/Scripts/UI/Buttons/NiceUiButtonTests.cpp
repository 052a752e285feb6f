// The haptic button and the squashing button: haptics on press and release, the squash tweens.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Core/Object.h"
#include "Engine/Scene/Template.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweening/Tweens.h"
#include "Scripts/Managers/VibrationManager.h"
#include "Scripts/UI/Buttons/NiceUiButton.h"
#include "game/Scripts/UI/Buttons/ButtonsTestSupport.h"

namespace ButtonsTests {
namespace {

using Brannock::HapticType;
using Geartide::UI::Buttons::NiceUiButton;

// A 2 × 1 squashing button at the origin, light impact down and medium up, its content a child.
nlohmann::json NiceButton() {
    // The content's z scale is 0.5 and not 1, so a squash or a release that wrote all three axes
    // would be caught.
    return {{"name", "Nice"},
            {"layer", 5},
            {"components",
             {{{"type", "RectTransform"}, {"fields", {{"sizeDelta", {2, 1}}}}},
              {{"type", "BoxCollider2D"}, {"fields", {{"size", {2, 1}}}}},
              {{"type", "NiceUiButton"},
               {"fields", {{"_container", {{"ref", "Content"}}}, {"_vibrationDown", 4}, {"_vibrationUp", 5}}}}}},
            {"children", {{{"name", "Content"}, {"layer", 5}, {"scale", {1, 1, 0.5}}}}}};
}

class NiceButtonTest : public ButtonsTest {
protected:
    NiceButtonTest() {
        button = Engine::Template::FromJson(NiceButton()).Instantiate(nullptr, false)->GetComponent<NiceUiButton>();
    }
    glm::vec3 Scale() const { return button->Container()->LocalScale(); }

    NiceUiButton* button = nullptr;
    // A default point is enough, since most tests call the press and release handlers directly and
    // skip the input loop.
    Brannock::UI::InputPoint point;
};

TEST_F(NiceButtonTest, APressSquashesBothAxesToNinetyPercentAndAReleaseSpringsBack) {
    button->OnDown(point);
    Seconds(0.25f);
    EXPECT_NEAR(Scale().x, 0.9f, 1e-4);
    EXPECT_NEAR(Scale().y, 0.9f, 1e-4);
    EXPECT_EQ(Scale().z, 0.5f) << "z is never touched";
    button->OnUp(point);
    Seconds(0.2f);
    EXPECT_NEAR(Scale().x, 1.0f, 1e-4);
    EXPECT_NEAR(Scale().y, 1.0f, 1e-4);
    EXPECT_EQ(Scale().z, 0.5f);
}

TEST_F(NiceButtonTest, AQuickReleaseStartsFromThePartlySquashedScaleAndEndsAtOne) {
    button->OnDown(point);
    // Four frames are about 0.07 s, which leaves the squash part of the way between 1 and 0.9. The
    // two assertions below make sure of that before the release is tried.
    host.RunFrames(4, 1.0f / 60);
    const glm::vec3 partly = Scale();
    ASSERT_LT(partly.x, 1.0f);
    ASSERT_GT(partly.x, 0.9f);
    button->OnUp(point);
    host.RunFrames(1, 1.0f / 60);
    EXPECT_LT(Scale().x, 1.0f) << "from where the press had got to, not from 0.9 or 1";
    EXPECT_GT(Scale().x, 0.9f);
    Seconds(0.2f);
    EXPECT_NEAR(Scale().x, 1.0f, 1e-4);
    EXPECT_NEAR(Scale().y, 1.0f, 1e-4);
    // The release must replace the press tween and then finish; a tween left over from either
    // would still be counted here.
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 0);
}

TEST_F(NiceButtonTest, SwitchedOffWhilePressedItJumpsToTheSquashDestroyedItStopsWhereItIs) {
    button->OnDown(point);
    host.RunFrames(3, 1.0f / 60);
    // Disabling completes the running squash at once, so the content does not stay at an
    // in-between scale while the button is off.
    button->GetSceneObject()->SetActive(false);
    EXPECT_NEAR(Scale().x, 0.9f, 1e-4);
    EXPECT_NEAR(Scale().y, 0.9f, 1e-4);

    button->GetSceneObject()->SetActive(true);
    button->OnUp(point);
    host.RunFrames(3, 1.0f / 60);
    Engine::Transform* container = button->Container();
    // The content outlives the button: it is moved out first.
    container->SetParent(nullptr, true);
    Engine::Object::Destroy(button->GetSceneObject());
    host.RunFrames(1, 1.0f / 60);  // the destruction comes at the frame's end
    // Taken after the destruction has happened. Unlike disabling, destroying stops the tween
    // without completing it: a live one would carry the scale on to 1 within the 20 frames that
    // follow.
    const glm::vec3 partly = container->LocalScale();
    ASSERT_LT(partly.x, 0.99f);
    host.RunFrames(20, 1.0f / 60);
    EXPECT_EQ(container->LocalScale(), partly);
}

TEST_F(NiceButtonTest, ATapPlaysTheDownAndTheUpHapticsEachAtMostOncePerFrame) {
    auto& vibrator = Native::Vibrator::Get();
    // The limit is per kind and per frame. The second press adds no record, while the release, a
    // different kind, adds one in the same frame.
    button->OnDown(point);
    button->OnDown(point);
    EXPECT_EQ(vibrator.Records().size(), 1u) << "the same kind twice in a frame";
    button->OnUp(point);
    EXPECT_EQ(vibrator.Records().size(), 2u);
    EXPECT_EQ(Geartide::Managers::VibrationManager::Set(), (std::set{HapticType::LightImpact, HapticType::MediumImpact}));
    vibrator.ClearRecords();
    // A new frame is needed before the same two kinds may play again.
    host.RunFrames(1);
    TapAt({0, 0, 0});
    EXPECT_EQ(vibrator.Records().size(), 2u) << "a tap through the input loop: down and up";
    // The setting is read when a haptic is about to play, so switching it off works for a button
    // that already exists.
    data.Settings()->SetVibration(false);
    vibrator.ClearRecords();
    TapAt({0, 0, 0});
    EXPECT_TRUE(vibrator.Records().empty());
}

}  // namespace
}  // namespace ButtonsTests
