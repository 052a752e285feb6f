// The popup message and the floating message from the element recycler, with their timelines.
#include <gtest/gtest.h>

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/FitCamera.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Text/TextLabel.h"
#include "Scripts/UI/Elements/FloatingMessage.h"
#include "Scripts/UI/Elements/MultiText.h"
#include "Scripts/UI/Elements/PopupMessage.h"
#include "UIFramework/Camera/UICamera.h"
#include "UIFramework/Recycler/Recycler.h"
#include "support/WindowsTestSupport.h"

namespace WindowsTests {
namespace {

using Geartide::FloatingMessage;
using Geartide::PopupMessage;

// The shipped recycler templates of both messages.
class MessagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestTypes();
        Brannock::UI::Recycler::Install(host);
        host.BootEmpty();
    }
    // Runs the frames up to t seconds after the start of the count.
    void At(float t) {
        // Time is counted from the start of the test, so At(0.25) followed by At(0.46) runs 21
        // more frames, not 46. A time already reached runs none. The 1e-4 margin absorbs rounding
        // in the repeated additions; without it a sum landing just under t would cost one extra
        // frame.
        while (elapsed + 1e-4f < t) {
            host.RunFrames(1, step);
            elapsed += step;
        }
    }
    static float Alpha(const PopupMessage& message) { return message.Text()->AnyText()->Color().a; }

    Engine::TestHost host;
    // Counts only the frames run through At. GoogleTest builds a new fixture for each test, so it
    // starts at 0 every time.
    float elapsed = 0;
    const float step = 1.0f / 100;
};

// The timeline under test, with a duration of 2 s: the scale overshoots to 1.2 at 0.25 s, while
// the message reaches its end position, and settles at 1 by 0.46 s. The fade-out runs from 2 s to
// 2.15 s, then the message returns to the recycler.
TEST_F(MessagesTest, APopupMessageGrowsFliesFadesOutAfterItsDurationAndGoesBack) {
    auto* parent = Engine::SceneObject::Create("Scaler");
    auto* message = Brannock::UI::Recycler::Get<PopupMessage>();
    ASSERT_NE(message, nullptr);
    // Each setter returns the message, so the calls chain. Show comes last because it starts the
    // animation from the values set before it.
    message->SetParent(parent->GetTransform())
        .SetLocalScale(glm::vec3(1))
        .SetColor(Engine::Color(1, 0, 0, 1))
        .SetMessage("Video Not Available")
        .SetStartPosition({0, 1, 0})
        .SetEndPosition({0, 5.3f, 0})
        .SetDuration(2)
        .SetLayer(13)
        .Show();
    EXPECT_EQ(message->GetTransform()->Parent(), parent->GetTransform());
    EXPECT_EQ(message->Text()->Value(), "Video Not Available");
    // Show has already put the message in its starting state, before any frame: the red is kept
    // but alpha is 0.
    EXPECT_EQ(message->Text()->AnyText()->Color(), Engine::Color(1, 0, 0, 0));
    // Growth starts from 0 in x and y only; z stays at 1 throughout.
    EXPECT_EQ(message->GetTransform()->LocalScale(), glm::vec3(0, 0, 1));
    EXPECT_EQ(message->GetTransform()->Position(), glm::vec3(0, 1, 0));
    // The layer has to reach the text's own object, not just the message's root.
    EXPECT_EQ(message->Text()->GetSceneObject()->Layer(), 13);

    At(0.25f);
    EXPECT_NEAR(message->GetTransform()->LocalScale().x, 1.2f, 0.01f);
    EXPECT_NEAR(message->GetTransform()->Position().y, 5.3f, 1e-3f);
    At(0.46f);
    EXPECT_NEAR(message->GetTransform()->LocalScale().x, 1.0f, 1e-3f);
    EXPECT_EQ(message->GetTransform()->LocalScale().z, 1.0f);
    EXPECT_NEAR(Alpha(*message), 1.0f, 1e-3f);
    At(1.99f);
    EXPECT_NEAR(Alpha(*message), 1.0f, 1e-3f) << "the fade-out starts at 2 s";
    // About halfway through the 0.15 s fade-out. The wide bounds leave room for the shape of the
    // easing.
    At(2.08f);
    EXPECT_GT(Alpha(*message), 0.1f);
    EXPECT_LT(Alpha(*message), 0.9f);
    EXPECT_TRUE(message->GetSceneObject()->ActiveSelf());
    At(2.17f);
    EXPECT_FALSE(message->GetSceneObject()->ActiveSelf()) << "back in the recycler at 2.15 s";
    EXPECT_EQ(message->GetTransform()->LocalScale(), glm::vec3(1));
    EXPECT_EQ(Brannock::UI::Recycler::Get<PopupMessage>(), message) << "the same message is handed out again";
}

// With a duration of 0.1 s the fade-out begins before the growth has peaked at 0.25 s, so both
// animations run at once and neither may hold up the other or the release.
TEST_F(MessagesTest, AShortPopupMessageStartsItsFadeOutWhileItIsStillGrowing) {
    auto* message = Brannock::UI::Recycler::Get<PopupMessage>();
    ASSERT_NE(message, nullptr);
    message->SetMessage("Short").SetDuration(0.1f).SetFontSize(2).Show();
    // The font size is applied as a scale on the text's transform, apart from the growth animation
    // on the message's own transform. It must be back at 1 on release, or the next user of the
    // pooled message would inherit it.
    EXPECT_EQ(message->Text()->GetTransform()->LocalScale(), glm::vec3(2));
    At(0.1f);
    // Reference value from the moment the duration runs out; the later alpha has to be lower than
    // this.
    const float atStart = Alpha(*message);
    At(0.2f);
    EXPECT_LT(message->GetTransform()->LocalScale().x, 1.2f) << "still growing";
    EXPECT_LT(Alpha(*message), atStart) << "already fading out";
    At(0.46f);
    EXPECT_FALSE(message->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(message->Text()->GetTransform()->LocalScale(), glm::vec3(1)) << "reset when released";
}

TEST_F(MessagesTest, SharedFloatingMessagesReuseOneMessageAndCutTheFirstOff) {
    FloatingMessage::Show("First", {0, 0, 5}, 5);
    auto* shared = FloatingMessage::SharedInstance();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->GetSceneObject()->Layer(), 5);
    At(0.5f);
    EXPECT_NEAR(shared->GetTransform()->LocalScale().x, 1.0f, 1e-3f);
    EXPECT_GT(shared->GetTransform()->Position().y, 0.2f) << "drifting up";

    // Shown 0.5 s into the first message, this takes over the same object. Text, scale and
    // position all start afresh, so nothing of the first drift may remain.
    FloatingMessage::Show("Second", {0, 0, 5}, 5);
    EXPECT_EQ(FloatingMessage::SharedInstance(), shared);
    EXPECT_EQ(shared->Text()->Value(), "Second");
    EXPECT_EQ(shared->GetTransform()->LocalScale(), glm::vec3(0)) << "the first one's animation is cut off";
    EXPECT_EQ(shared->GetTransform()->Position(), glm::vec3(0, 0, 5));

    // The fifth argument asks for a separate instance, which must leave the shared one in place.
    FloatingMessage::Show("Own", {1, 0, 5}, 5, true, 1, 0.5f);
    EXPECT_EQ(FloatingMessage::SharedInstance(), shared) << "a new instance is not shared";

    // The second message started at 0.5 s, so this is 2.5 s into its own timeline: shrunk to
    // nothing, but not yet checked as released. By 3.2 s it has been.
    At(3.0f);
    EXPECT_NEAR(shared->GetTransform()->LocalScale().x, 0.0f, 1e-3f);
    At(3.2f);
    EXPECT_EQ(FloatingMessage::SharedInstance(), nullptr) << "forgotten once it ended";
    EXPECT_FALSE(shared->GetSceneObject()->ActiveSelf());
}

TEST_F(MessagesTest, AFloatingMessageByLayerShowsInFrontOfThatLayersCamera) {
    auto* object = Engine::SceneObject::Create("Camera");
    object->SetLayer(13);
    object->GetTransform()->SetPosition({0, 0, -10});
    auto* camera = object->AddComponent<Engine::Camera>();
    camera->SetCullingMask(1 << 13);
    object->AddComponent<Engine::FitCamera>();
    object->AddComponent<Brannock::UI::UICamera>();
    // This overload takes a layer and no position, so the depth comes from the camera that draws
    // the layer: one unit beyond its near plane.
    FloatingMessage::Show("Hello", 13);
    ASSERT_NE(FloatingMessage::SharedInstance(), nullptr);
    EXPECT_FLOAT_EQ(FloatingMessage::SharedInstance()->GetTransform()->Position().z, -10 + camera->NearClipPlane() + 1);
}

}  // namespace
}  // namespace WindowsTests
