#pragma once

// The host program itself, run as a person runs it: one fast run of the demo's script on a data
// folder, with what it printed on standard output and every file it left there.

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Storage/AtomicFile.h"

namespace TestSupport {

namespace fs = std::filesystem;

// Long enough for the boot, the consent, the loading page and a few minutes of the station.
inline constexpr const char* GameSeconds = "240";

struct ProgramRun {
    int exitCode = -1;
    std::string output;  // standard output: the status lines and the summary
    std::string errors;  // standard error: the log from warnings up
    std::map<std::string, std::string> files;
};

inline std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// A fast run of the script for the given seconds of game time.
inline ProgramRun RunGeartideScript(const fs::path& data, const std::string& script, const std::string& seconds,
                                    const std::vector<std::string>& extra) {
    const fs::path output = data.string() + ".out";
    std::string command = Quoted(GEARTIDE_BINARY) + " --fast --seconds " + seconds + " --log-level warning --input " +
                          Quoted(script) + " --data " + Quoted(data.string());
    for (const auto& arg : extra) command += " " + Quoted(arg);
    const fs::path errors = data.string() + ".err";
    command += " >" + Quoted(output.string()) + " 2>" + Quoted(errors.string());
    ProgramRun run;
    const int status = std::system(command.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.output = Engine::AtomicFile::ReadAll(output);
    run.errors = Engine::AtomicFile::ReadAll(errors);
    std::error_code ec;
    if (fs::exists(data, ec))
        for (const auto& entry : fs::recursive_directory_iterator(data))
            if (entry.is_regular_file()) run.files[fs::relative(entry.path(), data).string()] = Engine::AtomicFile::ReadAll(entry.path());
    return run;
}

inline ProgramRun RunGeartide(const fs::path& data, const std::vector<std::string>& extra) {
    return RunGeartideScript(data, GEARTIDE_REPLAY_INPUT, GameSeconds, extra);
}

// The files that are not the run clock's own record.
inline std::vector<std::string> Saves(const ProgramRun& run) {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : run.files)
        if (name != "run-clock") names.push_back(name);
    return names;
}

// The balance of bucks the run's summary reported at its end.
inline std::optional<int> ReportedBucks(const std::string& output) {
    static const std::regex line(R"(\n  Bucks (\d+) \(received)");
    std::smatch match;
    if (!std::regex_search(output, match, line)) return std::nullopt;
    return std::stoi(match[1]);
}

// A currency's line of the run's summary: its balance at the end, what came in and went out.
struct ReportedCurrency {
    int balance = 0;
    int received = 0;
    int spent = 0;
    // The balance the run started from.
    int AtStart() const { return balance - received + spent; }
};
inline std::optional<ReportedCurrency> ReportedWallet(const std::string& output, const std::string& currency) {
    const std::regex line("\n  " + currency + R"( (\d+) \(received (\d+), spent (\d+)\))");
    std::smatch match;
    if (!std::regex_search(output, match, line)) return std::nullopt;
    return ReportedCurrency{std::stoi(match[1]), std::stoi(match[2]), std::stoi(match[3])};
}
// The cars repaired in the whole run, from its summary.
inline std::optional<int> ReportedCarsRepaired(const std::string& output) {
    static const std::regex line(R"(game time \(\d+ frames\): \d+ clients? served, (\d+) cars? repaired)");
    std::smatch match;
    if (!std::regex_search(output, match, line)) return std::nullopt;
    return std::stoi(match[1]);
}

// Whether the first scene "Splash" holds nothing: a host built so boots no game and saves nothing.
inline bool FirstSceneHoldsNothing() {
    std::ifstream file(fs::path(GEARTIDE_CONTENT_DIR) / "Scenes" / "Splash.json");
    const auto scene = nlohmann::json::parse(file, nullptr, false);
    return !scene.is_discarded() && scene.value("objects", nlohmann::json::array()).empty();
}

}  // namespace TestSupport
