/*
 * Keeps focus, pause, opened addresses and the first start-up failure per host, and announces
 * changes through events. The setters store before they raise, so a handler that asks for the
 * state gets the new value. Quit and the data path need a running host.
 */
#include "Engine/Core/Application.h"

#include "Engine/Core/Debug.h"
#include "Engine/Core/HostLocal.h"
#include "Engine/Core/Run.h"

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
    IRun& host = IRun::Require();
    if (host.QuitRequested()) return;
    // Raised before the host is told to stop, so that handlers run ahead of the stop request.
    quitting.Raise();
    host.Quit();
}

std::string Application::PersistentDataPath() { return IRun::Require().DataPath().string(); }

namespace {
HostLocal<std::vector<std::string>> s_openedUrls;
HostLocal<std::string> s_startupFailure;
}  // namespace

void Application::ReportStartupFailure(const std::string& message) {
    std::string& first = s_startupFailure.Get();
    // An empty string means that nothing was reported yet, so an empty message is kept as a fixed
    // text; the event still carries the original.
    if (first.empty()) first = message.empty() ? "The start-up failed." : message;
    startupFailed.Raise(message);
}

const std::string& Application::StartupFailure() { return s_startupFailure.Get(); }

void Application::OpenURL(const std::string& url) {
    s_openedUrls.Get().push_back(url);
    Debug::Log("[Application] Open URL: " + url);
}

const std::vector<std::string>& Application::OpenedURLs() { return s_openedUrls.Get(); }

}  // namespace Engine
