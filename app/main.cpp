/*
 * Turns the command line into run options, checks them, and hands them to RunSession, whose result
 * becomes the exit code. A bad argument, an input script that fails to load or a content path that
 * is not a folder ends the program with code 2 before any session starts.
 */
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <thread>

#include "CommandLine.h"
#include "ConsoleInput.h"
#include "Engine/Core/Debug.h"
#include "Session.h"
#include "SessionScript.h"

namespace {

// The first variable that is set and not empty wins, XDG_DATA_HOME before HOME; with neither, the
// folder lies under the current directory.
std::filesystem::path DefaultDataPath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "geartide";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "geartide";
    return std::filesystem::current_path() / "geartide-data";
}

}  // namespace

int main(int argc, char** argv) {
    using namespace Geartide::App;
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = ParseCommandLine(args);
    if (!parsed.error.empty()) {
        std::cerr << "geartide: " << parsed.error << "\n\n" << Usage();
        return 2;
    }
    RunOptions o = parsed.options;
    if (o.help) {
        std::cout << Usage();
        return 0;
    }

    Engine::Debug::SetMinimumLevel(o.logLevel);
    std::optional<SessionScript> script;
    if (!o.inputScript.empty()) {
        try {
            script = SessionScript::Load(o.inputScript);
        } catch (const std::exception& e) {
            std::cerr << "geartide: " << e.what() << "\n";
            return 2;
        }
    }
    if (o.dataPath.empty()) o.dataPath = DefaultDataPath().string();
    if (!o.contentPath.empty()) {
        std::error_code ec;
        // With the error code overload, a path that cannot be examined counts as not a folder
        // instead of throwing.
        if (!std::filesystem::is_directory(o.contentPath, ec)) {
            std::cerr << "geartide: the content folder " << o.contentPath << " is not a folder\n";
            return 2;
        }
    }
    SessionIo io{std::cout, std::cerr,
                 [](std::chrono::steady_clock::time_point due) { std::this_thread::sleep_until(due); }, {}, {}, {}};
    // Development builds: debug console commands on standard input, run by each opening in turn.
    std::optional<ConsoleInput> console;
    if (Engine::Debug::IsDebugBuild()) {
        console.emplace(std::cin);
        // The callbacks hold console by reference, which works because it lives in main until
        // RunSession has returned.
        io.onOpen = [&](Engine::Host& host) { console->Attach(host); };
        io.onClose = [&](Engine::Host&) { console->Detach(); };
    }
    return RunSession(o, script ? &*script : nullptr, io);
}
