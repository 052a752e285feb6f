/*
 * Turns the program's arguments into RunOptions and supplies the help text. One pass walks the
 * arguments: an option with a value consumes the next argument, checks it and stores it, and the
 * first fault ends the pass with a message in error. Rules that span several options are applied
 * after the pass, so --fast may stand on either side of --start-time. A repeated option overwrites
 * the earlier one. A caller has to look at error before the options, since those filled in before
 * a fault stay in the result.
 */
#include "CommandLine.h"

#include <charconv>
#include <cctype>
#include <cmath>

namespace Geartide::App {
namespace {

// Succeeds only when the whole text is one number that fits T: "12x" leaves ptr short of end, and
// an empty or overflowing text sets ec. Leading spaces and a plus sign are refused too.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Letters, digits and dashes, the characters of the platforms' identifiers: the id is shown on
// screen, where anything else could be read as text markup.
bool IsDeviceId(const std::string& text) {
    if (text.empty() || text.size() > MaxDeviceIdLength) return false;
    // The unsigned char matters: isalnum is undefined for the negative values a plain char may
    // hold for bytes above 127.
    for (unsigned char c : text)
        if (!std::isalnum(c) && c != '-') return false;
    return true;
}

// Names match exactly, in lower case, with info as a second name for log; an unknown name leaves
// out as it was.
bool ParseLevel(const std::string& text, Engine::LogType& out) {
    if (text == "log" || text == "info") out = Engine::LogType::Log;
    else if (text == "warning") out = Engine::LogType::Warning;
    else if (text == "error") out = Engine::LogType::Error;
    else if (text == "exception") out = Engine::LogType::Exception;
    else return false;
    return true;
}

}  // namespace

// The limits and defaults in this text are typed by hand, so a change to MaxRunFrames,
// MaxRunSeconds, MaxDeviceIdLength, RunClock::DefaultStart or the 10 seconds set in
// ParseCommandLine needs the same change here.
std::string Usage() {
    return "Usage: geartide [options]\n"
           "Runs the Geartide service station headless, frame by frame. Prints a status line\n"
           "per minute of game time and a summary at the end on standard output; the log goes\n"
           "to standard error.\n"
           "\n"
           "  --data DIR         persistent data folder (default: ~/.local/share/geartide)\n"
           "  --content DIR      the game's content folder (default: the one built in)\n"
           "  --frames N         stop after N frames (at most 60000000000)\n"
           "  --seconds S        stop after S seconds of game time (default 10, at most 1e9)\n"
           "  --fast             run frames without waiting for the wall clock; the wall clock\n"
           "                     is the run's own, starting at --start-time, and moves with\n"
           "                     the frames (on a data folder of an earlier run: where that\n"
           "                     run ended, when later)\n"
           "  --start-time TIME  fast mode's wall clock at start, as 2026-01-01T09:00:00Z or\n"
           "                     2026-01-01T11:00:00+02:00 (default 2026-01-01T09:00:00Z)\n"
           "  --seed N           seed of the run's random numbers (default 0)\n"
           "  --device-id ID     the device's unique identifier the game reads: letters,\n"
           "                     digits and dashes, at most 64 (default: a fixed one, so\n"
           "                     every run stands for the same device)\n"
           "  --input FILE       play a script of time-stamped touches, mouse and keys; its\n"
           "                     'app reopen SECONDS' steps close the app and open it again\n"
           "                     that much later (--frames and --seconds count all openings)\n"
           "  --log-level LEVEL  log, warning, error or exception (default log)\n"
           "  --help             show this text\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult r;
    auto& o = r.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument whatever it looks like, so "--data --fast" names a folder
        // "--fast". Moving i on here keeps the loop from reading the value as an option.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                r.error = "option " + a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--fast") {
            o.fast = true;
        } else if (a == "--data") {
            if (!value(v)) return r;
            if (v.empty()) {
                r.error = "--data needs a folder";
                return r;
            }
            o.dataPath = v;
        } else if (a == "--content") {
            if (!value(v)) return r;
            if (v.empty()) {
                r.error = "--content needs a folder";
                return r;
            }
            o.contentPath = v;
        } else if (a == "--input") {
            if (!value(v)) return r;
            if (v.empty()) {
                r.error = "--input needs a file";
                return r;
            }
            o.inputScript = v;
        } else if (a == "--frames") {
            if (!value(v)) return r;
            long n = 0;
            if (!ParseNumber(v, n) || n <= 0 || n > MaxRunFrames) {
                r.error = "--frames needs a whole number from 1 to " + std::to_string(MaxRunFrames) + ", got '" + v + "'";
                return r;
            }
            o.frames = n;
        } else if (a == "--seconds") {
            if (!value(v)) return r;
            double s = 0;
            // from_chars also reads "inf" and "nan"; isfinite turns them away, as neither could
            // end a run.
            if (!ParseNumber(v, s) || !std::isfinite(s) || !(s > 0) || s > MaxRunSeconds) {
                r.error = "--seconds needs a positive number of at most 1e9, got '" + v + "'";
                return r;
            }
            o.seconds = s;
        } else if (a == "--seed") {
            if (!value(v)) return r;
            // Parsing straight into the 32-bit seed makes the conversion do the range check:
            // 2147483648 overflows and is refused.
            if (!ParseNumber(v, o.seed)) {
                r.error = "--seed needs a whole number from -2147483648 to 2147483647, got '" + v + "'";
                return r;
            }
        } else if (a == "--device-id") {
            if (!value(v)) return r;
            if (!IsDeviceId(v)) {
                r.error = "--device-id needs 1 to " + std::to_string(MaxDeviceIdLength) +
                          " letters, digits or dashes, got '" + v + "'";
                return r;
            }
            o.deviceId = v;
        } else if (a == "--start-time") {
            if (!value(v)) return r;
            o.startTime = ParseZonedTime(v);
            if (!o.startTime) {
                r.error = "--start-time needs a time such as 2026-01-01T09:00:00Z or 2026-01-01T11:00:00+02:00, got '" + v + "'";
                return r;
            }
        } else if (a == "--log-level") {
            if (!value(v)) return r;
            if (!ParseLevel(v, o.logLevel)) {
                r.error = "--log-level must be log, warning, error or exception, got '" + v + "'";
                return r;
            }
        } else {
            r.error = "unknown option '" + a + "'";
            return r;
        }
    }
    // Outside fast mode RunClock leaves the machine's clock as it is, so a start time would have
    // no effect.
    if (o.startTime && !o.fast) {
        r.error = "--start-time sets the clock of fast mode: add --fast";
        return r;
    }
    // The default applies only when no limit was given: --frames 6000 alone runs its 100 seconds
    // at 60 frames a second instead of stopping at 10.
    if (!o.frames && !o.seconds) o.seconds = 10.0;
    return r;
}

}  // namespace Geartide::App
