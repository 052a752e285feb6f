#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Event.h"

namespace Engine {

// The application as the game sees it: focus, pause and quit, the persistent data folder and the
// values the build gives it. Focus and pause come from the host (a test or the program injects
// them); time spent in the background is a jump of the wall clock (Clock::Advance). Main thread.
class Application {
public:
    Application() = delete;

    // Raised by SetFocus, SetPause and Quit.
    static inline Event<bool> focusChanged;
    static inline Event<bool> pauseChanged;
    static inline Event<> quitting;
    // The immediate-mode interface callback; a headless host has none unless it raises it.
    static inline Event<> gui;

    // Of the running host: a new host starts focused and not paused.
    static bool IsFocused();
    static bool IsPaused();
    // Record the state and raise the event, also when the state is unchanged: the host reports
    // what the system told it.
    static void SetFocus(bool focused);
    static void SetPause(bool paused);
    // Raises quitting once, then asks the running host to stop; throws std::logic_error without one.
    static void Quit();

    // The running host's data folder; throws std::logic_error when no host runs.
    static std::string PersistentDataPath();

    // The game's start-up failed past recovery (its boot chain ended on an error); the host that
    // runs it decides what to do (the program prints it and exits). The first report of a run is
    // kept; each report is raised.
    static inline Event<const std::string&> startupFailed;
    static void ReportStartupFailure(const std::string& message);
    // The first failure reported in this run; empty when none.
    static const std::string& StartupFailure();

    // Asks the system to open the address in its browser. Headless, nothing opens: the address is
    // written to the log and kept for the run.
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& OpenedURLs();

    static const std::string& Version() { return s_version; }
    static void SetVersion(std::string version) { s_version = std::move(version); }
    static const std::string& ProductName() { return s_productName; }
    static void SetProductName(std::string name) { s_productName = std::move(name); }
    static const std::string& CompanyName() { return s_companyName; }
    static void SetCompanyName(std::string name) { s_companyName = std::move(name); }

private:
    static inline std::string s_version = "1.0.0";
    static inline std::string s_productName = "Geartide";
    static inline std::string s_companyName = "Vantor Games";
};

}  // namespace Engine
