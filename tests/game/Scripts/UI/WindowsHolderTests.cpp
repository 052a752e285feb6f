/*
 * Checks what the window managers build on: a holder moving views between its active root and its
 * pool, the alpha fade of an image, and the lookup of layer numbers. The holder and image tests
 * share one fixture, while the layer tests create their own host so that one of them can run on an
 * empty content folder.
 */
#include "Engine/Scene/Transform.h"
#include "Scripts/UI/UIFlow/ImageExtensions.h"
#include "Scripts/UI/UIFlow/LayerManager.h"
#include "UIFramework/Element/Image.h"
#include "support/WindowsTestSupport.h"

namespace WindowsTests {
namespace {

using Geartide::LayerManager;

class WindowsHolderTest : public WindowsTest {
protected:
    // Builds a view outside the window loading. Its position and its scale of 2 differ from the
    // reset values, so a reset and an untouched transform can be told apart.
    Flow::View& LooseView() {
        auto* object = Engine::SceneObject::Create("Loose");
        object->GetTransform()->SetPosition({3, 4, 5});
        object->GetTransform()->SetLocalScale({2, 2, 2});
        return *object->AddComponent<TestPopup>();
    }
};

TEST_F(WindowsHolderTest, MovingToTheRootResetsScaleAndPositionAndToThePoolKeepsTheWorldPosition) {
    auto& holder = HolderNamed("Popups");
    auto& view = LooseView();
    holder.MoveToPool(view);
    EXPECT_EQ(view.GetTransform()->Parent(), holder.Pool());
    EXPECT_EQ(view.GetTransform()->Position(), glm::vec3(3, 4, 5));

    // Must follow the pool check: this move wipes the position and scale, after which keeping them
    // could no longer be shown.
    holder.MoveToActive(view);
    EXPECT_EQ(view.GetTransform()->Parent(), ChildOf("Popups", "Root").GetTransform());
    EXPECT_EQ(view.GetTransform()->LocalScale(), glm::vec3(1));
    EXPECT_EQ(view.GetTransform()->LocalPosition(), glm::vec3(0));
}

TEST_F(WindowsHolderTest, TheHoldersListTheirWindowsInOrderAndStartWithTheBlockerOff) {
    auto& popups = HolderNamed("Popups");
    EXPECT_EQ(popups.Layer(), 11);
    // Stops the test on a wrong count, before index 1 is read below.
    ASSERT_EQ(popups.Windows().size(), 5u);
    EXPECT_EQ(popups.Windows()[1].AssetKey(), Content().PathOf("Windows/TestPopupLater.json"));
    for (const char* holder : {"Pages", "Popups", "Messages"}) EXPECT_FALSE(ChildOf(holder, "Blocker").ActiveSelf());
}

struct AlphaCase {
    // On the byte scale of 0 to 255, not 0 to 1.
    float alpha;
    int expected;
};

class ImageAlphaTest : public WindowsHolderTest, public ::testing::WithParamInterface<AlphaCase> {};

TEST_P(ImageAlphaTest, ReachesTheWholeByteAfterTheDurationWithTheColourKept) {
    auto* image = Engine::SceneObject::Create("Image")->AddComponent<Brannock::UI::Image>();
    image->SetColor({10, 20, 30, 0});
    auto task = Geartide::ImageExtensions::SetAlpha(*image, GetParam().alpha, 0.2f);
    host.RunSeconds(0.1f);
    EXPECT_FALSE(task.IsCompleted());
    // 0.1 s was half of the 0.2 s duration; this brings the total to 0.25 s, past the end.
    host.RunSeconds(0.15f);

    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(image->Color(), Engine::Color32(10, 20, 30, static_cast<std::uint8_t>(GetParam().expected)));
}

// The fraction is dropped, so 200.9 gives 200, and a value too large wraps instead of stopping at
// 255: 300 - 256 = 44.
INSTANTIATE_TEST_SUITE_P(Alphas, ImageAlphaTest,
                         ::testing::Values(AlphaCase{255, 255}, AlphaCase{200.9f, 200}, AlphaCase{300, 44}));

TEST(LayerManagerTest, ReadsTheLayersOfTheAssetAndAnswersByTheKindOfWindow) {
    RegisterTestTypes();
    Engine::TestHost host;
    EXPECT_EQ(LayerManager::Page(), 9);
    EXPECT_EQ(LayerManager::Popup(), 11);
    EXPECT_EQ(LayerManager::MessageBox(), 13);
    EXPECT_EQ(LayerManager::GetLayer<TestPage>(), 9);
    EXPECT_EQ(LayerManager::GetLayer<AnswerPopup>(), 11);
    EXPECT_EQ(LayerManager::GetLayer<TestMessage>(), 13);
    // A plain view is neither page, popup nor message box and gets -1, which stays distinct from
    // the 0 of a missing asset.
    EXPECT_EQ(LayerManager::GetLayer<Flow::View>(), -1);
}

TEST(LayerManagerTest, WithoutTheAssetEveryLayerIsZeroAndTheErrorComesOnce) {
    // Declared before the host so that it is destroyed after it, keeping the folder in place for
    // the host's whole life.
    TestSupport::TempFolder empty("layers");
    Engine::TestHost host(empty.ContentOptions());
    EXPECT_EQ(LayerManager::Page(), 0);
    EXPECT_EQ(LayerManager::MessageBox(), 0);
    // Two getters have run but one error is logged, so the fallback made by the first read is kept
    // for the second.
    EXPECT_EQ(host.CountLog("Created new LayerManager"), 1);
}

}  // namespace
}  // namespace WindowsTests
