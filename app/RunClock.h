#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "Engine/Host/Host.h"
#include "Engine/Time/DateTime.h"

namespace Geartide::App {

// A moment of the wall clock with the zone it is read in.
struct ZonedTime {
    Engine::DateTime utc{Engine::DateTime::UnixEpochTicks, Engine::DateTimeKind::Utc};
    Engine::TimeSpan offset;  // local = utc + offset
    bool operator==(const ZonedTime&) const = default;
};

// "YYYY-MM-DDTHH:MM:SS", an optional fraction of up to seven digits, then "Z" or "+HH:MM"/"-HH:MM"
// (at most 14 hours); nothing for any other text.
std::optional<ZonedTime> ParseZonedTime(const std::string& text);
// "YYYY-MM-DDTHH:MM:SS.fffffffZ" of the UTC moment; ParseZonedTime reads it back exactly.
std::string FormatUtc(Engine::DateTime utc);

// The wall clock of one run of the host.
//
// In fast mode the clock is the run's own: it starts at the given start time and zone and moves
// with the frames, so a run repeats exactly. A data folder remembers, in its record "run-clock",
// a moment no earlier than any its runs' clocks have shown; a fast run on it starts there when that
// is later than the start time, so a continued run never stamps a save before an earlier one.
// While the host runs the record is kept a lease ahead of the clock (also on the machine's clock,
// where a later fast run must start after this run's time stamps too), so a killed run leaves a
// moment past everything it saved; Finish writes the moment the run ended.
class RunClock {
public:
    static constexpr const char* RecordName = "run-clock";
    // How far ahead of the clock the record is kept, and how close the clock may come to it before
    // the record moves on.
    static constexpr double LeaseSeconds = 60;
    static constexpr double RenewSeconds = 30;

    // 2026-01-01 09:00 UTC, read in UTC: a morning, so a run of a few hours stays in its day.
    static ZonedTime DefaultStart();

    // Reads the folder's record (a bad one is moved aside with a warning), sets the clock when fast,
    // writes the first lease and keeps it up with a runner of the host. Throws when the record
    // cannot be written.
    RunClock(Engine::Host& host, bool fast, const ZonedTime& start);
    RunClock(const RunClock&) = delete;
    RunClock& operator=(const RunClock&) = delete;
    ~RunClock();

    // Where the clock started: the start time, or the record's moment when later (fast mode).
    Engine::DateTime StartUtc() const { return _startUtc; }
    // Writes the clock's moment (never less than the record held before this run) as the record,
    // and answers it.
    Engine::DateTime Finish();

private:
    void Write(Engine::DateTime moment);
    void OnFrame();

    Engine::Host& _host;
    std::filesystem::path _record;
    // What the record held when the run began: an earlier run's moment, kept when ours is behind it.
    Engine::DateTime _floor;
    Engine::DateTime _startUtc;
    Engine::DateTime _leaseEnd;
    Engine::Host::RunnerId _runner = 0;
    bool _writeFailed = false;
};

}  // namespace Geartide::App
