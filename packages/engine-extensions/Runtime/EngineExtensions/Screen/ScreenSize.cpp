/*
 * Reads the current screen size and turns the safe area into insets from the four edges.
 */
#include "EngineExtensions/Screen/ScreenSize.h"

namespace Brannock {

ScreenResolution ScreenSize::Resolution() {
    s_resolution = ScreenResolution(Engine::Screen::Width(), Engine::Screen::Height());
    return s_resolution;
}

Offset ScreenSize::SafeAreaOffset() {
    const ScreenResolution screen = Resolution();
    const Engine::Rect area = SafeArea();
    const auto w = static_cast<float>(screen.Width());
    const auto h = static_cast<float>(screen.Height());
    // With y counted from the bottom, a 1000 by 2000 screen and an area at y 50 with height 1850
    // give top 100 and bottom 50.
    return Offset(h - (area.y + area.height), w - (area.x + area.width), area.y, area.x);
}

}  // namespace Brannock
