// The host program itself, run as a person runs it: two fast runs from two fresh data folders with
// the same options write the same bytes in every file; a run with another seed writes others, and
// the wallet's save holds the balance the run reported.
#include <gtest/gtest.h>

#include <string>

#include "ProgramRun.h"
#include "Scripts/Data/Codec/RecordCodec.h"
#include "Scripts/Data/EncryptionUtilities.h"
#include "Scripts/Data/PlayerData.h"
#include "support/TempFolder.h"

namespace {

using namespace TestSupport;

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

// The long session: four days of a greedy player, each an opening of the app, closed for a night
// in between. Two runs from fresh folders write the same saves and analytics lines, and each
// opening started on the clock the night moved on. About 2 x 130 s in the sanitizer build (load 4).
TEST(GeartideReplay, TheLongSessionReplaysByteForByte) {
    if (FirstSceneHoldsNothing())
        GTEST_SKIP() << "The first scene \"Splash\" holds nothing: this build's host boots no game and saves nothing to compare.";

    TestSupport::TempFolder scratch("replay-days");
    const std::string seconds = std::to_string(GEARTIDE_LONG_SESSION_SECONDS);
    const ProgramRun first = RunGeartideScript(scratch.Path() / "first", GEARTIDE_LONG_SESSION_INPUT, seconds, {});
    const ProgramRun second = RunGeartideScript(scratch.Path() / "second", GEARTIDE_LONG_SESSION_INPUT, seconds, {});
    ASSERT_EQ(first.exitCode, 0) << first.output << first.errors;
    ASSERT_EQ(second.exitCode, 0) << second.output << second.errors;
    EXPECT_EQ(first.errors, "") << "the long session warns of nothing";

    // Three nights of 16 hours away, and analytics started once an opening.
    int closes = 0;
    for (auto at = first.output.find("the app closes; it opens again 16:00:00 later"); at != std::string::npos;
         at = first.output.find("the app closes", at + 1))
        ++closes;
    EXPECT_EQ(closes, 3) << first.output;
    ASSERT_EQ(first.files.count("analytics-events.jsonl"), 1u);
    const std::string& events = first.files.at("analytics-events.jsonl");
    int activations = 0;
    for (auto at = events.find(R"("call":"activate")"); at != std::string::npos; at = events.find(R"("call":"activate")", at + 1))
        ++activations;
    EXPECT_EQ(activations, 4) << "analytics start once an opening";
    const auto repaired = ReportedCarsRepaired(first.output);
    ASSERT_TRUE(repaired.has_value()) << first.output;
    EXPECT_GT(*repaired, 20) << "the station was not worked";

    int compared = 0;
    for (const auto& [name, bytes] : first.files) {
        SCOPED_TRACE(name);
        auto same = second.files.find(name);
        ASSERT_NE(same, second.files.end()) << "missing from the second run";
        EXPECT_TRUE(same->second == bytes) << "differs in the second run";
        ++compared;
    }
    EXPECT_EQ(second.files.size(), first.files.size()) << "the second run wrote files the first did not";
    EXPECT_GT(compared, 2);
    EXPECT_EQ(second.output, first.output) << "the status lines differ";
}

}  // namespace
