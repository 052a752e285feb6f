// The authored station run whole on a test host, in full work: every bay with a car, a full line
// at every desk, the player and the mechanic each on a repair pad, the storekeeper about his round.
#include <chrono>
#include <cmath>
#include <string>

#include <benchmark/benchmark.h>

#include "Engine/Time/Time.h"
#include "FrameLoop.h"
#include "support/FullStation.h"

namespace {

using namespace Geartide;

using TestSupport::FullStation;

constexpr int MaxRestoreFrames = FullStation::MaxRestoreFrames;

// One host frame (its fixed steps, frame and late frame, as the host runs them at 60 frames a
// second), timed only while the station is in full work. The frames between, until it is back in
// full work, run untimed, as does the player's stick input before each frame.
void BM_AuthoredStationFullWorkFrame(benchmark::State& state) {
    FullStation station;
    long returns = 0, untimed = 0, onPads = 0, timed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const int frames = station.Restore(MaxRestoreFrames);
        if (frames < 0) {
            state.SkipWithError(("the station is out of full work for three minutes, missing:" + station.Missing()).c_str());
            break;
        }
        returns += frames > 0;
        untimed += frames;
        onPads += station.BothOnPads();
        ++timed;
        state.ResumeTiming();
        station.host.RunFrame(Engine::TestHost::DefaultDelta);
    }
    state.counters["returns"] = static_cast<double>(returns);
    state.counters["untimed_per_timed"] = timed ? static_cast<double>(untimed) / static_cast<double>(timed) : 0;
    state.counters["both_on_pads"] = timed ? static_cast<double>(onPads) / static_cast<double>(timed) : 0;
}
BENCHMARK(BM_AuthoredStationFullWorkFrame)->Unit(benchmark::kMicrosecond);

// The host's fast mode on the same station: the app's frame loop with the fast option (no wait for
// the wall clock, the clock following the frames, the app's frame length), one game second at a
// time, each second started in full work. The figure is game seconds per wall second.
void BM_AuthoredStationFastMode(benchmark::State& state) {
    FullStation station;
    if (!station.host.Options().clockFollowsFrames) {
        state.SkipWithError("the host's clock does not follow its frames");
        return;
    }
    App::RunOptions fast;
    fast.fast = true;
    fast.frames = std::lround(1.0 / App::FrameSeconds);
    double gameSeconds = 0, wallSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const bool ready = station.Restore(MaxRestoreFrames) >= 0;
        station.SteerPlayer();
        state.ResumeTiming();
        if (!ready) {
            state.SkipWithError(("the station is out of full work for three minutes, missing:" + station.Missing()).c_str());
            break;
        }
        const double before = Engine::Time::UnscaledTimeAsDouble();
        const auto start = std::chrono::steady_clock::now();
        App::RunFrameLoop(station.host, fast, [](std::chrono::steady_clock::time_point) {});
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        gameSeconds += Engine::Time::UnscaledTimeAsDouble() - before;
    }
    const double speed = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
    state.counters["game_s_per_wall_s"] = speed;
    state.counters["ratio_to_1000x"] = speed / 1000;
}
BENCHMARK(BM_AuthoredStationFastMode)->Unit(benchmark::kMillisecond);

}  // namespace
