/*
 * Drives the frame loop on an empty test host with a wait callback that only notes each due time,
 * so pacing is checked without sleeping. A table pairs run options with the frames and waits they
 * must give. A wait stands between two frames, so a paced run of n frames waits n - 1 times, and a
 * fast run does not wait.
 */
#include <chrono>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Host/Host.h"
#include "Engine/Testing/TestHost.h"
#include "FrameLoop.h"

namespace {

using Geartide::App::RunOptions;
using Clock = std::chrono::steady_clock;

struct LoopRun {
    long frames = 0;
    std::vector<Clock::time_point> waits;
};

// The count starts at 1, so the default quitAtFrame of 0 matches no frame and the options alone
// must end the loop.
LoopRun RunLoop(const RunOptions& options, int quitAtFrame = 0) {
    Engine::TestHost host;
    host.BootEmpty();
    int frame = 0;
    host.AddRunner(Engine::FramePhase::Update, [&] {
        if (++frame == quitAtFrame) host.Quit();
    });
    LoopRun run;
    run.frames = Geartide::App::RunFrameLoop(host, options, [&](Clock::time_point due) { run.waits.push_back(due); });
    return run;
}

TEST(FrameLoopTest, WaitsBetweenFramesAndNeverAfterTheLast) {
    struct Case {
        const char* what;
        RunOptions options;
        int quitAtFrame;
        long frames;
        std::size_t waits;
    };
    RunOptions three;
    three.frames = 3;
    RunOptions fast = three;
    fast.fast = true;
    RunOptions oneFrame;
    oneFrame.frames = 1;
    RunOptions seconds;
    seconds.seconds = 0.1;  // six frames of 1/60 s
    // Sets no frame or time limit, so its case ends only through the Quit in frame 4.
    RunOptions untilQuit;
    const Case cases[] = {
        {"three frames", three, 0, 3, 2},
        {"fast frames", fast, 0, 3, 0},
        {"one frame", oneFrame, 0, 1, 0},
        {"a span of game time", seconds, 0, 6, 5},
        {"until the game quits", untilQuit, 4, 4, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoopRun run = RunLoop(c.options, c.quitAtFrame);
        EXPECT_EQ(run.frames, c.frames);
        // The number of waits is settled before their spacing is read; a single wait or none skips
        // the loop below.
        ASSERT_EQ(run.waits.size(), c.waits);
        // Each wait is for the frame after the one before: one frame length later.
        for (std::size_t i = 1; i < run.waits.size(); ++i) {
            const auto step = std::chrono::duration<double>(run.waits[i] - run.waits[i - 1]).count();
            EXPECT_NEAR(step, Geartide::App::FrameSeconds, 1e-6);
        }
    }
}

}  // namespace
