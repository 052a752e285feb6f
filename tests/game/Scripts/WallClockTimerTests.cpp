/*
 * Drives the countdown timer with a wall clock that the test controls and compares the journal of
 * its events, in order, with the expected one. The timer moves on in two ways: by a tick each
 * second, run as a routine of the main thread helper, and by changes of application focus, which
 * measure the time left against the clock anew. Tests that jump the clock therefore see nothing
 * until a focus change or the next tick.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Core/Application.h"
#include "Engine/Testing/TestHost.h"
#include "Engine/Time/Clock.h"
#include "MainThreadHelper/MainThreadHelper.h"
#include "Scripts/Timer.h"

namespace Geartide::UI {
namespace {

using ::testing::ElementsAre;
using Engine::DateTime;
using Engine::TimeSpan;
using Journal = std::vector<std::string>;

// Whole milliseconds, so a span of three seconds is written as 3000 and a negative one keeps its
// sign.
std::string Ms(TimeSpan span) { return std::to_string(span.Ticks() / TimeSpan::TicksPerMillisecond); }

// The test host's wall clock moves with the frames; a second is four frames of 0.25 s.
class WallClockTimerTest : public ::testing::Test {
protected:
    // The helper that runs the timer's routine is installed before the boot, and one frame of zero
    // length runs without moving the clock. The handlers write to one journal, so the order
    // between different events can be checked too.
    WallClockTimerTest() {
        Brannock::MainThreadHelper::Install(host);
        host.BootEmpty();
        host.RunFrame(0);
        timer.Tick.Subscribe([this](TimeSpan left) { journal.push_back("tick " + Ms(left)); });
        timer.Elapsed.Subscribe([this] { journal.push_back("elapsed"); });
        timer.Stop.Subscribe([this] { journal.push_back("stop"); });
        timer.StopOnce.Subscribe([this] { journal.push_back("stop once"); });
    }

    void Seconds(int seconds) { host.RunFrames(4 * seconds, 0.25f); }

    // Members are destroyed in reverse order, so the timer goes first, while the journal its
    // handlers write to and the host its routine runs on still exist.
    Engine::TestHost host;
    Journal journal;
    Timer timer;
};

TEST_F(WallClockTimerTest, TicksOnceASecondWithTheTimeToTheEndBetweenTrimmedClockReadings) {
    // Late in a second: the end is counted from the trimmed start, so three ticks end it.
    host.SetClock(DateTime(2026, 1, 15, 12, 0, 0, 900, Engine::DateTimeKind::Utc));
    timer.StartTimer(TimeSpan::FromSeconds(3));
    EXPECT_TRUE(timer.IsStarted());
    Seconds(3);
    // Started at 12:00:00.900, the timer counts from 12:00:00 to 12:00:03. The readings at 1.9 and
    // 2.9 are trimmed to 1 and 2, leaving 2000 and 1000, and the one at 3.9 ends it. The stop
    // events come before elapsed, and the zero tick comes last.
    EXPECT_THAT(journal, ElementsAre("tick 3000", "tick 2000", "tick 1000", "stop once", "stop", "elapsed", "tick 0"));
    EXPECT_TRUE(timer.IsElapsed());
    EXPECT_FALSE(timer.IsStarted());
    Seconds(2);
    EXPECT_EQ(journal.size(), 7u);
}

// Starting reports the duration as given, even -4000, and does not end the timer yet. The end
// comes with the next tick, whose last report is 0 and not a negative time.
TEST_F(WallClockTimerTest, ZeroAndNegativeDurationsEndAtTheFirstTick) {
    for (TimeSpan duration : {TimeSpan::Zero(), TimeSpan::FromSeconds(-4)}) {
        journal.clear();
        timer.StartTimer(duration);
        EXPECT_THAT(journal, ElementsAre("tick " + Ms(duration)));
        Seconds(1);
        EXPECT_THAT(journal, ElementsAre("tick " + Ms(duration), "stop once", "stop", "elapsed", "tick 0"));
        // The services restart their timers from Elapsed; the dropped StopOnce handler is gone.
        timer.StopOnce.Subscribe([this] { journal.push_back("stop once"); });
    }
}

TEST_F(WallClockTimerTest, AnHourInTheBackgroundWithTenMinutesLeftElapsesAtTheNextTick) {
    timer.StartTimer(TimeSpan::FromMinutes(10));
    Seconds(1);
    Engine::Application::SetFocus(false);
    host.AdvanceClock(TimeSpan::FromHours(1));
    Engine::Application::SetFocus(true);
    // Returning to focus corrects the time left to below zero but raises no event; the end waits
    // for the next tick.
    EXPECT_LT(timer.TimeLeft(), TimeSpan::Zero());
    EXPECT_THAT(journal, ElementsAre("tick 600000", "tick 599000"));
    Seconds(1);
    EXPECT_THAT(journal, ElementsAre("tick 600000", "tick 599000", "stop once", "stop", "elapsed", "tick 0"));
}

TEST_F(WallClockTimerTest, AFurtherFocusChangeAfterTheTimeRanOutStillElapses) {
    timer.StartTimer(TimeSpan::FromMinutes(10));
    Engine::Application::SetFocus(false);
    host.AdvanceClock(TimeSpan::FromHours(1));
    Engine::Application::SetFocus(true);
    Engine::Application::SetFocus(false);
    // The first return leaves the time 50 minutes below zero, and the next loss of focus finds it
    // there and ends the timer on the spot. No tick took part, so no zero tick is written.
    EXPECT_THAT(journal, ElementsAre("tick 600000", "stop once", "stop", "elapsed"));
    EXPECT_TRUE(timer.IsElapsed());
    Engine::Application::SetFocus(true);
    Seconds(2);
    EXPECT_EQ(journal.size(), 4u);
}

TEST_F(WallClockTimerTest, FocusChangesCorrectTheTimeLeftFromTheClock) {
    timer.StartTimer(TimeSpan::FromSeconds(10));
    host.AdvanceClock(TimeSpan::FromMilliseconds(2500));
    Engine::Application::SetFocus(false);
    // No frame has run: the loss of focus alone takes the 2.5 s off, and the result keeps its half
    // second.
    EXPECT_EQ(timer.TimeLeft(), TimeSpan::FromMilliseconds(7500));
}

TEST_F(WallClockTimerTest, StartingAStartedTimerIsAnErrorAndKeepsTheCountdown) {
    timer.StartTimer(TimeSpan::FromSeconds(3));
    Seconds(1);
    timer.StartTimer(TimeSpan::FromSeconds(30));
    EXPECT_TRUE(host.HasLog(Engine::LogType::Error, "Таймер был уже запущен."));
    Seconds(2);
    // The refused start leaves the first countdown alone: it ends after three seconds in all, not
    // thirty.
    EXPECT_THAT(journal, ElementsAre("tick 3000", "tick 2000", "tick 1000", "stop once", "stop", "elapsed", "tick 0"));
}

TEST_F(WallClockTimerTest, StopTimerEndsWithoutElapsedAndLaterFocusChangesDoNothing) {
    timer.StartTimer(TimeSpan::FromSeconds(3));
    timer.StopTimer();
    // IsElapsed is true after a manual stop as well, so only the Elapsed event tells a countdown
    // that ran out from one that was stopped.
    EXPECT_TRUE(timer.IsElapsed());
    EXPECT_EQ(timer.TimeLeft(), TimeSpan::Zero());
    Engine::Application::SetFocus(false);
    Engine::Application::SetFocus(true);
    Seconds(4);
    EXPECT_THAT(journal, ElementsAre("tick 3000", "stop once", "stop"));
    EXPECT_EQ(Brannock::MainThreadHelper::Instance()->RunningRoutineCount(), 0u);
}

TEST_F(WallClockTimerTest, PauseKeepsTheTimeLeftAndUnpauseCountsItDownToANewEnd) {
    timer.StartTimer(TimeSpan::FromSeconds(5));
    Seconds(1);
    timer.Pause();
    EXPECT_FALSE(timer.IsStarted());
    Seconds(3);
    Engine::Application::SetFocus(false);
    // Neither the three seconds nor the focus change wears down a paused timer: 5 - 1 = 4 s
    // remain.
    EXPECT_EQ(timer.TimeLeft(), TimeSpan::FromSeconds(4));
    timer.Unpause();
    Seconds(1);
    timer.Unpause();
    EXPECT_EQ(host.CountLog("Таймер был уже запущен или уже закончился."), 1);
    // Unpausing reports the remaining 4000 at once, hence the value appears twice. The second
    // Unpause meets a running timer and only logs.
    EXPECT_THAT(journal, ElementsAre("tick 5000", "tick 4000", "tick 4000", "tick 3000"));
}

TEST_F(WallClockTimerTest, RefusedStartsAreLogged) {
    timer.StartTimer(TimeSpan::MaxValue());
    timer.StartTimer(TimeSpan::MinValue());
    EXPECT_EQ(host.CountLog("Wrong duration!"), 2);
    // A negative duration is accepted as such, but this one reaches a day further back than the
    // earliest date, so the end cannot be expressed and the start is refused with a log entry.
    timer.StartTimer(TimeSpan(-(Engine::Clock::UtcNow().Ticks() + TimeSpan::TicksPerDay)));
    EXPECT_TRUE(host.HasLog(Engine::LogType::Error,
                            "Timer can't be started. The added or subtracted value results in an un-representable "
                            "DateTime."));
    EXPECT_FALSE(timer.IsStarted());
    Seconds(2);
    EXPECT_TRUE(journal.empty());
}

TEST_F(WallClockTimerTest, ATimerDestroyedWhileRunningStopsItsRoutine) {
    {
        Timer shortLived;
        shortLived.StartTimer(TimeSpan::FromSeconds(5));
        EXPECT_EQ(Brannock::MainThreadHelper::Instance()->RunningRoutineCount(), 1u);
    }
    EXPECT_EQ(Brannock::MainThreadHelper::Instance()->RunningRoutineCount(), 0u);
    Seconds(2);
    // The destroyed timer must no longer listen for focus changes, or this one would reach an
    // object that is gone.
    Engine::Application::SetFocus(true);
}

}  // namespace
}  // namespace Geartide::UI
