#pragma once

namespace Engine {

// The engine's own splash screen, shown by the platform before the game's first picture. A
// headless host shows none, so a run starts with it over; a test holds it with Begin and lets it
// end with Stop. Per run.
class SplashScreen {
public:
    SplashScreen() = delete;

    static bool IsFinished();
    // Shows it: IsFinished is false until Stop.
    static void Begin();
    static void Stop();
};

}  // namespace Engine
