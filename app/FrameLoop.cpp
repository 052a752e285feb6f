/*
 * Steps a host frame by frame until a stop condition holds, pacing the frames by the steady clock
 * unless the run is fast.
 */
#include "FrameLoop.h"

#include "Engine/Core/Application.h"
#include "Engine/Host/Host.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Time/Time.h"

namespace Geartide::App {

float FrameLength() {
    const int rate = Engine::Screen::TargetFrameRate();
    return rate > 0 ? 1.0f / static_cast<float>(rate) : FrameSeconds;
}

long RunFrameLoop(Engine::Host& host, const RunOptions& options, const WaitUntil& waitUntil) {
    auto due = std::chrono::steady_clock::now();
    long frames = 0;
    float length = FrameLength();
    while (!host.QuitRequested() && Engine::Application::StartupFailure().empty()) {
        if (options.frames && frames >= *options.frames) break;
        // The small allowance absorbs rounding: a sum of frame lengths landing just under the
        // limit would otherwise cost an extra frame.
        if (options.seconds && Engine::Time::UnscaledTimeAsDouble() + 1e-9 >= *options.seconds) break;
        if (frames > 0 && !options.fast) {
            // Counted from the previous due time, not from now, so one late frame does not delay
            // those after it.
            due += std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(length));
            waitUntil(due);
        }
        // Read anew for each frame, as the game may change its target rate while running.
        length = FrameLength();
        host.RunFrame(length);
        ++frames;
    }
    return frames;
}

}  // namespace Geartide::App
