/*
 * Keeps one screen state per host and serves every static accessor from it through Current(). The
 * safe area is stored only when one is set; otherwise it is worked out from the current size at
 * each read. Sizes are checked before any write, so a refused size leaves the state unchanged.
 */
#include "Engine/Rendering/Screen.h"

#include <stdexcept>
#include <string>

#include "Engine/Core/HostLocal.h"

namespace Engine {

struct Screen::State {
    int width = DefaultWidth;
    int height = DefaultHeight;
    bool hasSafeArea = false;
    Rect safeArea{};
    int sleepTimeout = SleepTimeout::SystemSetting;
    int targetFrameRate = PlatformDefaultFrameRate;
};

Screen::State& Screen::Current() {
    static HostLocal<State> state;
    return state.Get();
}

int Screen::Width() { return Current().width; }
int Screen::Height() { return Current().height; }
int Screen::SleepTimeout() { return Current().sleepTimeout; }
void Screen::SetSleepTimeout(int value) { Current().sleepTimeout = value; }
int Screen::TargetFrameRate() { return Current().targetFrameRate; }
void Screen::SetTargetFrameRate(int framesPerSecond) {
    // Folds every value below 1 into one marker: 0 and -30 both read back as -1, while 30 stays
    // 30.
    Current().targetFrameRate = framesPerSecond < 1 ? PlatformDefaultFrameRate : framesPerSecond;
}

Rect Screen::SafeArea() {
    const State& s = Current();
    if (s.hasSafeArea) return s.safeArea;
    return Rect(0, 0, static_cast<float>(s.width), static_cast<float>(s.height));
}

void Screen::CheckSize(int width, int height) {
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("A screen needs a positive size; got " + std::to_string(width) + "x" +
                                    std::to_string(height) + ".");
}

void Screen::SetResolution(int width, int height) {
    CheckSize(width, height);
    State& s = Current();
    s.width = width;
    s.height = height;
    // A safe area set earlier was measured for the old size, so it is dropped; after 1920 by 1080
    // the area reads 0, 0, 1920, 1080.
    s.hasSafeArea = false;
}

void Screen::SetResolution(int width, int height, const Rect& safeArea) {
    CheckSize(width, height);
    Current().width = width;
    Current().height = height;
    // Stored after the size, and unlike the other overload it leaves hasSafeArea on.
    SetSafeArea(safeArea);
}

void Screen::SetSafeArea(const Rect& safeArea) {
    Current().safeArea = safeArea;
    Current().hasSafeArea = true;
}

}  // namespace Engine
