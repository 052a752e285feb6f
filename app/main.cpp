#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <thread>

#include "CommandLine.h"
#include "ConsoleInput.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Debug.h"
#include "Engine/Host/Host.h"
#include "Engine/Input/InputScript.h"
#include "Engine/Storage/DataFolderLock.h"
#include "Engine/Time/Time.h"
#include "FrameLoop.h"
#include "GameSetup.h"
#include "RunClock.h"
#include "StatusReporter.h"

namespace {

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
    const auto& o = parsed.options;
    if (o.help) {
        std::cout << Usage();
        return 0;
    }

    Engine::Debug::SetMinimumLevel(o.logLevel);
    std::optional<Engine::InputScript> script;
    if (!o.inputScript.empty()) {
        try {
            script = Engine::InputScript::Load(o.inputScript);
        } catch (const std::exception& e) {
            std::cerr << "geartide: " << e.what() << "\n";
            return 2;
        }
    }
    Engine::HostOptions hostOptions;
    hostOptions.dataPath = o.dataPath.empty() ? DefaultDataPath() : std::filesystem::path(o.dataPath);
    hostOptions.clockFollowsFrames = o.fast;
    if (!o.contentPath.empty()) {
        std::error_code ec;
        if (!std::filesystem::is_directory(o.contentPath, ec)) {
            std::cerr << "geartide: the content folder " << o.contentPath << " is not a folder\n";
            return 2;
        }
        hostOptions.contentPath = o.contentPath;
    }
    hostOptions.randomSeed = o.seed;
    hostOptions.deviceUniqueIdentifier = o.deviceId;

    try {
        Engine::Host host(hostOptions);
        RunClock clock(host, o.fast, o.startTime.value_or(RunClock::DefaultStart()));
        StatusReporter status(host, std::cout);
        InstallGame(host);
        if (script) script->Install(host);
        std::optional<ConsoleInput> console;
        if (Engine::Debug::IsDebugBuild()) console.emplace(host, std::cin);
        host.Boot("Splash");

        const long frames = RunFrameLoop(host, o, [](std::chrono::steady_clock::time_point due) {
            std::this_thread::sleep_until(due);
        });
        // A run that has done its frames or seconds ends as the app does when the player closes it:
        // the game's quit steps run (an interrupted bay upgrade completes, the offline period starts).
        if (!host.QuitRequested() && Engine::Application::StartupFailure().empty()) Engine::Application::Quit();
        clock.Finish();
        status.PrintSummary();
        Engine::Debug::Log("Geartide ran " + std::to_string(frames) + " frames (" +
                           std::to_string(Engine::Time::UnscaledTime()) + " s of game time).");
        // A start-up that cannot go on ends the run instead of showing a screen that never changes.
        if (const std::string& failure = Engine::Application::StartupFailure(); !failure.empty()) {
            std::cerr << "geartide: " << failure << "\n";
            return 1;
        }
    } catch (const Engine::DataFolderError& e) {
        std::cerr << "geartide: " << e.what() << "\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "geartide: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
