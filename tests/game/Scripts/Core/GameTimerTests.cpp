/*
 * Checks the countdown of GameTimer, its events and its place in the world. Adding a timer to the
 * world starts it and sends a first tick with the full duration; steps then come either from
 * direct ManualUpdate calls with exact deltas or from host frames that reach it through the world.
 * The fixture writes the events into one journal, so their order across the different events can
 * be compared. Ended timers leave the world by themselves, while refused ones stay until removed.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Testing/TestHost.h"
#include "Engine/Time/Clock.h"
#include "Scripts/Core/GameTimer.h"
#include "Scripts/Core/Systems/UpdateSystem/UpdateSystem.h"
#include "Scripts/Extensions/TimeSpanExtensions.h"
#include "World/EngineEventsListener.h"
#include "World/World.h"

namespace Geartide {
namespace {

using ::testing::ElementsAre;
using Engine::TimeSpan;
using Journal = std::vector<std::string>;

// Whole milliseconds, with any remainder cut off by the integer division; a span of -5 s gives
// "-5000".
std::string Ms(TimeSpan span) { return std::to_string(span.Ticks() / TimeSpan::TicksPerMillisecond); }

// A world ticked by real frames with the update system in it; frames of 0.25 s stay under the
// engine's largest frame delta.
class GameTimerTest : public ::testing::Test {
protected:
    GameTimerTest() {
        Brannock::EngineEventsListener::Install(host);
        host.BootEmpty();
        host.RunFrame(0);
        world.AddSystem<UpdateSystem>();
    }

    // Call it before the timer is added to the world, because the first tick is sent during the
    // start and would otherwise be missed.
    void Record(GameTimer& timer) {
        timer.Tick.Subscribe([this](TimeSpan left) { journal.push_back("tick " + Ms(left)); });
        timer.Elapsed.Subscribe([this] { journal.push_back("elapsed"); });
        timer.Stop.Subscribe([this] { journal.push_back("stop"); });
        timer.StopOnce.Subscribe([this] { journal.push_back("stop once"); });
    }
    // The world keeps its actors as IActor pointers, so the timer's address is converted to that
    // base before it is compared.
    bool InWorld(GameTimer& timer) const {
        const auto& actors = world.Actors();
        return std::find(actors.begin(), actors.end(), static_cast<Brannock::IActor*>(&timer)) != actors.end();
    }

    Engine::TestHost host;
    Journal journal;
    Brannock::World world;
};

// The start reports 3000 and the first five steps report 2500 down to 500. The sixth reaches zero:
// the stop events and the elapsed event come first, and the tick with 0 comes last.
TEST_F(GameTimerTest, ThreeSecondsAtHalfSecondStepsTicksDownThenStops) {
    GameTimer timer(TimeSpan::FromSeconds(3));
    Record(timer);
    world.AddActor(&timer).Result();
    EXPECT_TRUE(timer.IsStarted());
    EXPECT_TRUE(timer.IsActive());
    // Steps the timer directly, with no host frame in between, so exactly 3 s are taken off.
    for (int i = 0; i < 6; ++i) timer.ManualUpdate(0.5f);
    EXPECT_THAT(journal, ElementsAre("tick 3000", "tick 2500", "tick 2000", "tick 1500", "tick 1000", "tick 500",
                                     "stop once", "stop", "elapsed", "tick 0"));
    EXPECT_FALSE(timer.IsStarted());
    EXPECT_TRUE(timer.IsElapsed());
    EXPECT_EQ(timer.TimeLeft(), TimeSpan::Zero());
    EXPECT_FALSE(InWorld(timer));
}

TEST_F(GameTimerTest, TheWorldTicksItOnWorldTimeAndNotWhilePaused) {
    GameTimer timer(TimeSpan::FromSeconds(1));
    world.AddActor(&timer).Result();
    // Two frames of 0.25 s take 500 ms off the second.
    host.RunFrames(2, 0.25f);
    EXPECT_EQ(timer.TimeLeft(), TimeSpan::FromMilliseconds(500));
    world.ChangeUpdateFactor(0, false, 0);
    host.RunFrames(4, 0.25f);
    EXPECT_EQ(timer.TimeLeft(), TimeSpan::FromMilliseconds(500));
    // At factor 2 a frame of 0.25 s counts as 0.5 s, which is exactly what is left, so one frame
    // ends the timer.
    world.ChangeUpdateFactor(2, false, 0);
    host.RunFrame(0.25f);
    EXPECT_TRUE(timer.IsElapsed());
    EXPECT_FALSE(InWorld(timer));
}

TEST_F(GameTimerTest, EachStepSubtractsTheDeltaRoundedToWholeMilliseconds) {
    struct Case {
        float delta;
        int64_t milliseconds;
    };
    // 0.0166 s is 16.6 ms and takes off 17, 0.0164 s takes off 16, and 0.0004 s rounds to 0 and
    // leaves the time as it was.
    for (Case c : {Case{0.0166f, 17}, Case{0.0164f, 16}, Case{0.0005f, 1}, Case{0.0004f, 0}, Case{0.25f, 250}}) {
        GameTimer timer(TimeSpan::FromSeconds(10));
        world.AddActor(&timer).Result();
        timer.ManualUpdate(c.delta);
        EXPECT_EQ(TimeSpan::FromSeconds(10) - timer.TimeLeft(), TimeSpan::FromMilliseconds(c.milliseconds))
            << "delta " << c.delta;
        timer.Break();
    }
}

// IsElapsed turns true for a timer stopped by hand too, though the Elapsed event is not sent; the
// two must not be taken for the same thing.
TEST_F(GameTimerTest, StopTimerEndsWithoutElapsedAndStopOnceHandlersAreCalledOnce) {
    GameTimer timer(TimeSpan::FromSeconds(3));
    Record(timer);
    world.AddActor(&timer).Result();
    timer.ManualUpdate(0.5f);
    timer.StopTimer();
    EXPECT_FALSE(InWorld(timer));
    EXPECT_TRUE(timer.IsElapsed());
    // Added again, it starts anew; the dropped StopOnce handler stays dropped.
    world.AddActor(&timer).Result();
    EXPECT_TRUE(timer.IsStarted());
    EXPECT_FALSE(timer.IsElapsed());
    timer.StopTimer();
    // The second run shows its full 3000 again and one "stop", but no second "stop once", and
    // "elapsed" is missing from both runs.
    EXPECT_THAT(journal, ElementsAre("tick 3000", "tick 2500", "stop once", "stop", "tick 3000", "stop"));
}

TEST_F(GameTimerTest, StartingAStartedTimerIsAnErrorAndKeepsItsTime) {
    GameTimer timer(TimeSpan::FromSeconds(3));
    world.AddActor(&timer).Result();
    timer.ManualUpdate(1);
    // Adding the timer has already started it, so this is a second start. The logged text says
    // that the timer was already started, and the 2 s left are not reset to 3.
    timer.Init(world).Result();
    EXPECT_TRUE(host.HasLog(Engine::LogType::Error, "Таймер был уже запущен."));
    EXPECT_EQ(timer.TimeLeft(), TimeSpan::FromSeconds(2));
}

TEST_F(GameTimerTest, APausedTimerStandsStill) {
    GameTimer timer(TimeSpan::FromSeconds(1));
    Record(timer);
    world.AddActor(&timer).Result();
    timer.Pause();
    EXPECT_FALSE(timer.IsActive());
    // These steps add up to 2 s, twice the duration, so a pause that still counted would end the
    // timer here.
    for (int i = 0; i < 4; ++i) timer.ManualUpdate(0.5f);
    EXPECT_EQ(timer.TimeLeft(), TimeSpan::FromSeconds(1));
    timer.Unpause();
    // The second call finds nothing to resume and logs that the timer was already started or has
    // already finished. The count of 1 shows that the first call logs nothing.
    timer.Unpause();
    EXPECT_EQ(host.CountLog("Таймер был уже запущен или уже закончился."), 1);
    timer.ManualUpdate(0.5f);
    EXPECT_EQ(timer.TimeLeft(), TimeSpan::FromMilliseconds(500));
    EXPECT_THAT(journal, ElementsAre("tick 1000", "tick 500"));
}

TEST_F(GameTimerTest, RefusedStartsAreLoggedAndNeverCountDown) {
    struct Case {
        TimeSpan duration;
        std::string error;
    };
    // Further back than the start of the calendar from now: the end cannot be represented.
    const TimeSpan beforeTheCalendar(-(Engine::Clock::UtcNow().Ticks() + TimeSpan::TicksPerDay));
    // The third duration would put the end one day before tick 0 of the calendar: now minus (now
    // plus one day). It has its own error text, unlike the two extreme values.
    for (const Case& c : {Case{TimeSpan::MaxValue(), "Wrong duration!"}, Case{TimeSpan::MinValue(), "Wrong duration!"},
                          Case{beforeTheCalendar,
                               "Timer can't be started. The added or subtracted value results in an un-representable "
                               "DateTime."}}) {
        // Without this, the error of an earlier pass could satisfy the check for a later one, as
        // the first two share their text.
        host.ClearLog();
        journal.clear();
        GameTimer timer(c.duration);
        Record(timer);
        world.AddActor(&timer).Result();
        EXPECT_TRUE(host.HasLog(Engine::LogType::Error, c.error)) << c.error;
        EXPECT_FALSE(timer.IsStarted());
        EXPECT_TRUE(InWorld(timer));
        // Being still in the world, the timer could be reached by these frames; it must send
        // nothing all the same.
        host.RunFrames(2, 0.25f);
        EXPECT_TRUE(journal.empty()) << c.error;
        // A refused timer does not leave by itself, and this one dies at the end of the pass, so
        // the world must let go of it first.
        world.RemoveActor(&timer);
    }
}

// Zero and negative durations are accepted, unlike those refused above. For -5 s the start reports
// "tick -5000", and the first step ends the timer with "tick 0".
TEST_F(GameTimerTest, ZeroAndNegativeDurationsEndAtTheFirstStep) {
    for (TimeSpan duration : {TimeSpan::Zero(), TimeSpan::FromSeconds(-5)}) {
        journal.clear();
        GameTimer timer(duration);
        Record(timer);
        world.AddActor(&timer).Result();
        timer.ManualUpdate(0.1f);
        EXPECT_THAT(journal, ElementsAre("tick " + Ms(duration), "stop once", "stop", "elapsed", "tick 0"));
    }
}

}  // namespace
}  // namespace Geartide
