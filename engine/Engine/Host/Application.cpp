/*
 * Keeps the focus and pause flags of the running host and raises the matching event whenever one
 * is set, even to the value it had. Each setter stores first, so a handler that asks IsFocused or
 * IsPaused gets the new value.
 */
#include "Engine/Host/Application.h"

#include "Engine/Core/HostLocal.h"
#include "Engine/Host/Host.h"

namespace Engine {

namespace {
struct AppState {
    bool focused = true;
    bool paused = false;
};

AppState& State() {
    static HostLocal<AppState> state;
    return state.Get();
}
}  // namespace

bool Application::IsFocused() { return State().focused; }
bool Application::IsPaused() { return State().paused; }

void Application::SetFocus(bool focused) {
    State().focused = focused;
    focusChanged.Raise(focused);
}

void Application::SetPause(bool paused) {
    State().paused = paused;
    pauseChanged.Raise(paused);
}

void Application::Quit() {
    Host& host = Host::Require();
    // Once the host has been asked to quit, further calls raise nothing.
    if (host.QuitRequested()) return;
    quitting.Raise();
    host.Quit();
}

std::string Application::PersistentDataPath() { return Host::Require().DataPath().string(); }

}  // namespace Engine
