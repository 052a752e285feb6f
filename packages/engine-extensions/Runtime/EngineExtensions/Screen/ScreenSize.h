#pragma once

#include "Engine/Math/Rect.h"
#include "Engine/Rendering/Screen.h"
#include "EngineExtensions/Screen/Offset.h"
#include "EngineExtensions/Screen/ScreenResolution.h"

namespace Brannock {

// The screen's size and safe area read straight from the engine.
class ScreenSize {
public:
    ScreenSize() = delete;

    // The screen's size now (also kept as the last read one).
    static ScreenResolution Resolution();
    static Engine::Rect SafeArea() { return Engine::Screen::SafeArea(); }
    static Engine::Rect GetSafeArea(const ScreenResolution&) { return Engine::Screen::SafeArea(); }
    // The safe area's insets from the screen's edges.
    static Offset SafeAreaOffset();

private:
    static inline ScreenResolution s_resolution{};
};

}  // namespace Brannock
