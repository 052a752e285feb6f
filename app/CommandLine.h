#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Debug.h"
#include "RunClock.h"

namespace Geartide::App {

// The longest run the options may ask for: about 31.7 years of game time, or as many frames at 60
// a second. Game time, a double, still moves by whole frames there (it stops near 10^14 s), and
// the fast mode's clock stays far inside the dates it can hold.
inline constexpr double MaxRunSeconds = 1e9;
inline constexpr long MaxRunFrames = 60'000'000'000;
// The longest device identifier the options take; the platforms' forms are 32 to 40 characters.
inline constexpr std::size_t MaxDeviceIdLength = 64;

struct RunOptions {
    std::string dataPath;         // empty: the default data folder
    std::string contentPath;      // empty: the content folder built in
    std::string inputScript;      // empty: no scripted input
    std::optional<long> frames;   // stop after this many frames
    std::optional<double> seconds;  // stop after this much game time (default 10 s)
    bool fast = false;            // do not wait for the wall clock between frames
    std::int32_t seed = 0;        // the seed of the run's random numbers
    std::string deviceId;         // the device's unique identifier; empty: the engine's default
    std::optional<ZonedTime> startTime;  // fast mode's clock at start; empty: RunClock::DefaultStart
    Engine::LogType logLevel = Engine::LogType::Log;
    bool help = false;
};

struct ParseResult {
    RunOptions options;
    std::string error;  // non-empty: bad command line
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string Usage();

}  // namespace Geartide::App
