/*
 * Keeps the screen's size and safe area in static fields. Both SetResolution forms check the size
 * before writing, so a rejected size leaves the old state whole.
 */
#include "Engine/Host/Screen.h"

#include <stdexcept>
#include <string>

namespace Engine {

// Without a safe area of its own the screen reports its full size, worked out on each call.
Rect Screen::SafeArea() {
    if (s_hasSafeArea) return s_safeArea;
    return Rect(0, 0, static_cast<float>(s_width), static_cast<float>(s_height));
}

void Screen::CheckSize(int width, int height) {
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("A screen needs a positive size; got " + std::to_string(width) + "x" +
                                    std::to_string(height) + ".");
}

void Screen::SetResolution(int width, int height) {
    CheckSize(width, height);
    s_width = width;
    s_height = height;
    // An area given for the old size no longer applies, so SafeArea falls back to the whole new
    // screen.
    s_hasSafeArea = false;
}

void Screen::SetResolution(int width, int height, const Rect& safeArea) {
    CheckSize(width, height);
    s_width = width;
    s_height = height;
    SetSafeArea(safeArea);
}

void Screen::SetSafeArea(const Rect& safeArea) {
    s_safeArea = safeArea;
    s_hasSafeArea = true;
}

void Screen::Reset() {
    s_width = DefaultWidth;
    s_height = DefaultHeight;
    s_hasSafeArea = false;
    s_safeArea = {};
    s_sleepTimeout = SleepTimeout::SystemSetting;
}

}  // namespace Engine
