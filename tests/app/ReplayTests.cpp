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

}  // namespace
