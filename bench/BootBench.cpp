// The boot as the host program runs it in fast mode, consent given on an earlier launch: from
// "Splash" through the consent flow, the loading page and the core's preload to the in-game
// page's show complete. Fast mode waits for nothing, so the wall time is what the frames cost
// beyond the fixed waits of the road (the splash's hold, the stand-ins' answers, the fades),
// which only pass as game time.
#include <stdexcept>

#include <benchmark/benchmark.h>

#include "Engine/Testing/TestHost.h"
#include "Engine/Time/Time.h"
#include "Scripts/UI/Page/CorePage/CorePage.h"
#include "Scripts/UI/UIFlow/Page.h"
#include "support/BootRun.h"
#include "support/TempFolder.h"

namespace {

void BM_BootFromTheSplashToTheInGamePage(benchmark::State& state) {
    double gameSeconds = 0, frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            TestSupport::TempFolder data("boot-bench");
            TestSupport::BootRun run(data.DataOptions());
            bool shown = false;
            Engine::ScopedSubscription opened = Geartide::Page::OpenCompleted.Subscribe([&](Geartide::Page* page) {
                shown = shown || dynamic_cast<Geartide::CorePage*>(page) != nullptr;
            });
            const long startFrame = Engine::Time::FrameCount();
            state.ResumeTiming();
            run.Boot({}, true);
            for (int frame = 0; !shown && frame < 60 * 60; ++frame) run.host.RunFrame(Engine::TestHost::DefaultDelta);
            state.PauseTiming();
            if (!shown) throw std::runtime_error("the in-game page did not show within a minute of game time");
            gameSeconds += Engine::Time::UnscaledTime();
            frames += static_cast<double>(Engine::Time::FrameCount() - startFrame);
        }
        state.ResumeTiming();
    }
    state.counters["game_s"] = benchmark::Counter(gameSeconds / static_cast<double>(state.iterations()));
    state.counters["frames"] = benchmark::Counter(frames / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_BootFromTheSplashToTheInGamePage)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
