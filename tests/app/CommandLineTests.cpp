#include <gtest/gtest.h>

#include "CommandLine.h"

using namespace Geartide::App;

TEST(CommandLine, ReadsEveryOption) {
    auto r = ParseCommandLine(
        {"--data", "/tmp/x", "--frames", "30", "--fast", "--log-level", "error", "--input", "taps.txt", "--content", "/c"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.contentPath, "/c");
    EXPECT_EQ(r.options.inputScript, "taps.txt");
    EXPECT_EQ(r.options.dataPath, "/tmp/x");
    EXPECT_EQ(r.options.frames, 30);
    EXPECT_FALSE(r.options.seconds.has_value());
    EXPECT_TRUE(r.options.fast);
    EXPECT_EQ(r.options.logLevel, Engine::LogType::Error);

    r = ParseCommandLine({"--fast", "--seed", "-12", "--start-time", "2026-03-01T11:30:00+02:00"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.seed, -12);
    ASSERT_TRUE(r.options.startTime.has_value());
    EXPECT_EQ(r.options.startTime->utc, Engine::DateTime(2026, 3, 1, 9, 30, 0, 0, Engine::DateTimeKind::Utc));
    EXPECT_EQ(r.options.startTime->offset, Engine::TimeSpan(2, 0, 0));

    r = ParseCommandLine({"--device-id", "3F2504E0-4F89-11D3-9A0C-0305E82C3301"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.deviceId, "3F2504E0-4F89-11D3-9A0C-0305E82C3301") << "kept as given, as a platform reports it";
}

TEST(CommandLine, DefaultsToTenSecondsInRealTime) {
    auto r = ParseCommandLine({});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.seconds, 10.0);
    EXPECT_FALSE(r.options.fast);
    EXPECT_EQ(r.options.seed, 0);
    EXPECT_FALSE(r.options.startTime.has_value());
    EXPECT_EQ(r.options.deviceId, "") << "the engine's default device";
}

TEST(CommandLine, AcceptsTheLongestRun) {
    auto r = ParseCommandLine({"--seconds", "1e9"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.seconds, MaxRunSeconds);
    r = ParseCommandLine({"--frames", "60000000000"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.frames, MaxRunFrames);
}

TEST(CommandLine, RejectsBadInputWithAClearMessage) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    const Case cases[] = {
        {{"--frames"}, "option --frames needs a value"},
        {{"--frames", "-3"}, "--frames needs a whole number from 1 to 60000000000, got '-3'"},
        {{"--frames", "12x"}, "--frames needs a whole number from 1 to 60000000000, got '12x'"},
        {{"--frames", "60000000001"}, "--frames needs a whole number from 1 to 60000000000, got '60000000001'"},
        {{"--seconds", "0"}, "--seconds needs a positive number of at most 1e9, got '0'"},
        {{"--seconds", "inf"}, "--seconds needs a positive number of at most 1e9, got 'inf'"},
        {{"--seconds", "infinity"}, "--seconds needs a positive number of at most 1e9, got 'infinity'"},
        {{"--seconds", "nan"}, "--seconds needs a positive number of at most 1e9, got 'nan'"},
        {{"--seconds", "1e999"}, "--seconds needs a positive number of at most 1e9, got '1e999'"},
        // Game time stops moving near 10^14 s: a run asked to last longer would never end.
        {{"--seconds", "1e300"}, "--seconds needs a positive number of at most 1e9, got '1e300'"},
        {{"--seconds", "1000000000.5"}, "--seconds needs a positive number of at most 1e9, got '1000000000.5'"},
        {{"--log-level", "loud"}, "--log-level must be log, warning, error or exception, got 'loud'"},
        {{"--wat"}, "unknown option '--wat'"},
        {{"--input", ""}, "--input needs a file"},
        {{"--seed", "2147483648"}, "--seed needs a whole number from -2147483648 to 2147483647, got '2147483648'"},
        {{"--seed", "7.5"}, "--seed needs a whole number from -2147483648 to 2147483647, got '7.5'"},
        {{"--fast", "--start-time", "tomorrow"},
         "--start-time needs a time such as 2026-01-01T09:00:00Z or 2026-01-01T11:00:00+02:00, got 'tomorrow'"},
        {{"--start-time", "2026-01-01T09:00:00Z"}, "--start-time sets the clock of fast mode: add --fast"},
        // The id is shown on screen: nothing that could be read as text markup.
        {{"--device-id", "<b>x</b>"}, "--device-id needs 1 to 64 letters, digits or dashes, got '<b>x</b>'"},
        {{"--device-id", "a b"}, "--device-id needs 1 to 64 letters, digits or dashes, got 'a b'"},
        {{"--device-id", ""}, "--device-id needs 1 to 64 letters, digits or dashes, got ''"},
        {{"--device-id", std::string(65, 'a')},
         "--device-id needs 1 to 64 letters, digits or dashes, got '" + std::string(65, 'a') + "'"},
    };
    for (auto& c : cases) EXPECT_EQ(ParseCommandLine(c.args).error, c.error);
}
