#pragma once

#include <optional>

#include "Engine/Math/Rect.h"
#include "Engine/Rendering/Screen.h"
#include "EngineExtensions/Screen/Corners.h"
#include "MainThreadHelper/ThreadSafeEvent.h"

namespace Engine {
class Host;
}

namespace Brannock {

// The last seen screen size and safe area, and ResolutionChanged whenever the screen's pixel size
// changes (checked once per frame, before the frame would be drawn). Pixels, origin bottom-left.
// What it has seen belongs to the running host.
class ScreenUtility {
public:
    ScreenUtility() = delete;

    // Raised on the main thread; subscribing and unsubscribing are safe from any thread.
    static inline ThreadSafeEvent<Engine::Resolution> ResolutionChanged;

    // Registers Init as a hook that runs once the host's first scene has loaded.
    static void Install(Engine::Host& host);
    // Starts watching the running host's screen: the safe area becomes the whole screen and the
    // last seen size 0 by 0, so the first checked frame raises ResolutionChanged once.
    static void Init();

    // The screen's size now, as a new record (refresh rate 0).
    static Engine::Resolution Resolution();
    // The safe area seen at the last change.
    static Engine::Rect SafeArea();
    // The screen's safe area now.
    static Engine::Rect GetSafeAreaRect();
    static Engine::Rect GetSafeArea(const Engine::Resolution& resolution);
    // The last seen safe area in screen fractions: BottomLeft and UpperRight set, the other two zero.
    static Corners SafeAreaCorners();

    // Makes a size current by hand: raises ResolutionChanged and tells every
    // IScreenResolutionListener on an active object of the loaded scenes. The safe area seen is
    // not changed; the next checked frame restores the real size if it differs.
    static void Set(const Engine::Resolution& resolution, const Engine::Rect& safeArea);
    static const std::optional<Engine::Rect>& CustomSafeArea();

private:
    struct State;
    static State& Current();
    static void Check();
};

}  // namespace Brannock
