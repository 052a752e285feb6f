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
// the host and tests say what the screen is.
class Screen {
public:
    Screen() = delete;

    static constexpr int DefaultWidth = 1080;
    static constexpr int DefaultHeight = 1920;
    static constexpr int DefaultRefreshRate = 60;

    static int Width() { return s_width; }
    static int Height() { return s_height; }
    // The whole screen unless a safe area was set for the current size.
    static Rect SafeArea();
    static Resolution CurrentResolution() { return {s_width, s_height, DefaultRefreshRate}; }

    // A new pixel size; the safe area becomes the whole screen. Throws std::invalid_argument for a
    // size that is not positive.
    static void SetResolution(int width, int height);
    // A new pixel size with its safe area (a device rotation changes both at once).
    static void SetResolution(int width, int height, const Rect& safeArea);
    static void SetSafeArea(const Rect& safeArea);

    static int SleepTimeout() { return s_sleepTimeout; }
    static void SetSleepTimeout(int value) { s_sleepTimeout = value; }

    // Back to the default size, a full-screen safe area and the system's sleep setting.
    static void Reset();

private:
    static void CheckSize(int width, int height);

    static inline int s_width = DefaultWidth;
    static inline int s_height = DefaultHeight;
    static inline bool s_hasSafeArea = false;
    static inline Rect s_safeArea{};
    static inline int s_sleepTimeout = SleepTimeout::SystemSetting;
};

}  // namespace Engine
