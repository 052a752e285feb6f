/*
 * Checks Tasks::WaitUntil and Tasks::WaitWhile: when the predicate is called, how the wait ends,
 * and where a failure or a cancellation shows up. The tests count predicate calls against the
 * frames they run on the host. FirstCheck decides whether the first call happens inside WaitUntil
 * or WaitWhile itself or in the next frame's pass, and most expectations follow from that choice.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "Engine/Async/TaskScheduler.h"
#include "Engine/Async/Tasks.h"
#include "Engine/Testing/TestHost.h"

using namespace Engine;

namespace {

class ConditionWaitTest : public ::testing::Test {
protected:
    ConditionWaitTest() { host.BootEmpty(); }
    TestHost host;
};

// Lets one table of cases cover both forms: WaitWhile ends when the predicate gives false,
// WaitUntil when it gives true.
Task<void> Wait(bool useWhile, std::function<bool()> predicate, CancellationToken token, FirstCheck first) {
    return useWhile ? Tasks::WaitWhile(std::move(predicate), std::move(token), first)
                    : Tasks::WaitUntil(std::move(predicate), std::move(token), first);
}

// Result rethrows the exception of a failed task, so its text is read by catching it.
std::string Message(const Task<void>& task) {
    try {
        task.Result();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no failure";
}

TEST_F(ConditionWaitTest, ChecksOncePerFrameFromTheNextPassOrFromTheCall) {
    struct Case {
        const char* name;
        bool useWhile;
        FirstCheck first;
        int checksAtCall;
    };
    const Case cases[] = {
        {"until, next pass", false, FirstCheck::NextPass, 0},
        {"while, next pass", true, FirstCheck::NextPass, 0},
        {"until, now", false, FirstCheck::Now, 1},
        {"while, now", true, FirstCheck::Now, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int checks = 0;
        bool done = false;
        auto wait = Wait(
            c.useWhile,
            [&] {
                ++checks;
                // While done is false both forms go on waiting: WaitWhile sees true, WaitUntil
                // sees false.
                return c.useWhile ? !done : done;
            },
            {}, c.first);
        EXPECT_EQ(checks, c.checksAtCall);
        host.RunFrames(3);
        EXPECT_FALSE(wait.IsCompleted());
        // One check per frame on top of the one at the call: 0 + 3 = 3 or 1 + 3 = 4.
        EXPECT_EQ(checks, c.checksAtCall + 3);
        done = true;
        host.RunFrames(1);
        EXPECT_TRUE(wait.IsCompletedSuccessfully());
        host.RunFrames(1);
        // Two more frames but just one more check: a finished wait no longer calls its predicate.
        EXPECT_EQ(checks, c.checksAtCall + 4);
    }
}

TEST_F(ConditionWaitTest, AConditionThatHoldsAtTheCallEndsAtOnceOnlyWhenCheckedNow) {
    EXPECT_TRUE(Tasks::WaitUntil([] { return true; }, {}, FirstCheck::Now).IsCompletedSuccessfully());
    EXPECT_TRUE(Tasks::WaitWhile([] { return false; }, {}, FirstCheck::Now).IsCompletedSuccessfully());
    auto next = Tasks::WaitUntil([] { return true; });
    EXPECT_FALSE(next.IsCompleted());
    host.RunFrames(1);
    EXPECT_TRUE(next.IsCompletedSuccessfully());
}

TEST_F(ConditionWaitTest, APredicateThatThrowsFailsTheWaitInsteadOfTheCaller) {
    struct Case {
        const char* name;
        FirstCheck first;
        int framesUntilFailed;
    };
    const Case cases[] = {
        {"next pass", FirstCheck::NextPass, 1},
        {"now", FirstCheck::Now, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Task<void> wait;
        // With FirstCheck::Now the predicate throws during this call, so the exception has to be
        // caught there and stored in the task.
        EXPECT_NO_THROW(wait = Tasks::WaitUntil([]() -> bool { throw std::runtime_error("condition broke"); }, {},
                                                c.first));
        host.RunFrames(c.framesUntilFailed);
        ASSERT_TRUE(wait.IsFaulted());
        EXPECT_EQ(Message(wait), "condition broke");
    }
}

TEST_F(ConditionWaitTest, ATokenEndsAPendingWaitAtOnceButNotAConditionThatHoldsAtTheCall) {
    CancellationTokenSource cts;
    auto pending = Tasks::WaitUntil([] { return false; }, cts.Token(), FirstCheck::Now);
    host.RunFrames(1);
    cts.Cancel();
    // No frame runs after Cancel, so the wait has ended, and left the scheduler, inside that call.
    EXPECT_TRUE(pending.IsCanceled());
    EXPECT_EQ(host.Tasks().PendingCount(), 0u);

    int checks = 0;
    auto counted = [&] {
        ++checks;
        return false;
    };
    // The token is already cancelled, so a wait that would start with the next pass ends without
    // calling the predicate.
    EXPECT_TRUE(Tasks::WaitUntil(counted, cts.Token()).IsCanceled());
    EXPECT_EQ(checks, 0);
    // Here the predicate runs once before the token counts. That order lets the next wait succeed
    // despite the same cancelled token.
    EXPECT_TRUE(Tasks::WaitUntil(counted, cts.Token(), FirstCheck::Now).IsCanceled());
    EXPECT_EQ(checks, 1);
    EXPECT_TRUE(Tasks::WaitUntil([] { return true; }, cts.Token(), FirstCheck::Now).IsCompletedSuccessfully());
}

// A condition that holds at the call needs no host. One that does not has to be queued, which
// fails here: with FirstCheck::Now the error ends up in the task, with the default it is thrown to
// the caller.
TEST(ConditionWaitWithoutHost, AFirstCheckAtTheCallFailsTheTaskInsteadOfThrowing) {
    EXPECT_TRUE(Tasks::WaitUntil([] { return true; }, {}, FirstCheck::Now).IsCompletedSuccessfully());
    Task<void> pending;
    EXPECT_NO_THROW(pending = Tasks::WaitUntil([] { return false; }, {}, FirstCheck::Now));
    EXPECT_TRUE(pending.IsFaulted());
    EXPECT_THROW(Tasks::WaitUntil([] { return false; }), std::logic_error);
}

}  // namespace
