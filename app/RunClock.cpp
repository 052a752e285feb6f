/*
 * Keeps a run's wall clock and the one-line record that carries it from run to run. The
 * constructor reads the record into _floor, sets the engine's clock in fast mode and writes a
 * first lease; OnFrame renews the lease, and Finish replaces it with the closing moment. FormatUtc
 * and ParseZonedTime are the record's writer and reader, so a change to one format needs the other
 * to follow.
 */
#include "RunClock.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "Engine/Core/Debug.h"
#include "Engine/Storage/AtomicFile.h"
#include "Engine/Storage/BadFiles.h"
#include "Engine/Time/Clock.h"

namespace Geartide::App {
namespace {

using Engine::DateTime;
using Engine::TimeSpan;

// The record is one line; anything much longer is not one.
constexpr std::size_t MaxRecordBytes = 256;

// Reads exactly count digits at pos into out.
bool Digits(const std::string& text, std::size_t& pos, int count, int& out) {
    if (pos + count > text.size()) return false;
    out = 0;
    for (int i = 0; i < count; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') return false;
        out = out * 10 + (c - '0');
    }
    pos += count;
    return true;
}

// Moves pos only on a match, so a caller can try one character and then another, as the zone does
// with 'Z' before a sign.
bool Expect(const std::string& text, std::size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

// Reads the fields as local time and subtracts the offset: "2026-01-01T11:00:00+02:00" gives 09:00
// UTC with an offset of two hours.
std::optional<ZonedTime> ParseZonedTime(const std::string& text) {
    std::size_t pos = 0;
    int year, month, day, hour, minute, second;
    if (!Digits(text, pos, 4, year) || !Expect(text, pos, '-') || !Digits(text, pos, 2, month) ||
        !Expect(text, pos, '-') || !Digits(text, pos, 2, day) || !Expect(text, pos, 'T') ||
        !Digits(text, pos, 2, hour) || !Expect(text, pos, ':') || !Digits(text, pos, 2, minute) ||
        !Expect(text, pos, ':') || !Digits(text, pos, 2, second))
        return std::nullopt;
    int64_t fraction = 0;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        int digits = 0;
        // Seven digits make whole ticks. An eighth ends the loop and is then refused, because it
        // is neither 'Z' nor a sign.
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && digits < 7) {
            fraction = fraction * 10 + (text[pos++] - '0');
            ++digits;
        }
        if (digits == 0) return std::nullopt;
        // Pads to ticks: ".5" reads as 5 and becomes 5000000, half a second.
        for (; digits < 7; ++digits) fraction *= 10;
    }
    TimeSpan offset;
    if (Expect(text, pos, 'Z')) {
    } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        const bool negative = text[pos++] == '-';
        int hours, minutes;
        if (!Digits(text, pos, 2, hours) || !Expect(text, pos, ':') || !Digits(text, pos, 2, minutes)) return std::nullopt;
        // "+14:00" is 840 minutes and passes; "+14:01" does not.
        if (minutes > 59 || hours * 60 + minutes > 14 * 60) return std::nullopt;
        offset = TimeSpan(hours, minutes, 0);
        if (negative) offset = -offset;
    } else {
        return std::nullopt;
    }
    // Trailing text is refused, even a newline, which is why the constructor strips the record's
    // own before parsing.
    if (pos != text.size()) return std::nullopt;
    // Digits checks only the shape of a field, so a month of 13 gets this far; an out_of_range
    // from the date arithmetic becomes an empty result.
    try {
        const DateTime local(year, month, day, hour, minute, second, 0, Engine::DateTimeKind::Unspecified);
        const DateTime utc = local.Add(TimeSpan(fraction)).Add(-offset);
        return ZonedTime{utc.WithKind(Engine::DateTimeKind::Utc), offset};
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

std::string FormatUtc(DateTime utc) {
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%07lldZ", utc.Year(), utc.Month(), utc.Day(),
                  utc.Hour(), utc.Minute(), utc.Second(),
                  static_cast<long long>(utc.Ticks() % TimeSpan::TicksPerSecond));
    return text;
}

ZonedTime RunClock::DefaultStart() {
    return ZonedTime{DateTime(2026, 1, 1, 9, 0, 0, 0, Engine::DateTimeKind::Utc), TimeSpan(0)};
}

RunClock::RunClock(Engine::Host& host, bool fast, const ZonedTime& start)
    : _host(host), _record(host.DataPath() / RecordName) {
    std::error_code ec;
    if (std::filesystem::exists(_record, ec)) {
        Engine::BadFiles::LoadOrKeep(
            _record, MaxRecordBytes,
            [&](std::string_view bytes) {
                std::string line(bytes);
                if (!line.empty() && line.back() == '\n') line.pop_back();
                auto moment = ParseZonedTime(line);
                if (!moment) throw std::runtime_error("The run clock's record is not a time: '" + line + "'.");
                _floor = moment->utc;
            },
            [](const std::string& message) { Engine::Debug::LogWarning("[RunClock] " + message); }, "[RunClock]");
    }
    if (fast) {
        // With a start of 09:00 and a record of 10:00 the clock starts at 10:00; without a
        // readable record _floor keeps its default value.
        _startUtc = std::max(start.utc, _floor).WithKind(Engine::DateTimeKind::Utc);
        if (_startUtc > start.utc)
            Engine::Debug::Log("[RunClock] The data folder's last run ended at " + FormatUtc(_floor) +
                               ": the clock starts there.");
        Engine::Clock::SetUtcNow(_startUtc);
        Engine::Clock::SetLocalOffset(start.offset);
    } else {
        _startUtc = Engine::Clock::UtcNow();
    }
    // Needs the clock set above, since it reads it. The maximum keeps the record from moving back
    // when the machine's clock is behind it.
    Write(std::max(_floor, Engine::Clock::UtcNow().AddSeconds(LeaseSeconds)));
    // Added last: if the write above throws, the destructor does not run, and a runner added
    // earlier would be left pointing at a dead object.
    _runner = host.AddRunner(Engine::FramePhase::EndOfFrame, [this] { OnFrame(); });
}

RunClock::~RunClock() { _host.RemoveRunner(_runner); }

void RunClock::Write(DateTime moment) {
    Engine::AtomicFile::Write(_record, FormatUtc(moment) + "\n");
    // Moves only after a successful write, so a failed one leaves the old lease and OnFrame tries
    // again.
    _leaseEnd = moment;
}

void RunClock::OnFrame() {
    const DateTime now = Engine::Clock::UtcNow();
    // A lease written at 09:00:00 ends at 09:01:00 and is renewed at the first frame from 09:00:30
    // on, so the file is not written each frame.
    if (now.AddSeconds(RenewSeconds) < _leaseEnd) return;
    try {
        Write(now.AddSeconds(LeaseSeconds));
        _writeFailed = false;
    } catch (const std::exception& e) {
        // Tried again each frame, told once; the record still holds the last lease.
        if (!_writeFailed)
            Engine::Debug::LogError("[RunClock] The run clock's record could not be written: " + std::string(e.what()));
        _writeFailed = true;
    }
}

// Removing the runner first keeps later frames from putting a lease over the final moment. A lease
// left 60 s ahead would make a fast reopening after 10 s away start up to 50 s late.
Engine::DateTime RunClock::Finish() {
    _host.RemoveRunner(_runner);
    const Engine::DateTime end = std::max(_floor, Engine::Clock::UtcNow()).WithKind(Engine::DateTimeKind::Utc);
    Write(end);
    return end;
}

}  // namespace Geartide::App
