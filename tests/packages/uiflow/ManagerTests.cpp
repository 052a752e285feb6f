/*
 * Opens, closes, clears and breaks windows through a manager, then checks the outcome against a
 * journal in which views, lock and layer leave entries in the order things happened. A test first
 * scripts a hook through Scripts(), by frames taken, a throw or a close request, then makes the
 * call and steps host frames until the work is through. Order is checked by comparing journal
 * positions, state by Top() and the size of the stack. Transitions run one at a time behind a
 * lock, so a request made during another one returns at once and has its turn later.
 */
#include "UIFlowTestSupport.h"

namespace UIFlowTests {
namespace {

using Strings = std::vector<std::string>;

class ManagerTest : public FlowTest {};

TEST_F(ManagerTest, AnOpenWithNothingToWaitForRunsWholeInsideTheCall) {
    // Without a touch held down the journal would have no "touch cancelled" entry at its end.
    TouchDown();
    auto context = popups->OpenView<PopupA>();

    ASSERT_NE(context, nullptr);
    EXPECT_EQ(Journal(), (Strings{"lock init", "lock start", "create PopupA", "PopupA:OnCreate", "PopupA:OnPrepare",
                                  "PopupA:Preload", "activate", "PopupA:OnOpenStart", "show PopupA",
                                  "PopupA:OnShowStart", "PopupA:PlayOpenAnimation", "PopupA:OnShowComplete",
                                  "lock release", "touch cancelled"}));
    EXPECT_EQ(popups->Top(), context);
    EXPECT_TRUE(popups->IsTop<PopupA>());

    // Those milestones are gone: a wait begun now is for the next time.
    auto showComplete = Observe(context->WaitForShowComplete());
    // Three frames give a completion left over from the finished open the chance to reach the new
    // waiter, which must not happen.
    host.RunFrames(3);
    EXPECT_FALSE(showComplete->done);
}

TEST_F(ManagerTest, TwoOpensInOneFrameReturnAtOnceAndRunOneAfterTheOther) {
    // Three frames of animation keep the first open unfinished when the second is asked for. With
    // no delay it would complete inside its own call and nothing would queue.
    Scripts()["PopupA"].frames["PlayOpenAnimation"] = 3;

    auto first = popups->OpenView<PopupA>();
    auto second = popups->OpenView<PopupB>();

    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // IndexOf gives -1 for an entry that is not in the journal, so these two lines say that
    // neither step has happened yet.
    EXPECT_EQ(IndexOf("PopupA:OnShowComplete"), -1);
    EXPECT_EQ(IndexOf("create PopupB"), -1);
    // Both asked for the lock at once; only the first holds it.
    EXPECT_EQ(CountOf("lock init"), 2);
    EXPECT_EQ(CountOf("lock start"), 1);

    // This wait begins while the second window is still queued, so it catches the milestone of
    // that very open.
    auto secondShown = Observe(second->WaitForShowComplete());
    ASSERT_TRUE(host.RunUntil([&] { return secondShown->done; }, 20));
    EXPECT_FALSE(secondShown->cancelled);

    EXPECT_LT(IndexOf("PopupA:OnShowComplete"), IndexOf("lock release"));
    EXPECT_LT(IndexOf("lock release"), IndexOf("create PopupB"));
    EXPECT_LT(IndexOf("create PopupB"), IndexOf("PopupB:OnPrepare"));
    // The blocker hooks: off between the two transitions, on again for the second.
    const auto firstRelease = static_cast<std::size_t>(IndexOf("lock release"));
    // The search starts at the first release. Searching from the beginning would find the "lock
    // start" of the first open instead.
    EXPECT_LT(firstRelease, static_cast<std::size_t>(IndexOf("lock start", firstRelease)));
    EXPECT_EQ(popups->Top(), second);
}

TEST_F(ManagerTest, TopStillNamesThePreviousWindowWhileTheNewOneLoads) {
    auto first = popups->OpenView<PopupA>();
    // The new window joins the stack only after its loading, so two frames of Preload leave a gap
    // in which the old top can be seen.
    Scripts()["PopupB"].frames["Preload"] = 2;

    auto second = popups->OpenView<PopupB>();

    EXPECT_EQ(popups->Top(), first);
    EXPECT_TRUE(popups->IsTop<PopupA>());
    host.RunFrames(4);
    EXPECT_EQ(popups->Top(), second);
}

TEST_F(ManagerTest, IsTopIsFalseWithNothingOpen) {
    EXPECT_FALSE(popups->IsTop<PopupA>());
    EXPECT_EQ(popups->Top(), nullptr);
    EXPECT_EQ(popups->CloseLast(), nullptr);
    // A frame is run so that late work would show as well. The empty journal means that CloseLast
    // on an empty stack does not even ask for the lock.
    host.RunFrames(1);
    EXPECT_TRUE(Journal().empty());
}

// One way to make an open fail. OpenFailing looks at unlisted first, then at an empty throwIn, and
// scripts PopupB only when neither applies.
struct FailedOpenCase {
    const char* name;
    std::string throwIn;  // empty: the window cannot be loaded
    // Read only together with a non-empty throwIn; the first two cases return before it is used.
    bool throwLate;
    bool unlisted;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const FailedOpenCase& c, std::ostream* os) { *os << c.name; }


// ManagerTest already brings in the test base class, so the parameter comes from
// WithParamInterface; TestWithParam would add a second one.
class FailedOpenTest : public ManagerTest, public ::testing::WithParamInterface<FailedOpenCase> {
protected:
    std::shared_ptr<UIFlow::IContext> OpenFailing() {
        const auto& c = GetParam();
        if (c.unlisted) return popups->OpenView<UnlistedPopup>();
        if (c.throwIn.empty()) return popups->OpenView<MissingPopup>();
        Scripts()["PopupB"].throwIn = c.throwIn;
        Scripts()["PopupB"].throwLate = c.throwLate;
        return popups->OpenView<PopupB>();
    }
};

// The same expectations hold wherever the open breaks. A throw in OnCreate comes before the layer
// is activated and one in OnShowStart after it, so activate and deactivate are compared with each
// other and not with a fixed count.
TEST_P(FailedOpenTest, CancelsTheWaitersLogsTheFailureAndFreesTheLock) {
    TouchDown();
    auto context = OpenFailing();
    // The waits start after OpenView has returned, so a failing open must still hand back a usable
    // context whose waiters end as cancelled rather than hang.
    auto shown = Observe(context->WaitForShowComplete());
    auto closed = Observe(context->WaitForCloseComplete());
    host.RunFrames(3);

    EXPECT_TRUE(shown->done);
    EXPECT_TRUE(shown->cancelled);
    EXPECT_TRUE(closed->cancelled);
    EXPECT_EQ(host.LogOfType(Engine::LogType::Exception).size(), 1u);
    EXPECT_EQ(popups->Top(), nullptr);
    // The layer went back to how it was; the touch is not cancelled for a failed open.
    EXPECT_EQ(CountOf("activate"), CountOf("deactivate"));
    EXPECT_EQ(CountOf("touch cancelled"), 0);
    EXPECT_EQ(CountOf("lock release"), 1);

    // No frames are run before Top() is checked, so this open has to get the lock at once. The
    // touch from the start is still down, which is why the count now goes from 0 to 1.
    auto next = popups->OpenView<PopupA>();
    EXPECT_EQ(popups->Top(), next);
    EXPECT_GE(IndexOf("PopupA:OnShowComplete"), 0);
    EXPECT_EQ(CountOf("touch cancelled"), 1);
}

// The names become part of the test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Failures, FailedOpenTest,
    ::testing::Values(FailedOpenCase{"MissingTemplate", "", false, false},
                      FailedOpenCase{"NoWindowForTheClass", "", false, true},
                      FailedOpenCase{"CreateThrows", "OnCreate", false, false},
                      FailedOpenCase{"OpenStartThrowsLater", "OnOpenStart", true, false},
                      FailedOpenCase{"ShowStartThrows", "OnShowStart", false, false},
                      FailedOpenCase{"ShowCompleteThrowsLater", "OnShowComplete", true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ManagerTest, AFailedOpenOverAnotherWindowLeavesThatOneStacked) {
    auto first = popups->OpenView<PopupA>();
    Scripts()["PopupB"].throwIn = "OnShowStart";
    auto second = popups->OpenView<PopupB>();
    host.RunFrames(1);

    EXPECT_EQ(popups->Top(), first);
    EXPECT_EQ(popups->Strategy().Stack().size(), 1u);
    // The layer was already active for PopupA, so undoing the failed open must not switch it off.
    EXPECT_EQ(CountOf("deactivate"), 0);
    EXPECT_EQ(CountOf("release PopupB"), 1);
    EXPECT_TRUE(host.HasLog(Engine::LogType::Exception, "PopupB OnShowStart failed"));
}

// A covered window stays hidden only while the window over it is up.
TEST_F(ManagerTest, AFailedOpenThatHadCoveredTheWindowBelowShowsItAgain) {
    auto first = popups->OpenView<PopupA>();
    Scripts()["PopupB"].throwIn = "OnShowStart";
    Scripts()["PopupB"].throwLate = true;
    popups->OpenView<PopupB>();
    // PopupA has "show" and OnShowComplete entries from its own open. Searching from the point
    // where it was hidden finds the second set.
    const auto hidden = static_cast<std::size_t>(IndexOf("hide PopupA"));
    host.RunFrames(2);

    EXPECT_GT(IndexOf("show PopupA", hidden), IndexOf("PopupB:OnShowStart"));
    EXPECT_GT(IndexOf("PopupA:OnShowComplete", hidden), IndexOf("show PopupA", hidden));
    // The window below is fully back before the failed one is released.
    EXPECT_LT(IndexOf("PopupA:OnShowComplete", hidden), IndexOf("release PopupB"));
    EXPECT_EQ(popups->Top(), first);
}

TEST_F(ManagerTest, AFailedOpenThatNeverCoveredTheWindowBelowLeavesItAsItWas) {
    popups->OpenView<PopupA>();
    // OnCreate runs before the lower window is hidden, so there is nothing to undo and PopupA must
    // get neither a hide nor a second show.
    Scripts()["PopupB"].throwIn = "OnCreate";
    const auto from = Journal().size();
    popups->OpenView<PopupB>();
    host.RunFrames(1);

    EXPECT_EQ(IndexOf("hide PopupA", from), -1);
    EXPECT_EQ(IndexOf("show PopupA", from), -1);
}

// The parameter is the name of a hook that runs before the window is visible. A throw there is
// logged and the open goes on, unlike a throw in OnCreate, which ends it.
class UnseenFailureTest : public ManagerTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(UnseenFailureTest, TheWindowOpensAnywayAndTheFailureGoesToTheLogOnce) {
    Scripts()["PopupA"].throwIn = GetParam();
    auto context = popups->OpenView<PopupA>();

    EXPECT_EQ(popups->Top(), context);
    EXPECT_GE(IndexOf("PopupA:OnShowComplete"), 0);
    EXPECT_EQ(host.LogOfType(Engine::LogType::Exception).size(), 1u);
    EXPECT_TRUE(host.HasLog(Engine::LogType::Exception, std::string("PopupA ") + GetParam() + " failed"));
}

INSTANTIATE_TEST_SUITE_P(Hooks, UnseenFailureTest, ::testing::Values("Preload", "OnPrepare"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(ManagerTest, ACloseAskedBeforeTheWindowOpenedRunsAfterItsOpen) {
    popups->OpenView<PopupA>();
    Scripts()["PopupB"].frames["PlayOpenAnimation"] = 2;
    auto busy = popups->OpenView<PopupB>();
    auto waiting = popups->OpenView<PopupC>();

    // PopupC is still queued behind PopupB and has not been created. Its close must neither fail
    // nor overtake the open, so the window is shown in full and then closed.
    auto closed = Observe(waiting->ExecuteClose());
    ASSERT_TRUE(host.RunUntil([&] { return closed->done; }, 20));

    EXPECT_TRUE(closed->error.empty()) << closed->error;
    EXPECT_LT(IndexOf("PopupC:OnShowComplete"), IndexOf("PopupC:OnHideStart"));
    EXPECT_EQ(CountOf("release PopupC"), 1);
    EXPECT_EQ(popups->Top(), busy);
}

TEST_F(ManagerTest, CloseLastDuringAnOpenClosesThePreviousTopAfterIt) {
    auto first = popups->OpenView<PopupA>();
    Scripts()["PopupB"].frames["Preload"] = 2;
    auto second = popups->OpenView<PopupB>();

    // The window to close is chosen when CloseLast is called, not when the close gets its turn.
    // PopupB is still loading, so the choice is PopupA, although PopupB is on top by the time the
    // close runs.
    auto closing = popups->CloseLast();
    EXPECT_EQ(closing, first);
    EXPECT_EQ(CountOf("PopupA:OnHideStart"), 0);

    auto closed = Observe(first->WaitForCloseComplete());
    ASSERT_TRUE(host.RunUntil([&] { return closed->done; }, 20));
    EXPECT_FALSE(closed->cancelled);
    EXPECT_LT(IndexOf("PopupB:OnShowComplete"), IndexOf("PopupA:OnCloseComplete"));
    EXPECT_EQ(popups->Top(), second);
    EXPECT_EQ(popups->Strategy().Stack().size(), 1u);
}

TEST_F(ManagerTest, AWindowAskingToCloseDuringItsOwnOpenClosesRightAfterIt) {
    // The request comes from inside a hook of the running open, which still holds the lock, so the
    // close can begin only after OnShowComplete.
    Scripts()["PopupA"].closeIn = "OnShowStart";
    auto context = popups->OpenView<PopupA>();
    host.RunFrames(2);

    EXPECT_LT(IndexOf("PopupA:OnShowComplete"), IndexOf("PopupA:OnHideStart"));
    EXPECT_EQ(CountOf("release PopupA"), 1);
    EXPECT_EQ(popups->Top(), nullptr);
}

TEST_F(ManagerTest, OpensAndClosesCancelTheTouchButCloseAllDoesNot) {
    TouchDown();
    popups->OpenView<PopupA>();
    ASSERT_EQ(CountOf("touch cancelled"), 1);

    TouchDown();
    popups->Close(popups->TopView()).Forget();
    EXPECT_EQ(CountOf("touch cancelled"), 2);

    // No touch is down for this open, so it adds no entry. The next touch is held through
    // CloseAll, and the count stays at 2.
    popups->OpenView<PopupB>();
    TouchDown();
    popups->CloseAll().Forget();
    EXPECT_EQ(CountOf("touch cancelled"), 2);
    EXPECT_EQ(popups->Top(), nullptr);
}

TEST_F(ManagerTest, ClearClosesThroughTheStrategyAndLeavesNothing) {
    messages->OpenView<MessageA>();
    messages->OpenView<MessageB>();
    const auto from = Journal().size();

    auto cleared = Observe(messages->Clear());
    host.RunFrames(1);

    EXPECT_TRUE(cleared->done);
    EXPECT_TRUE(cleared->error.empty()) << cleared->error;
    // CloseAll on this manager leaves its contexts stacked, so an empty Top() shows that Clear
    // goes further.
    EXPECT_EQ(messages->Top(), nullptr);
    const auto after = Since(from);
    EXPECT_EQ(std::count(after.begin(), after.end(), "release MessageA"), 1);
    EXPECT_EQ(std::count(after.begin(), after.end(), "release MessageB"), 1);
    EXPECT_EQ(messages->CachedView(typeid(MessageA)), nullptr);
}

TEST_F(ManagerTest, ReleaseViewsSkipsTheExcludedClassesAndKeepsTheStack) {
    popups->OpenView<PopupA>();
    popups->OpenView<PopupB>();

    // Releasing frees the views but not their contexts: PopupB is gone while the stack still
    // counts 2.
    popups->ReleaseViews({typeid(PopupA)});

    EXPECT_EQ(CountOf("release PopupB"), 1);
    EXPECT_EQ(CountOf("release PopupA"), 0);
    EXPECT_EQ(popups->Strategy().Stack().size(), 2u);
}

TEST_F(ManagerTest, RemoveViewUnstacksWithoutClosing) {
    popups->OpenView<PopupA>();
    popups->OpenView<PopupB>();
    const auto from = Journal().size();

    EXPECT_TRUE(popups->RemoveView<PopupA>());
    EXPECT_FALSE(popups->RemoveView<PopupC>());

    // An empty journal means that taking out the covered window ran no hook, hid nothing and
    // released nothing.
    EXPECT_EQ(Since(from), Strings{});
    EXPECT_TRUE(popups->IsTop<PopupB>());
    EXPECT_EQ(popups->Strategy().Stack().size(), 1u);
}

TEST_F(ManagerTest, DataIsHandedToTheViewBeforeItsPrepareOnEveryPrepare) {
    auto context = popups->OpenView<DataPopup, std::string>("gold");
    // Adding 1 demands that the data arrives directly before OnPrepare, with no entry in between.
    EXPECT_EQ(IndexOf("DataPopup:SetData gold") + 1, IndexOf("DataPopup:OnPrepare"));

    // Covering and uncovering DataPopup makes it prepare a second time, which is why the data is
    // handed over twice.
    popups->OpenView<PopupA>();
    popups->CloseLast();
    EXPECT_EQ(CountOf("DataPopup:SetData gold"), 2);
    EXPECT_TRUE(popups->IsTop<DataPopup>());

    // A view that takes no data opens as usual.
    popups->OpenView<PopupB, std::string>("ignored");
    EXPECT_TRUE(popups->IsTop<PopupB>());
}

}  // namespace
}  // namespace UIFlowTests
