/*
 * Drives the static page, popup and message managers on a host stepped by hand, then reads the
 * outcome from the managers and from the scene objects under the Pages, Popups and Messages
 * holders. An open call shows its first effects before it returns, while closing, pooling a
 * covered view and releasing a layer's lock are given frames to finish. Where a check follows a
 * call with no frame between them, that immediacy is part of what is tested.
 */
#include <typeindex>

#include "Engine/Scene/Transform.h"
#include "Engine/UI/RectTransform.h"
#include "UIFramework/Element/Image.h"
#include "support/WindowsTestSupport.h"

namespace WindowsTests {
namespace {

using Geartide::MessageManager;
using Geartide::PageManager;
using Geartide::PopupManager;

class WindowManagersTest : public WindowsTest {};

TEST_F(WindowManagersTest, AWindowsViewIsLoadedFromTheFirstRegisteredWindowWhenItOpensAndDestroyedWhenItCloses) {
    EXPECT_EQ(PopupManager::GetPopup<TestPopup>(), nullptr);
    auto context = PopupManager::Open<TestPopup>();

    auto* view = PopupManager::GetPopup<TestPopup>();
    ASSERT_NE(view, nullptr);
    // The object's name tells which window asset was instantiated, which the view's class alone
    // would not show.
    EXPECT_EQ(view->GetSceneObject()->Name(), "TestPopup(Clone)");
    EXPECT_EQ(view->GetTransform()->Parent(), ChildOf("Popups", "Root").GetTransform());
    EXPECT_TRUE(PopupManager::IsTop<TestPopup>());
    EXPECT_EQ(PopupManager::TopContext(), context);

    // The Ref turns false once the view is destroyed, so it can be tested after the close; the raw
    // pointer would dangle by then.
    Engine::Ref<TestPopup> closed = view;
    context->ExecuteClose().Forget();
    host.RunFrames(1);
    EXPECT_FALSE(closed);
    EXPECT_EQ(PopupManager::GetPopup<TestPopup>(), nullptr);
    EXPECT_FALSE(PopupManager::IsTop<TestPopup>());

    PopupManager::Open<TestPopup>();
    // A count of 2 shows that reopening builds a new view instead of reusing the closed one.
    EXPECT_EQ(Created("TestPopup"), 2);
}

TEST_F(WindowManagersTest, AShownViewTakesTheRootsSizeAndACoveredOneWaitsInThePoolAtItsOrigin) {
    PopupManager::Open<TestPopup>();
    auto* first = PopupManager::GetPopup<TestPopup>();
    EXPECT_EQ(first->GetComponent<Engine::RectTransform>()->Rect().Size(), glm::vec2(1080, 1920));

    // Moves the view off its origin first, so that the zero checked below proves a reset and not a
    // position that had simply stayed put.
    first->GetTransform()->SetLocalPosition({7, 8, 9});
    PopupManager::Open<OtherPopup>();
    host.RunFrames(1);
    EXPECT_EQ(first->GetTransform()->Parent(), ChildOf("Popups", "Pool").GetTransform());
    EXPECT_EQ(first->GetTransform()->LocalPosition(), glm::vec3(0));
}

struct BackdropCase {
    const char* name;
    const char* holder;
    // A plain function pointer, so the lambdas in the case table must not capture anything.
    std::shared_ptr<Flow::IContext> (*open)();
    int alpha;  // the template's
};

// GoogleTest finds this by argument-dependent lookup and prints the case by name instead of
// dumping the struct's bytes.
void PrintTo(const BackdropCase& c, std::ostream* os) { *os << c.name; }

class BackdropTest : public WindowManagersTest, public ::testing::WithParamInterface<BackdropCase> {};

TEST_P(BackdropTest, FadesInToTheTemplatesAlphaUnderTheFirstWindowAndGoesOffAfterTheLast) {
    auto& backdrop = ChildOf(GetParam().holder, "Backdrop");
    auto* image = backdrop.GetComponent<Brannock::UI::Image>();
    EXPECT_EQ(image->Color().a, GetParam().alpha);
    EXPECT_FALSE(backdrop.ActiveSelf());

    auto context = GetParam().open();
    EXPECT_TRUE(backdrop.ActiveSelf());
    host.RunSeconds(0.3f);
    EXPECT_EQ(image->Color().a, GetParam().alpha);
    // Red is still 20 once the alpha has arrived: the fade works on the alpha alone.
    EXPECT_EQ(image->Color().r, 20);

    context->ExecuteClose().Forget();
    host.RunFrames(1);
    // One frame after the close the window is going but the fade-out has just begun, so the
    // backdrop must still be active. It is switched off when the fade is over, not when the close
    // starts. In the Messages case alpha is 0 throughout, and the active flag is what shows this.
    EXPECT_TRUE(backdrop.ActiveSelf());
    host.RunSeconds(0.3f);
    EXPECT_EQ(image->Color().a, 0);
    EXPECT_FALSE(backdrop.ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(
    Layers, BackdropTest,
    ::testing::Values(BackdropCase{"PopupsDimTo200", "Popups", [] { return PopupManager::Open<TestPopup>(); }, 200},
                      BackdropCase{"MessagesStayInvisible", "Messages",
                                   [] { return MessageManager::Open<TestMessage>(); }, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowManagersTest, TheLayersBlockerIsUpOnlyWhileATransitionHoldsTheLock) {
    auto& blocker = ChildOf("Popups", "Blocker");
    EXPECT_FALSE(blocker.ActiveSelf());
    PopupManager::Open<OtherPopup>();
    // Checked before a frame runs: the blocker goes up inside the Open call itself, and two frames
    // later the lock has been released.
    EXPECT_TRUE(blocker.ActiveSelf());
    EXPECT_FALSE(ChildOf("Pages", "Blocker").ActiveSelf());
    host.RunFrames(2);
    EXPECT_FALSE(blocker.ActiveSelf());
}

TEST_F(WindowManagersTest, OpenStartedNamesTheClassAtTheCallAlsoForAWindowThatFailsToLoad) {
    std::vector<std::type_index> started;
    auto subscription = PopupManager::OpenStarted.Subscribe([&](std::type_index type) { started.push_back(type); });
    PopupManager::Open<OtherPopup>();
    ASSERT_EQ(started.size(), 1u);
    PopupManager::Open<UnlistedPopup>();
    // The second open is announced although no frame has run since the first, whose transition
    // still holds the lock. The event therefore marks the call, not the moment the window loads.
    EXPECT_EQ(started.size(), 2u);
    host.RunFrames(3);
    // The handler holds a reference to the local vector, so it must be detached before the test
    // returns.
    subscription.Unsubscribe();

    EXPECT_EQ(started.back(), std::type_index(typeid(UnlistedPopup)));
    EXPECT_TRUE(host.HasLog(Engine::LogType::Exception, "No window is registered for UnlistedPopup."));
    EXPECT_TRUE(PopupManager::IsTop<OtherPopup>());
}

TEST_F(WindowManagersTest, AWindowEntryNamingNoViewClassIsReportedAndSkipped) {
    // The body opens nothing, so the warning must already have been logged while the fixture was
    // set up.
    EXPECT_TRUE(host.HasLog(Engine::LogType::Warning, "names the view class 'NoSuchView', which is not a registered view"));
}

TEST_F(WindowManagersTest, NoWindowOfTheLayerOpenMeansNothingIsOnTopAndCloseLastDoesNothing) {
    EXPECT_FALSE(PopupManager::IsTop<TestPopup>());
    EXPECT_EQ(PopupManager::TopContext(), nullptr);
    // With no window open the close calls hand back null, not a finished task, so a caller has to
    // check before waiting on the result.
    EXPECT_EQ(PopupManager::CloseLast(), nullptr);
    EXPECT_EQ(PageManager::CloseLastAsync(), nullptr);
}

TEST_F(WindowManagersTest, ThePagesCloseLastLeavesTheMainPageOpenAndClosesAnyOther) {
    PageManager::Open<HomePage>();
    // HomePage is alone in the stack here and survives the call; further down the same call
    // removes TestPage, which lies above it.
    PageManager::CloseLast();
    host.RunFrames(1);
    EXPECT_TRUE(PageManager::IsTop<HomePage>());

    PageManager::Open<TestPage>();
    EXPECT_TRUE(PageManager::IsInStack<HomePage>());
    PageManager::CloseLast();
    host.RunFrames(1);
    EXPECT_TRUE(PageManager::IsTop<HomePage>());
    EXPECT_FALSE(PageManager::IsInStack<TestPage>());
}

TEST_F(WindowManagersTest, AResultPopupAnswersWhatItHeldWhenItClosed) {
    auto context = PopupManager::OpenWithResult<AnswerPopup, bool>();
    // The wait starts before the flag is set and the popup closed, so the answer has to be picked
    // up at closing time.
    auto result = context->WaitForResult();
    PopupManager::GetPopup<AnswerPopup>()->taken = true;
    PopupManager::CloseLast();
    host.RunFrames(1);

    ASSERT_TRUE(result.IsCompletedSuccessfully());
    EXPECT_TRUE(result.Result());
}

TEST_F(WindowManagersTest, EachLayerRunsItsOwnLock) {
    PopupManager::Open<OtherPopup>();
    PageManager::Open<TestPage>();
    // No frame has run since OtherPopup opened, so the popup lock is still held. A lock shared
    // between the layers would keep TestPage from reaching the top here.
    EXPECT_TRUE(PageManager::IsTop<TestPage>());
    EXPECT_FALSE(ChildOf("Pages", "Blocker").ActiveSelf());
    EXPECT_TRUE(ChildOf("Popups", "Blocker").ActiveSelf());
}

}  // namespace
}  // namespace WindowsTests
