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
}

TEST(CommandLine, DefaultsToTenSecondsInRealTime) {
    auto r = ParseCommandLine({});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.seconds, 10.0);
    EXPECT_FALSE(r.options.fast);
}

TEST(CommandLine, RejectsBadInputWithAClearMessage) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    const Case cases[] = {
        {{"--frames"}, "option --frames needs a value"},
        {{"--frames", "-3"}, "--frames needs a positive whole number, got '-3'"},
        {{"--frames", "12x"}, "--frames needs a positive whole number, got '12x'"},
        {{"--seconds", "0"}, "--seconds needs a positive finite number, got '0'"},
        {{"--seconds", "inf"}, "--seconds needs a positive finite number, got 'inf'"},
        {{"--seconds", "infinity"}, "--seconds needs a positive finite number, got 'infinity'"},
        {{"--seconds", "nan"}, "--seconds needs a positive finite number, got 'nan'"},
        {{"--seconds", "1e999"}, "--seconds needs a positive finite number, got '1e999'"},
        {{"--log-level", "loud"}, "--log-level must be log, warning, error or exception, got 'loud'"},
        {{"--wat"}, "unknown option '--wat'"},
        {{"--input", ""}, "--input needs a file"},
    };
    for (auto& c : cases) EXPECT_EQ(ParseCommandLine(c.args).error, c.error);
}
