/*
 * Keeps one finished flag per host; it starts true, so a run that never calls Begin counts as past
 * its splash.
 */
#include "Engine/Host/SplashScreen.h"

#include "Engine/Core/HostLocal.h"

namespace Engine {

namespace {

struct State {
    bool finished = true;
};

State& Current() {
    static HostLocal<State> state;
    return state.Get();
}

}  // namespace

bool SplashScreen::IsFinished() { return Current().finished; }
void SplashScreen::Begin() { Current().finished = false; }
void SplashScreen::Stop() { Current().finished = true; }

}  // namespace Engine
