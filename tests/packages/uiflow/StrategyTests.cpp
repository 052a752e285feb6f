/*
 * Pins down the exact order of hooks, layer switches and releases for three stacking behaviours,
 * reached through the popups, messages and mixed managers. Popups hide the window they cover and
 * bring it back later, messages lie over each other untouched, and mixed replaces its top window.
 * Tests that compare a whole sequence note the journal size first and look only at what was added
 * after it. Where no hook is given extra frames, a transition ends inside the call, so those tests
 * need not step the host.
 */
#include "UIFlowTestSupport.h"

namespace UIFlowTests {
namespace {

using Strings = std::vector<std::string>;

class StrategyTest : public FlowTest {};

TEST_F(StrategyTest, TheFirstWindowActivatesTheLayerAfterItsPrepareAndBeforeItsOpen) {
    popups->OpenView<PopupA>();
    EXPECT_LT(IndexOf("PopupA:Preload"), IndexOf("activate"));
    EXPECT_LT(IndexOf("activate"), IndexOf("PopupA:OnOpenStart"));
}

TEST_F(StrategyTest, OpeningASecondWindowHidesTheFirstToTheEndBeforeShowingTheSecond) {
    popups->OpenView<PopupA>();
    // Two frames of closing animation show that the second window really waits for the first to be
    // hidden. PopupA gets no OnCloseComplete and no release, because it is covered and not closed,
    // and so the stack holds 2.
    Scripts()["PopupA"].frames["PlayCloseAnimation"] = 2;
    const auto from = Journal().size();
    TouchDown();
    popups->OpenView<PopupB>();
    host.RunFrames(3);

    EXPECT_EQ(Since(from),
              (Strings{"lock init", "lock start", "create PopupB", "PopupB:OnCreate", "PopupB:OnPrepare",
                       "PopupB:Preload", "PopupA:OnHideStart", "PopupA:PlayCloseAnimation", "PopupA:OnHideComplete",
                       "hide PopupA", "PopupB:OnOpenStart", "show PopupB", "PopupB:OnShowStart",
                       "PopupB:PlayOpenAnimation", "PopupB:OnShowComplete", "lock release", "touch cancelled"}));
    EXPECT_EQ(popups->Strategy().Stack().size(), 2u);
}

TEST_F(StrategyTest, ClosingTheTopOfTwoPopupsPreparesTheLowerOneFirstThenShowsItAfterTheDispose) {
    popups->OpenView<PopupA>();
    popups->OpenView<PopupB>();
    const auto from = Journal().size();
    TouchDown();

    // PopupA is prepared again but neither created nor sent OnOpenStart, since its view was kept
    // while covered. Preparing it before PopupB starts to hide means it is ready to show as soon
    // as PopupB is released.
    popups->CloseLast();

    EXPECT_EQ(Since(from),
              (Strings{"lock init", "lock start", "PopupA:OnPrepare", "PopupA:Preload", "PopupB:OnHideStart",
                       "PopupB:PlayCloseAnimation", "PopupB:OnHideComplete", "hide PopupB", "PopupB:OnCloseComplete",
                       "release PopupB", "show PopupA", "PopupA:OnShowStart", "PopupA:PlayOpenAnimation",
                       "PopupA:OnShowComplete", "lock release", "touch cancelled"}));
    EXPECT_TRUE(popups->IsTop<PopupA>());
}

TEST_F(StrategyTest, ClosingTheOnlyWindowDeactivatesBeforeItsHideAnimation) {
    auto context = popups->OpenView<PopupA>();
    context->ExecuteClose().Forget();
    // With nothing left below, the layer is switched off first and the window then plays its
    // closing animation on an inactive layer.
    EXPECT_LT(IndexOf("deactivate"), IndexOf("PopupA:OnHideStart"));
    EXPECT_EQ(popups->Top(), nullptr);
}

TEST_F(StrategyTest, AClosedContextClosedAgainLogsAndDoesNothingElse) {
    Scripts()["PopupB"].frames["PlayCloseAnimation"] = 2;
    popups->OpenView<PopupA>();
    popups->OpenView<PopupB>();
    auto* view = popups->TopView()->View();

    view->Close();
    // The first close is still in its two-frame animation. The second request reaches
    // OnCloseRequested too, but ends in an error log instead of a second hide or release.
    view->Close();
    host.RunFrames(5);

    EXPECT_EQ(CountOf("PopupB:OnCloseRequested"), 2);
    EXPECT_EQ(CountOf("PopupB:OnHideStart"), 1);
    EXPECT_EQ(CountOf("release PopupB"), 1);
    EXPECT_EQ(host.CountLog("Close process view PopupB out of context"), 1);
    EXPECT_TRUE(host.HasLog(Engine::LogType::Error, "Close process view PopupB out of context"));
    EXPECT_TRUE(popups->IsTop<PopupA>());
    // One completion comes from PopupA's own open, the other from being shown again after PopupB
    // closed.
    EXPECT_EQ(CountOf("PopupA:OnShowComplete"), 2);
}

TEST_F(StrategyTest, ClosingACoveredContextHidesItAgainAndShowsTheTopOnceMore) {
    auto lower = popups->OpenView<PopupA>();
    auto upper = popups->OpenView<PopupB>();
    const auto from = Journal().size();
    TouchDown();

    // PopupA is already hidden, yet it goes through the whole hide sequence again. PopupB is
    // prepared and shown once more without having been hidden, so its show hooks must cope with a
    // window that is already visible.
    lower->ExecuteClose().Forget();

    EXPECT_EQ(Since(from),
              (Strings{"PopupA:OnCloseRequested", "lock init", "lock start", "PopupB:OnPrepare", "PopupB:Preload",
                       "PopupA:OnHideStart", "PopupA:PlayCloseAnimation", "PopupA:OnHideComplete", "hide PopupA",
                       "PopupA:OnCloseComplete", "release PopupA", "show PopupB", "PopupB:OnShowStart",
                       "PopupB:PlayOpenAnimation", "PopupB:OnShowComplete", "lock release", "touch cancelled"}));
    EXPECT_EQ(popups->Top(), upper);
}

TEST_F(StrategyTest, CloseAllOfThreeStackedClosesTheCoveredOnesFirstThenTheTop) {
    popups->OpenView<PopupA>();
    popups->OpenView<PopupB>();
    popups->OpenView<PopupC>();
    const auto from = Journal().size();

    // The covered windows are already hidden, so they get only OnCloseComplete and their release,
    // from the upper one down: PopupB, then PopupA. PopupC is the visible one and alone plays a
    // closing animation.
    popups->CloseAll().Forget();

    EXPECT_EQ(Since(from), (Strings{"lock init", "lock start", "deactivate", "PopupB:OnCloseComplete", "release PopupB",
                                    "PopupA:OnCloseComplete", "release PopupA", "PopupC:OnHideStart",
                                    "PopupC:PlayCloseAnimation", "PopupC:OnHideComplete", "hide PopupC",
                                    "PopupC:OnCloseComplete", "release PopupC", "lock release"}));
    EXPECT_TRUE(popups->Strategy().Stack().empty());
}

TEST_F(StrategyTest, RemoveViewByClassTakesTheUpperOfTwo) {
    auto lowerA = popups->OpenView<PopupA>();
    popups->OpenView<PopupB>();
    auto upperA = popups->OpenView<PopupA>();

    // The stack is A, B, A from the bottom up. Removing by class takes the last A and leaves A, B,
    // so the class still counts as stacked.
    EXPECT_TRUE(Single().RemoveView<PopupA>());

    ASSERT_EQ(popups->Strategy().Stack().size(), 2u);
    EXPECT_EQ(popups->Strategy().Stack().front(), lowerA);
    EXPECT_TRUE(Single().IsInStack<PopupA>());
    EXPECT_FALSE(Single().IsInStack<PopupC>());
}

TEST_F(StrategyTest, SingleStrategyTellsWhereEachProcessGoes) {
    std::vector<std::pair<std::shared_ptr<UIFlow::IContext>, std::shared_ptr<UIFlow::IContext>>> processes;
    // The handler captures processes by reference. That list is declared before the subscription
    // and so is destroyed after it.
    auto subscription = Single().ProcessInitiated.Subscribe(
        [&](std::shared_ptr<UIFlow::IContext> from, std::shared_ptr<UIFlow::IContext> to) {
            processes.emplace_back(from, to);
        });

    auto a = popups->OpenView<PopupA>();
    auto b = popups->OpenView<PopupB>();
    popups->CloseLast();
    popups->CloseAll().Forget();

    // A null side means no window there: the first open comes from nothing and CloseAll leads to
    // nothing. CloseLast reports b to a, the reverse of the open before it.
    ASSERT_EQ(processes.size(), 4u);
    EXPECT_EQ(processes[0].first, nullptr);
    EXPECT_EQ(processes[0].second, a);
    EXPECT_EQ(processes[1], std::make_pair(a, b));
    EXPECT_EQ(processes[2], std::make_pair(b, a));
    EXPECT_EQ(processes[3].first, a);
    EXPECT_EQ(processes[3].second, nullptr);
}

TEST_F(StrategyTest, OverlayOpensOverTheLowerWindowAndClosesWithoutTouchingIt) {
    messages->OpenView<MessageA>();
    const auto from = Journal().size();
    auto upper = messages->OpenView<MessageB>();
    upper->ExecuteClose().Forget();

    const auto entries = Since(from);
    // Hook entries begin with the view name, as in "MessageA:OnHideStart", and the others end with
    // it, as in "hide MessageA". Both forms are counted, so zero means the lower window was left
    // alone.
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                            [](const std::string& e) { return e.rfind("MessageA", 0) == 0 || e.ends_with(" MessageA"); }),
              0);
    // The lower window keeps the layer in use, so it is switched neither on nor off.
    EXPECT_EQ(std::count(entries.begin(), entries.end(), "activate"), 0);
    EXPECT_EQ(std::count(entries.begin(), entries.end(), "deactivate"), 0);
    EXPECT_TRUE(messages->IsTop<MessageA>());
}

TEST_F(StrategyTest, OverlayCloseAllClosesEveryWindowAtOnceAndKeepsThemStacked) {
    Scripts()["MessageA"].frames["PlayCloseAnimation"] = 2;
    Scripts()["MessageB"].frames["PlayCloseAnimation"] = 2;
    messages->OpenView<MessageA>();
    messages->OpenView<MessageB>();

    auto closed = Observe(messages->CloseAll());
    // Both started hiding before either finished.
    EXPECT_GE(IndexOf("MessageA:PlayCloseAnimation"), 0);
    EXPECT_GE(IndexOf("MessageB:PlayCloseAnimation"), 0);
    // Both closes start inside the call, with the upper window first.
    EXPECT_LT(IndexOf("MessageB:OnHideStart"), IndexOf("MessageA:OnHideStart"));
    EXPECT_FALSE(closed->done);
    host.RunFrames(3);

    EXPECT_TRUE(closed->done);
    EXPECT_EQ(CountOf("release MessageA"), 1);
    EXPECT_EQ(CountOf("release MessageB"), 1);
    // The views are released but their contexts stay on the stack, unlike after CloseAll on
    // popups, so the stack size does not tell how many windows are visible here.
    EXPECT_EQ(messages->Strategy().Stack().size(), 2u);
}

TEST_F(StrategyTest, MixedSequentialOpenClosesTheOldTopBeforeTheNewOneIsPrepared) {
    auto first = mixed->OpenView<PopupA>();
    const auto from = Journal().size();
    TouchDown();
    // With no open type given, the old window is closed and released before the new one is even
    // created. The layer is therefore switched off and on again in between, and the stack never
    // grows beyond one.
    auto second = mixed->OpenView<PopupB>();

    EXPECT_EQ(Since(from),
              (Strings{"lock init", "lock start", "deactivate", "PopupA:OnHideStart", "PopupA:PlayCloseAnimation",
                       "PopupA:OnHideComplete", "hide PopupA", "PopupA:OnCloseComplete", "release PopupA",
                       "create PopupB", "PopupB:OnCreate", "PopupB:OnPrepare", "PopupB:Preload", "activate",
                       "PopupB:OnOpenStart", "show PopupB", "PopupB:OnShowStart", "PopupB:PlayOpenAnimation",
                       "PopupB:OnShowComplete", "lock release", "touch cancelled"}));
    ASSERT_EQ(mixed->Strategy().Stack().size(), 1u);
    EXPECT_EQ(mixed->Top(), second);
}

TEST_F(StrategyTest, MixedParallelOpenHidesAndShowsTogether) {
    Scripts()["PopupA"].frames["PlayCloseAnimation"] = 2;
    Scripts()["PopupB"].frames["PlayOpenAnimation"] = 2;
    mixed->OpenView<PopupA>();
    // In parallel mode both animations have begun by the time the call returns. PopupA is released
    // only when its two frames are over, so for a while both windows exist.
    auto second = mixed->OpenView<PopupB>(true, UIFlow::OpenType::Parallel);

    EXPECT_GE(IndexOf("PopupA:PlayCloseAnimation"), 0);
    EXPECT_GE(IndexOf("PopupB:PlayOpenAnimation"), 0);
    EXPECT_EQ(IndexOf("release PopupA"), -1);
    host.RunFrames(3);
    EXPECT_GE(IndexOf("release PopupA"), 0);
    EXPECT_EQ(mixed->Top(), second);
    EXPECT_EQ(mixed->Strategy().Stack().size(), 1u);
}

TEST_F(StrategyTest, MixedOpenWithAnUnknownOpenTypeFailsBeforeHidingAnything) {
    auto first = mixed->OpenView<PopupA>();
    const auto from = Journal().size();

    // The open type is rejected after the lock is taken but before PopupB is created. The journal
    // holds just the three lock entries, and PopupA stays on top.
    mixed->OpenView<PopupB>(true, static_cast<UIFlow::OpenType>(7));

    EXPECT_TRUE(host.HasLog(Engine::LogType::Exception, "open type 7"));
    EXPECT_EQ(Since(from), (Strings{"lock init", "lock start", "lock release"}));
    EXPECT_EQ(mixed->Top(), first);
}

}  // namespace
}  // namespace UIFlowTests
