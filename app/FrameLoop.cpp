#include "FrameLoop.h"

#include "Engine/Host/Host.h"
#include "Engine/Host/Time.h"

namespace Geartide::App {

long RunFrameLoop(Engine::Host& host, const RunOptions& options, const WaitUntil& waitUntil) {
    const auto frameLength =
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(FrameSeconds));
    auto due = std::chrono::steady_clock::now();
    long frames = 0;
    while (!host.QuitRequested()) {
        if (options.frames && frames >= *options.frames) break;
        if (options.seconds && Engine::Time::UnscaledTimeAsDouble() + 1e-9 >= *options.seconds) break;
        if (frames > 0 && !options.fast) {
            due += frameLength;
            waitUntil(due);
        }
        host.RunFrame(FrameSeconds);
        ++frames;
    }
    return frames;
}

}  // namespace Geartide::App
