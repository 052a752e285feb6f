#pragma once

#include <chrono>
#include <functional>

#include "CommandLine.h"

namespace Engine {
class Host;
}

namespace Geartide::App {

// The length of one frame of the host program when the game asks for no frame rate of its own.
inline constexpr float FrameSeconds = 1.0f / 60.0f;
// The length of a frame at the game's target frame rate (Screen::TargetFrameRate), else FrameSeconds.
float FrameLength();

using WaitUntil = std::function<void(std::chrono::steady_clock::time_point)>;

// Runs frames until the host is asked to quit, the game reports a failed start-up
// (Application::StartupFailure) or a limit of the options is reached. Without the fast option it
// waits between two frames for the next one to be due; after the last frame it returns at once.
// Answers how many frames ran.
long RunFrameLoop(Engine::Host& host, const RunOptions& options, const WaitUntil& waitUntil);

}  // namespace Geartide::App
