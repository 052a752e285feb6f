/*
 * Checks the waits that a window's context offers for its open, show, hide and close steps: when
 * they end, in what order against the view's callbacks, and when they are cancelled. Opening
 * PopupB covers PopupA, and closing it shows PopupA again, which is how tests get a second show.
 * Scripts() sets how many frames a step takes, Observe records how a wait ended, and the journal
 * keeps the order of events. Steps without a scripted delay finish inside the call, so many checks
 * follow with no frame run.
 */
#include "UIFlowTestSupport.h"

namespace UIFlowTests {
namespace {

class ContextTest : public FlowTest {};

TEST_F(ContextTest, AShowCompleteWaitBegunWhileShownEndsOnlyAfterTheWindowIsShownAgain) {
    auto lower = popups->OpenView<PopupA>();
    // The window is already shown, so this wait is for the next show; the one that has passed does
    // not end it.
    auto shownAgain = Observe(lower->WaitForShowComplete());
    host.RunFrames(2);
    EXPECT_FALSE(shownAgain->done);

    auto upper = popups->OpenView<PopupB>();
    EXPECT_GE(IndexOf("PopupA:OnHideComplete"), 0);
    EXPECT_FALSE(shownAgain->done);

    popups->CloseLast();
    EXPECT_TRUE(shownAgain->done);
    EXPECT_FALSE(shownAgain->cancelled);
    EXPECT_EQ(popups->Top(), lower);
}

TEST_F(ContextTest, AShowCompleteWaitBegunWhileShownEndsWithCancellationWhenTheWindowCloses) {
    auto context = popups->OpenView<PopupA>();
    auto shownAgain = Observe(context->WaitForShowComplete());
    auto closed = Observe(context->WaitForCloseComplete());

    context->ExecuteClose().Forget();

    EXPECT_TRUE(closed->done);
    EXPECT_FALSE(closed->cancelled);
    EXPECT_TRUE(shownAgain->done);
    // No further show can come after closing, so the wait is cancelled rather than left pending.
    // `done` is true for both kinds of ending, hence the check of both flags.
    EXPECT_TRUE(shownAgain->cancelled);
}

// Takes both arguments by value: the coroutine outlives the caller's statement after Forget(), and
// references to temporaries would dangle.
Engine::Task<void> WriteWhenDone(Engine::Task<void> task, std::string entry) {
    co_await task;
    Journal().push_back(entry);
}

TEST_F(ContextTest, MilestonesResumeEveryWaiterInlineInTheirPlaceInTheStep) {
    // The one-frame preload holds the opening back, so the waits below can be registered before
    // the open starts.
    Scripts()["PopupA"].frames["Preload"] = 1;
    auto context = popups->OpenView<PopupA>();
    for (int waiter = 1; waiter <= 2; ++waiter) {
        const auto n = std::to_string(waiter);
        WriteWhenDone(context->WaitForOpenStart(), "open start " + n).Forget();
        WriteWhenDone(context->WaitForShowStart(), "show start " + n).Forget();
        WriteWhenDone(context->WaitForShowComplete(), "show complete " + n).Forget();
    }
    const auto from = Journal().size();
    TouchDown();
    host.RunFrames(2);

    // Waiters resume in the order they registered. For open start and show start they come before
    // the view's own callback, for show complete after it.
    EXPECT_EQ(Since(from),
              (std::vector<std::string>{"activate", "open start 1", "open start 2", "PopupA:OnOpenStart", "show PopupA",
                                        "show start 1", "show start 2", "PopupA:OnShowStart",
                                        "PopupA:PlayOpenAnimation", "PopupA:OnShowComplete", "show complete 1",
                                        "show complete 2", "lock release", "touch cancelled"}));
}

TEST_F(ContextTest, AWaiterThatWaitsAgainWhenResumedWaitsForTheNextTime) {
    Scripts()["PopupA"].frames["Preload"] = 1;
    auto context = popups->OpenView<PopupA>();
    // An outer slot that the coroutine fills later; it stays null until the first wait has ended.
    auto again = std::make_shared<std::shared_ptr<Outcome>>();
    // Context and slot are parameters, not captures: the lambda object is gone at the end of this
    // statement, while parameters live in the coroutine's frame.
    [](std::shared_ptr<UIFlow::IContext> c, std::shared_ptr<std::shared_ptr<Outcome>> out) -> Engine::Task<void> {
        co_await c->WaitForShowComplete();
        *out = Observe(c->WaitForShowComplete());
    }(context, again)
                                                                                       .Forget();
    host.RunFrames(2);

    ASSERT_NE(*again, nullptr);
    // The second wait began while the first milestone was resuming its waiters, and must not be
    // ended by that same milestone.
    EXPECT_FALSE((*again)->done);
}

TEST_F(ContextTest, HideCompleteAndCloseStartEndAfterTheViewsHideComplete) {
    auto context = std::dynamic_pointer_cast<UIFlow::Context<>>(popups->OpenView<PopupA>());
    // Set after opening, so it slows only the coming hide.
    Scripts()["PopupA"].frames["OnHideComplete"] = 2;
    auto hideStart = Observe(context->WaitForHideStart());
    auto hideComplete = Observe(context->WaitForHideComplete());
    auto closeStart = Observe(context->WaitForCloseStart());

    context->ExecuteClose().Forget();
    EXPECT_TRUE(hideStart->done);
    EXPECT_FALSE(hideComplete->done);
    // One frame is too few for a callback that takes two; the two further frames below let it
    // finish.
    host.RunFrames(1);
    EXPECT_FALSE(hideComplete->done);
    host.RunFrames(2);
    EXPECT_TRUE(hideComplete->done);
    EXPECT_TRUE(closeStart->done);
    EXPECT_FALSE(hideComplete->cancelled);
    EXPECT_FALSE(closeStart->cancelled);
}

TEST_F(ContextTest, AJoinedShowAnimationDelaysShowCompleteForOneShowOnly) {
    auto lower = popups->OpenView<PopupA>();
    // Covers the lower popup, so that closing this one gives it a new show to join.
    popups->OpenView<PopupB>();
    int joinedRuns = 0;
    lower->JoinShowAnimation([&joinedRuns]() -> Engine::Task<void> {
        ++joinedRuns;
        co_await Engine::Tasks::DelayFrame(3);
        Journal().push_back("joined animation done");
    });

    auto shown = Observe(lower->WaitForShowComplete());
    WriteWhenDone(lower->WaitForShowComplete(), "lower shown").Forget();
    popups->CloseLast();
    // CloseLast returns while the joined animation still has its three frames to run.
    EXPECT_FALSE(shown->done);
    ASSERT_TRUE(host.RunUntil([&] { return shown->done; }, 10));
    EXPECT_GE(IndexOf("joined animation done"), 0);
    // Show complete waits for the joined animation, so its journal entry comes first.
    EXPECT_LT(IndexOf("joined animation done"), IndexOf("lower shown"));
    EXPECT_EQ(joinedRuns, 1);

    // Covered and shown again: this time without it.
    popups->OpenView<PopupB>();
    auto shownOnceMore = Observe(lower->WaitForShowComplete());
    popups->CloseLast();
    // Ends inside CloseLast, with no frame run: the animation was dropped after its one use.
    EXPECT_TRUE(shownOnceMore->done);
    EXPECT_EQ(joinedRuns, 1);
}

TEST_F(ContextTest, AViewThatRefusesToCloseStaysOpen) {
    auto context = popups->OpenView<PopupA>();
    Scripts()["PopupA"].agreeToClose = false;
    auto* view = popups->TopView()->View();
    const auto from = Journal().size();

    view->Close();
    host.RunFrames(1);

    // The view is asked once and nothing follows: no hide step, no release.
    EXPECT_EQ(Since(from), std::vector<std::string>{"PopupA:OnCloseRequested"});
    EXPECT_EQ(popups->Top(), context);
}

TEST_F(ContextTest, AnUnboundViewIgnoresClose) {
    auto context = popups->OpenView<PopupA>();
    // Fetched while the popup is open, since closing takes it off the stack.
    auto* view = popups->TopView()->View();
    context->ExecuteClose().Forget();
    ASSERT_EQ(view->Context(), nullptr);
    const auto from = Journal().size();

    view->Close();
    host.RunFrames(1);

    // Without a context the view is not even asked whether it agrees to close.
    EXPECT_EQ(Since(from), std::vector<std::string>{});
}

TEST_F(ContextTest, DisposeCancelsPendingWaitsReleasesAndUnbindsTheView) {
    auto context = std::dynamic_pointer_cast<UIFlow::Context<>>(popups->OpenView<PopupA>());
    auto* view = context->View();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->Context(), context);
    auto hidden = Observe(context->WaitForHideComplete());

    context->Dispose();
    // The second call must change nothing; the release is counted once below.
    context->Dispose();

    EXPECT_TRUE(hidden->cancelled);
    EXPECT_EQ(CountOf("release PopupA"), 1);
    EXPECT_EQ(context->View(), nullptr);
    // A wait begun afterwards has nothing to wait for.
    auto late = Observe(context->WaitForOpenStart());
    // Cancelled at once, without a frame, so a late caller does not wait forever.
    EXPECT_TRUE(late->cancelled);
}

TEST_F(ContextTest, ToStringNamesTheViewClass) {
    auto context = std::dynamic_pointer_cast<UIFlow::Context<>>(popups->OpenView<PopupB>());
    // The bare class name, without its namespace.
    EXPECT_EQ(context->ToString(), "PopupB");
    EXPECT_EQ(context->ViewType(), std::type_index(typeid(PopupB)));
}

}  // namespace
}  // namespace UIFlowTests
