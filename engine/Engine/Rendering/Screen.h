#pragma once

#include "Engine/Math/Rect.h"

namespace Engine {

// A screen mode: pixel size and refresh rate.
struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;

    bool operator==(const Resolution&) const = default;
};

// Values of Screen::sleepTimeout besides a number of seconds.
struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

// The device screen the game would draw on: pixel size (origin bottom-left, y up), the safe area
// not covered by notches and rounded corners, and the sleep time-out. Nothing is shown headless;
// the host and tests say what the screen is. Each host starts with the defaults.
class Screen {
public:
    Screen() = delete;

    static constexpr int DefaultWidth = 1080;
    static constexpr int DefaultHeight = 1920;
    static constexpr int DefaultRefreshRate = 60;

    static int Width();
    static int Height();
    // The whole screen unless a safe area was set for the current size.
    static Rect SafeArea();
    static Resolution CurrentResolution() { return {Width(), Height(), DefaultRefreshRate}; }

    // A new pixel size; the safe area becomes the whole screen. Throws std::invalid_argument for a
    // size that is not positive.
    static void SetResolution(int width, int height);
    // A new pixel size with its safe area (a device rotation changes both at once).
    static void SetResolution(int width, int height, const Rect& safeArea);
    static void SetSafeArea(const Rect& safeArea);

    static int SleepTimeout();
    static void SetSleepTimeout(int value);

    // Frames a second the game asks for; PlatformDefaultFrameRate leaves the pace to the host.
    // Any value below 1 means the platform default.
    static constexpr int PlatformDefaultFrameRate = -1;
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

private:
    struct State;
    static State& Current();
    static void CheckSize(int width, int height);
};

}  // namespace Engine
