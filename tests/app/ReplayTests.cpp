// The host program itself, run as a person runs it: two fast runs from two fresh data folders with
// the same options write the same bytes in every file; a run with another seed writes others, and
// the wallet's save holds the balance the run reported.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Storage/AtomicFile.h"
#include "Scripts/Data/Codec/RecordCodec.h"
#include "Scripts/Data/EncryptionUtilities.h"
#include "Scripts/Data/PlayerData.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Long enough for the boot, the consent, the loading page and a few minutes of the station.
constexpr const char* GameSeconds = "240";

struct ProgramRun {
    int exitCode = -1;
    std::string output;  // standard output: the status lines and the summary
    std::map<std::string, std::string> files;
};

std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

ProgramRun RunGeartide(const fs::path& data, const std::vector<std::string>& extra) {
    const fs::path output = data.string() + ".out";
    std::string command = Quoted(GEARTIDE_BINARY) + " --fast --seconds " + GameSeconds + " --log-level warning --input " +
                          Quoted(GEARTIDE_REPLAY_INPUT) + " --data " + Quoted(data.string());
    for (const auto& arg : extra) command += " " + Quoted(arg);
    command += " >" + Quoted(output.string());
    ProgramRun run;
    const int status = std::system(command.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.output = Engine::AtomicFile::ReadAll(output);
    std::error_code ec;
    if (fs::exists(data, ec))
        for (const auto& entry : fs::recursive_directory_iterator(data))
            if (entry.is_regular_file()) run.files[fs::relative(entry.path(), data).string()] = Engine::AtomicFile::ReadAll(entry.path());
    return run;
}

// The files that are not the run clock's own record.
std::vector<std::string> Saves(const ProgramRun& run) {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : run.files)
        if (name != "run-clock") names.push_back(name);
    return names;
}

// The balance of bucks the run's summary reported at its end.
std::optional<int> ReportedBucks(const std::string& output) {
    static const std::regex line(R"(\n  Bucks (\d+) \(received)");
    std::smatch match;
    if (!std::regex_search(output, match, line)) return std::nullopt;
    return std::stoi(match[1]);
}

bool FirstSceneHoldsNothing() {
    std::ifstream file(fs::path(GEARTIDE_CONTENT_DIR) / "Scenes" / "Splash.json");
    const auto scene = nlohmann::json::parse(file, nullptr, false);
    return !scene.is_discarded() && scene.value("objects", nlohmann::json::array()).empty();
}

TEST(GeartideReplay, TwoRunsWithTheSameOptionsWriteTheSameBytes) {
    if (FirstSceneHoldsNothing())
        GTEST_SKIP() << "The first scene \"Splash\" holds nothing: this build's host boots no game and saves nothing to compare.";

    TestSupport::TempFolder scratch("replay");
    const ProgramRun first = RunGeartide(scratch.Path() / "first", {});
    const ProgramRun second = RunGeartide(scratch.Path() / "second", {});
    const ProgramRun otherSeed = RunGeartide(scratch.Path() / "other-seed", {"--seed", "7"});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    ASSERT_EQ(second.exitCode, 0) << second.output;
    ASSERT_EQ(otherSeed.exitCode, 0) << otherSeed.output;

    ASSERT_FALSE(Saves(first).empty()) << "the run saved nothing:\n" << first.output;
    EXPECT_NE(first.output.find("\n  Staff "), std::string::npos) << "the station was not running at the end:\n" << first.output;

    // Every file, byte for byte (the data folder's lock is on the folder itself, not a file).
    int compared = 0;
    for (const auto& [name, bytes] : first.files) {
        SCOPED_TRACE(name);
        auto same = second.files.find(name);
        ASSERT_NE(same, second.files.end()) << "missing from the second run";
        EXPECT_EQ(same->second.size(), bytes.size());
        EXPECT_TRUE(same->second == bytes) << "differs in the second run";
        ++compared;
    }
    EXPECT_EQ(second.files.size(), first.files.size()) << "the second run wrote files the first did not";
    EXPECT_EQ(second.output, first.output) << "the status lines differ";
    EXPECT_GT(compared, 1);

    // The saves hold what the run drew from its seed (the masked numbers' offsets): another seed
    // writes other bytes, so the comparison above could have failed.
    int differing = 0;
    for (const auto& name : Saves(first)) {
        auto there = otherSeed.files.find(name);
        differing += there == otherSeed.files.end() || there->second != first.files.at(name);
    }
    EXPECT_GT(differing, 0) << "no save depends on the seed";

    // The wallet's save holds the balance the run reported at its end.
    const std::string wallet = Geartide::EncryptionUtilities::GetMD5Hash("PlayerDataManager");
    ASSERT_EQ(first.files.count(wallet), 1u) << "no wallet saved";
    Geartide::Data::PlayerData saved;
    Geartide::Data::Codec::DecodeInto(std::string_view(first.files.at(wallet)), saved);
    const auto reported = ReportedBucks(first.output);
    ASSERT_TRUE(reported.has_value()) << first.output;
    EXPECT_EQ(static_cast<int>(saved.Bucks), *reported);
}

}  // namespace
