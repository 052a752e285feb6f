/*
 * Checks the zoned time text and the run clock that uses it to keep a record file in the data
 * folder. The record is written ahead of the clock by a lease, renewed as frames pass and set to
 * the exact end by Finish, so a later run on the same folder can start no earlier than the last
 * one ended. The fixture keeps one folder for a whole test, and each host started on it stands for
 * one run. The tests read the file itself between frames to see what a run would leave if it
 * stopped there.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Storage/AtomicFile.h"
#include "Engine/Testing/TestHost.h"
#include "Engine/Time/Clock.h"
#include "RunClock.h"
#include "support/TempFolder.h"

namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;
using Geartide::App::FormatUtc;
using Geartide::App::ParseZonedTime;
using Geartide::App::RunClock;
using Geartide::App::ZonedTime;

DateTime Utc(int year, int month, int day, int hour, int minute, int second) {
    return DateTime(year, month, day, hour, minute, second, 0, DateTimeKind::Utc);
}

// The offset is taken away from the written time to get UTC: 11:30 at +02:00 is 09:30, and 01:00
// at -05:30 is 06:30. A fraction may have up to seven digits, the last being one tick of 100 ns,
// which is TimeSpan(1).
TEST(ZonedTimeText, ReadsTheMomentAndItsZone) {
    struct Case {
        const char* text;
        DateTime utc;
        TimeSpan offset;
    };
    const Case cases[] = {
        {"2026-01-01T09:00:00Z", Utc(2026, 1, 1, 9, 0, 0), TimeSpan(0)},
        {"2026-03-01T11:30:00+02:00", Utc(2026, 3, 1, 9, 30, 0), TimeSpan(2, 0, 0)},
        {"2026-03-01T01:00:00-05:30", Utc(2026, 3, 1, 6, 30, 0), -TimeSpan(5, 30, 0)},
        {"2024-02-29T23:59:59+14:00", Utc(2024, 2, 29, 9, 59, 59), TimeSpan(14, 0, 0)},
        {"2026-01-01T09:00:00.5Z", Utc(2026, 1, 1, 9, 0, 0).Add(TimeSpan::FromMilliseconds(500)), TimeSpan(0)},
        {"2026-01-01T09:00:00.0000001Z", Utc(2026, 1, 1, 9, 0, 0).Add(TimeSpan(1)), TimeSpan(0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = ParseZonedTime(c.text);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(parsed->utc, c.utc);
        EXPECT_EQ(parsed->utc.Kind(), DateTimeKind::Utc);
        EXPECT_EQ(parsed->offset, c.offset);
    }
    // 1234567 ticks are 0.1234567 s, so all seven decimals are in use and a lost digit would show.
    const DateTime odd = Utc(2031, 7, 4, 18, 5, 9).Add(TimeSpan(1234567));
    EXPECT_EQ(FormatUtc(odd), "2031-07-04T18:05:09.1234567Z");
    EXPECT_EQ(ParseZonedTime(FormatUtc(odd))->utc, odd) << "the record's text reads back exactly";
}

// Nearly every text is a valid one with a single flaw: no zone, a day or hour that does not exist,
// an offset over 14 hours or with 60 minutes, no colon in the offset, text after the zone, or none
// or eight digits after the point. The time in year 1 is well formed, but its offset would put the
// moment before the earliest DateTime.
TEST(ZonedTimeText, RefusesAnythingElse) {
    for (const char* text : {"", "2026-01-01", "2026-01-01T09:00:00", "2026-01-01 09:00:00Z", "2026-02-30T09:00:00Z",
                             "2026-01-01T24:00:00Z", "2026-01-01T09:00:00+15:00", "2026-01-01T09:00:00+02:60",
                             "2026-01-01T09:00:00+0200", "2026-01-01T09:00:00Zjunk", "2026-01-01T09:00:00.Z",
                             "2026-01-01T09:00:00.12345678Z", "0001-01-01T00:00:00+01:00", "+026-01-01T09:00:00Z"}) {
        EXPECT_FALSE(ParseZonedTime(text).has_value()) << text;
    }
}

// Runs of the host on one data folder of the test's own.
class RunClockTest : public ::testing::Test {
protected:
    // Declare it before the RunClock that uses its host: locals are destroyed in reverse order, so
    // the host outlives the clock.
    struct Run {
        explicit Run(const TestSupport::TempFolder& folder) : host(folder.DataOptions()) { host.BootEmpty(); }
        Engine::TestHost host;
    };

    // Reads the record from disk, not from the clock object. A missing file, a text without its
    // closing newline and an unreadable time all give nullopt, so a half-written record counts as
    // none.
    std::optional<DateTime> Record() const {
        const auto path = folder.Path() / RunClock::RecordName;
        if (!std::filesystem::exists(path)) return std::nullopt;
        std::string text = Engine::AtomicFile::ReadAll(path);
        if (text.empty() || text.back() != '\n') return std::nullopt;
        text.pop_back();
        auto parsed = ParseZonedTime(text);
        return parsed ? std::optional(parsed->utc) : std::nullopt;
    }

    TestSupport::TempFolder folder{"run-clock"};
    // 09:00 UTC, which is 11:00 in the zone of the run.
    const ZonedTime start{Utc(2026, 1, 1, 9, 0, 0), TimeSpan(2, 0, 0)};
};

TEST_F(RunClockTest, AFastRunStartsAtItsStartTimeInItsZoneAndTheClockFollowsTheFrames) {
    Run run(folder);
    RunClock clock(run.host, true, start);
    EXPECT_EQ(clock.StartUtc(), start.utc);
    EXPECT_EQ(Engine::Clock::UtcNow(), start.utc);
    EXPECT_EQ(Engine::Clock::LocalOffset(), start.offset);
    EXPECT_EQ(Engine::Clock::Now().Hour(), 11);
    // 60 frames of 0.5 s move the clock by 30 s.
    run.host.RunFrames(60, 0.5f);
    EXPECT_EQ(Engine::Clock::UtcNow(), start.utc.AddSeconds(30));
}

TEST_F(RunClockTest, TheRecordStaysALeaseAheadOfTheClockAndTheEndIsWrittenExactly) {
    Run run(folder);
    RunClock clock(run.host, true, start);
    // The constructor has already written the record, before any frame runs.
    EXPECT_EQ(Record(), start.utc.AddSeconds(RunClock::LeaseSeconds));
    // Every frame of a few minutes: what the clock shows never passes the record.
    int checked = 0;
    DateTime lastRecord = *Record();
    int renewals = 0;
    for (int frame = 0; frame < 600; ++frame) {
        run.host.RunFrame(0.5f);
        const auto record = Record();
        ASSERT_TRUE(record.has_value());
        // Just before a renewal the record has lost at most RenewSeconds of its lead, so this much
        // must remain after every frame.
        EXPECT_GE(*record, Engine::Clock::UtcNow().AddSeconds(RunClock::LeaseSeconds - RunClock::RenewSeconds));
        renewals += *record != lastRecord;
        lastRecord = *record;
        ++checked;
    }
    EXPECT_EQ(checked, 600);
    // 600 frames of 0.5 s are 300 s, and one renewal every 30 s makes 10.
    EXPECT_EQ(renewals, 300 / 30) << "renewed every half lease, not every frame";
    clock.Finish();
    // Finish brings the record back from its lead to the moment the clock shows, 300 s after the
    // start.
    EXPECT_EQ(Record(), start.utc.AddSeconds(300));
}

TEST_F(RunClockTest, AContinuedFastRunStartsWhereTheLastRunEndedWhenThatIsLater) {
    {
        Run run(folder);
        RunClock clock(run.host, true, start);
        // 240 frames of 0.5 s are 120 s, so this run ends at 09:02:00. The block closes its host
        // before the next one opens the same folder.
        run.host.RunFrames(240, 0.5f);
        clock.Finish();
    }
    const DateTime ended = start.utc.AddSeconds(120);
    {
        Run run(folder);
        RunClock clock(run.host, true, start);
        EXPECT_EQ(clock.StartUtc(), ended);
        EXPECT_EQ(Engine::Clock::UtcNow(), ended);
        EXPECT_EQ(Engine::Clock::LocalOffset(), start.offset);
        EXPECT_TRUE(run.host.HasLog("ended at 2026-01-01T09:02:00.0000000Z"));
        clock.Finish();
    }
    // A start time past the record is taken as it is.
    const ZonedTime later{Utc(2027, 6, 1, 8, 0, 0), TimeSpan(0)};
    // The record still says 09:02:00 in January, earlier than this start, so the later of the two
    // wins.
    Run run(folder);
    RunClock clock(run.host, true, later);
    EXPECT_EQ(clock.StartUtc(), later.utc);
}

TEST_F(RunClockTest, AKilledRunLeavesARecordPastEverythingItsClockShowed) {
    DateTime lastShown;
    {
        Run run(folder);
        RunClock clock(run.host, true, start);
        // 75 s of game time. The next run starts from the record, which may lie ahead of the last
        // moment shown, so the checks below ask for no earlier rather than equal.
        run.host.RunFrames(150, 0.5f);
        lastShown = Engine::Clock::UtcNow();
        // Gone without Finish, as a killed process is.
    }
    ASSERT_TRUE(Record().has_value());
    EXPECT_GE(*Record(), lastShown);
    Run run(folder);
    RunClock clock(run.host, true, start);
    EXPECT_GE(clock.StartUtc(), lastShown);
}

TEST_F(RunClockTest, ARunOnTheMachinesClockLeavesTheClockAloneAndNeverLowersTheRecord) {
    // An earlier fast run went far past the moment this machine's clock shows.
    const DateTime far = Utc(2040, 1, 1, 0, 0, 0);
    folder.Write(RunClock::RecordName, FormatUtc(far) + "\n");
    Run run(folder);
    // Taken before the RunClock exists, to show that creating one with false moves nothing and
    // that its start argument is not used.
    const DateTime machine = Engine::Clock::UtcNow();
    RunClock clock(run.host, false, start);
    EXPECT_EQ(Engine::Clock::UtcNow(), machine);
    EXPECT_EQ(clock.StartUtc(), machine);
    run.host.RunFrames(120, 0.5f);
    clock.Finish();
    // Neither 60 s of frames nor Finish may replace a record that is later than the clock, or the
    // next fast run would start before 2040.
    EXPECT_EQ(Record(), far);
}

TEST_F(RunClockTest, ABadRecordIsMovedAsideAndTheRunStartsAtItsStartTime) {
    // The newline is in place, so it is the text itself that fails to parse.
    folder.Write(RunClock::RecordName, "yesterday\n");
    Run run(folder);
    RunClock clock(run.host, true, start);
    EXPECT_EQ(clock.StartUtc(), start.utc);
    EXPECT_TRUE(run.host.HasLog(Engine::LogType::Warning, "not a time: 'yesterday'"));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "run-clock.bad-1"));
    // The old file has moved to its new name, and a fresh record with its full lease stands under
    // the usual one.
    EXPECT_EQ(Record(), start.utc.AddSeconds(RunClock::LeaseSeconds));
}

}  // namespace
