#include "Engine/Host/Application.h"

#include "Engine/Host/Host.h"

namespace Engine {

void Application::SetFocus(bool focused) {
    s_focused = focused;
    focusChanged.Raise(focused);
}

void Application::SetPause(bool paused) {
    s_paused = paused;
    pauseChanged.Raise(paused);
}

void Application::Quit() {
    Host& host = Host::Require();
    if (host.QuitRequested()) return;
    quitting.Raise();
    host.Quit();
}

std::string Application::PersistentDataPath() { return Host::Require().DataPath().string(); }

}  // namespace Engine
