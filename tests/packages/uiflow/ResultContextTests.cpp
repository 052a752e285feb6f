/*
 * Checks when a window opened for a result gives its answer and who receives it. Small coroutines
 * await the result or the close and write to the same journal as the view, so the order of
 * reading, delivery and release can be compared. The answer is read from the view after its close
 * completes and before its release, and only if somebody waits for it.
 */
#include "UIFlowTestSupport.h"

namespace UIFlowTests {
namespace {

using Strings = std::vector<std::string>;

class ResultContextTest : public FlowTest {
protected:
    // Needs an open ResultPopup: the cached view is dereferenced without a check, so call this
    // only between the open and the release.
    ResultPopup& View() { return *dynamic_cast<ResultPopup*>(popups->CachedView(typeid(ResultPopup))); }

    // Records the result (or the failure) as it arrives.
    static Engine::Task<void> Record(Engine::Task<int> result, std::string name) {
        try {
            const int value = co_await result;
            Journal().push_back(name + " got " + std::to_string(value));
        } catch (const Engine::OperationCanceledException&) {
            Journal().push_back(name + " cancelled");
        }
    }
    // The parameters are taken by value so that the coroutine keeps them while it is suspended; a
    // reference to the caller's temporary name would dangle by then.
    static Engine::Task<void> RecordClose(Engine::Task<void> closed, std::string name) {
        co_await closed;
        Journal().push_back(name + " saw close complete");
    }
};

TEST_F(ResultContextTest, EveryWaiterGetsTheValueTheViewHeldWhenItClosedAfterCloseComplete) {
    auto context = popups->OpenViewWithResult<ResultPopup, int>();
    Record(context->WaitForResult(), "first").Forget();
    RecordClose(context->WaitForCloseComplete(), "first").Forget();
    Record(context->WaitForResult(), "second").Forget();
    // Two values are set to show that the answer is read at the close: both waiters must get 7,
    // never 3.
    View().answer = 3;
    View().answer = 7;
    const auto from = Journal().size();
    context->ExecuteClose().Forget();
    host.RunFrames(1);

    const Strings tail = Since(from);
    // A missing entry gives tail.size(), so it fails any comparison in which it should come first.
    const auto at = [&](const std::string& entry) {
        return std::find(tail.begin(), tail.end(), entry) - tail.begin();
    };
    EXPECT_LT(at("ResultPopup:OnCloseComplete"), at("first saw close complete"));
    EXPECT_LT(at("first saw close complete"), at("ResultPopup:Result"));
    EXPECT_LT(at("ResultPopup:Result"), at("first got 7"));
    EXPECT_LT(at("first got 7"), at("second got 7"));
    EXPECT_LT(at("second got 7"), at("release ResultPopup"));
    EXPECT_EQ(CountOf("ResultPopup:Result"), 1);
}

TEST_F(ResultContextTest, NobodyWaitingMeansTheResultIsNeverRead) {
    auto context = popups->OpenViewWithResult<ResultPopup, int>();
    // With no waiter the close runs to its release without calling Result() at all.
    context->ExecuteClose().Forget();
    host.RunFrames(1);

    EXPECT_EQ(CountOf("release ResultPopup"), 1);
    EXPECT_EQ(CountOf("ResultPopup:Result"), 0);
}

TEST_F(ResultContextTest, ACoveredWindowAnswersOnlyAtItsFinalClose) {
    auto context = popups->OpenViewWithResult<ResultPopup, int>();
    Record(context->WaitForResult(), "opener").Forget();
    // Being covered hides the window and uncovering shows it again, but neither is a close, so the
    // waiter stays pending and Result() is not called.
    auto cover = popups->OpenView<PopupA>();
    cover->ExecuteClose().Forget();
    host.RunFrames(1);
    EXPECT_EQ(CountOf("ResultPopup:Result"), 0);

    View().answer = 2;
    context->ExecuteClose().Forget();
    host.RunFrames(1);
    EXPECT_EQ(CountOf("opener got 2"), 1);
}

TEST_F(ResultContextTest, AFailingCloseDeliversNoResult) {
    auto context = popups->OpenViewWithResult<ResultPopup, int>();
    Record(context->WaitForResult(), "opener").Forget();
    // The result is read after OnCloseComplete, so a throw in that hook ends the close before the
    // view is asked.
    Scripts()["ResultPopup"].throwIn = "OnCloseComplete";
    context->ExecuteClose().Forget();
    host.RunFrames(1);

    EXPECT_EQ(CountOf("ResultPopup:Result"), 0);
    EXPECT_EQ(IndexOf("opener got 0"), -1);
}

// A data context with a result hands the data over on prepare and answers on close.
class DataResultPopup final : public LoggingView<UIFlow::BasePopup>,
                              public UIFlow::IDataReceiver<int>,
                              public UIFlow::IDataSender<bool> {
    ENGINE_COMPONENT(DataResultPopup)

public:
    void SetData(int data) override { _data = data; }
    // The default 0 answers false and the 5 passed by the test answers true, so a true result
    // proves that the data arrived.
    bool Result() const override { return _data > 1; }

private:
    int _data = 0;
};

TEST_F(ResultContextTest, TheDataFormHandsItsDataToTheViewAndReadsTheAnswer) {
    // A static local is initialized once per process, so repeating the test does not register the
    // class or write the window again.
    static const bool registered = [] {
        UIFLOW_REGISTER_VIEW(UIFlowTests::DataResultPopup);
        WriteWindow(Content(), "DataResultPopup", "DataResultPopup");
        return true;
    }();
    (void)registered;
    popups->Register(WindowOf("DataResultPopup"));
    auto context = popups->OpenViewWithResult<DataResultPopup, int, bool>(5);
    auto result = context->WaitForResult();
    context->ExecuteClose().Forget();
    host.RunFrames(1);

    // Asserted first so that Result() is read only from a task that has finished.
    ASSERT_TRUE(result.IsCompletedSuccessfully());
    EXPECT_TRUE(result.Result());
}

}  // namespace
}  // namespace UIFlowTests
