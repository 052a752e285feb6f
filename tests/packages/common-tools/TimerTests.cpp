/*
 * Checks the timer and the availability and expiration states built on durations by moving a
 * frozen clock by hand, so expiry is reached without waiting. The fixture sets one fixed UTC
 * instant before a test and unfreezes the clock afterwards, because the clock is static state that
 * outlives the test. A duration starts when its object is built, so a test has to create the
 * object before it advances the time.
 */
#include <gtest/gtest.h>

#include <memory>

#include "CommonTools/Availability/Available.h"
#include "CommonTools/Availability/Temporary.h"
#include "CommonTools/Availability/Unavailable.h"
#include "CommonTools/Availability/Undefined.h"
#include "CommonTools/Expiration/Expired.h"
#include "CommonTools/Expiration/Lifetime.h"
#include "CommonTools/Expiration/Never.h"
#include "CommonTools/Timer.h"
#include "Engine/Time/Clock.h"

using namespace Vantor::Common;
using Engine::Clock;
using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;

namespace {

class TimerTest : public ::testing::Test {
protected:
    TimerTest() { Clock::SetUtcNow(DateTime(2026, 3, 1, 8, 0, 0, 0, DateTimeKind::Utc)); }
    ~TimerTest() override { Clock::Unfreeze(); }
};

TEST_F(TimerTest, ZeroAndNegativeDurationsAreElapsedAtOnce) {
    for (auto span : {TimeSpan::Zero(), TimeSpan::FromSeconds(-3)}) {
        Timer timer(span);
        EXPECT_FALSE(timer.IsWorking());
        EXPECT_TRUE(timer.IsElapsed());
    }
}

TEST_F(TimerTest, ElapsedExactlyAtTheDeadline) {
    Timer timer(TimeSpan::FromSeconds(2));
    // One tick short of two seconds the timer still works. The single tick added next lands
    // exactly on the deadline, which already counts as elapsed.
    Clock::Advance(TimeSpan(TimeSpan::TicksPerSecond * 2 - 1));
    EXPECT_TRUE(timer.IsWorking());
    Clock::Advance(TimeSpan(1));
    EXPECT_FALSE(timer.IsWorking());
    EXPECT_TRUE(timer.IsElapsed());
}

TEST_F(TimerTest, ResetRunsTheFullDurationFromNow) {
    Timer timer(TimeSpan::FromSeconds(1));
    // Nine seconds beyond the deadline. If Reset counted on from the old deadline, the timer would
    // still be elapsed after the 999 ms step.
    Clock::Advance(TimeSpan::FromSeconds(10));
    ASSERT_TRUE(timer.IsElapsed());
    timer.Reset();
    Clock::Advance(TimeSpan::FromMilliseconds(999));
    EXPECT_TRUE(timer.IsWorking());
    Clock::Advance(TimeSpan::FromMilliseconds(1));
    EXPECT_TRUE(timer.IsElapsed());
}

TEST_F(TimerTest, DeviceClockChangesMoveTheDeadline) {
    Timer timer(TimeSpan::FromMinutes(5));
    // One hour forward passes the five minute deadline. Two hours back then puts the clock an hour
    // before the start, and the same timer works again without a Reset.
    Clock::SetUtcNow(Clock::UtcNow() + TimeSpan::FromHours(1));
    EXPECT_TRUE(timer.IsElapsed());
    Clock::SetUtcNow(Clock::UtcNow() - TimeSpan::FromHours(2));
    EXPECT_TRUE(timer.IsWorking());
}

TEST_F(TimerTest, SharedStates) {
    using namespace Vantor::Common::Availability;
    using namespace Vantor::Common::Expiration;
    EXPECT_EQ(Available::Instance().get(), Available::Instance().get());
    EXPECT_FALSE(Available::Instance()->IsUndefined());
    EXPECT_TRUE(Available::Instance()->IsAvailable());
    EXPECT_FALSE(Unavailable::Instance()->IsUndefined());
    EXPECT_FALSE(Unavailable::Instance()->IsAvailable());
    EXPECT_TRUE(Undefined::Instance()->IsUndefined());
    EXPECT_FALSE(Undefined::Instance()->IsAvailable());
    EXPECT_TRUE(Expired::Instance()->IsExpired());
    EXPECT_FALSE(Never::Instance()->IsExpired());
}

TEST_F(TimerTest, TemporaryTurnsUndefinedAndNeverBothFalse) {
    Availability::Temporary temporary(TimeSpan::FromSeconds(1));
    EXPECT_TRUE(temporary.IsAvailable());
    EXPECT_FALSE(temporary.IsUndefined());
    Clock::Advance(TimeSpan::FromMilliseconds(500));
    EXPECT_TRUE(temporary.IsAvailable());
    Clock::Advance(TimeSpan::FromMilliseconds(500));
    EXPECT_FALSE(temporary.IsAvailable());
    EXPECT_TRUE(temporary.IsUndefined());
    // Long after the end the state stays undefined and does not turn into a definite
    // "unavailable".
    Clock::Advance(TimeSpan::FromDays(1));
    EXPECT_TRUE(temporary.IsUndefined());
}

TEST_F(TimerTest, LifetimeExpiresOnceItsTimeHasRunOut) {
    Expiration::Lifetime lifetime(TimeSpan::FromSeconds(3));
    EXPECT_FALSE(lifetime.IsExpired());
    Clock::Advance(TimeSpan::FromSeconds(3));
    EXPECT_TRUE(lifetime.IsExpired());
}

}  // namespace
