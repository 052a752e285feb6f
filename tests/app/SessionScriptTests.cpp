// The host's script cut at its reopen steps: each opening's steps with their lines in the file,
// where and for how long the app closes, and the lines refused with where they are.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "SessionScript.h"

using namespace Geartide::App;

namespace {

// Gives the file line of each step in order, so one comparison of vectors shows both which steps
// fell into an opening and that their numbers count from the top of the file.
std::vector<int> LinesOf(const SessionScript::Opening& opening) {
    std::vector<int> lines;
    for (const auto& step : opening.steps.Steps()) lines.push_back(step.line);
    return lines;
}

// An empty result means the text was accepted, so a case that expects a message fails against "".
// Only std::runtime_error is caught; an exception of another type leaves the helper and fails the
// test.
std::string ErrorOf(const std::string& text) {
    try {
        SessionScript::Parse(text, "s.input");
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST(SessionScript, CutsTheStepsAtEachReopenAndCountsTheirTimesFromEachStartUp) {
    const auto script = SessionScript::Parse(
        "# consent\n"
        "4.0 touch 0 began 540 480\n"
        "4.1 touch 0 ended\n"
        "600 app reopen 57600   # the night\n"
        "1.5 touch 0 began 540 270\n"
        "\n"
        "2.0 touch 0 ended\n"
        "30 app reopen 0\n"
        "1 key down Escape\n",
        "s.input");
    // Fatal on purpose: the checks below index openings 0 to 2.
    ASSERT_EQ(script.openings.size(), 3u);
    EXPECT_EQ(LinesOf(script.openings[0]), (std::vector<int>{2, 3}));
    EXPECT_EQ(script.openings[0].closesAt, 600.0);
    EXPECT_EQ(script.openings[0].awaySeconds, 57600.0);
    EXPECT_EQ(LinesOf(script.openings[1]), (std::vector<int>{5, 7}));
    EXPECT_EQ(script.openings[1].steps.Steps().front().time, 1.5) << "times count from the new start-up";
    // Counted from the second start-up, not added to the 600 before it. An away time of 0 is
    // valid.
    EXPECT_EQ(script.openings[1].closesAt, 30.0);
    EXPECT_EQ(script.openings[1].awaySeconds, 0.0);
    EXPECT_EQ(LinesOf(script.openings[2]), (std::vector<int>{9}));
    EXPECT_FALSE(script.openings[2].closesAt.has_value()) << "the last opening runs to the end of the run";

    // A script without reopen steps is one opening; a reopen as the last line leaves an empty one.
    EXPECT_EQ(SessionScript::Parse("1 touch 0 began 1 1\n", "s.input").openings.size(), 1u);
    // The text also lacks a final newline, so the last line must be read without one.
    const auto trailing = SessionScript::Parse("5 app reopen 60", "s.input");
    ASSERT_EQ(trailing.openings.size(), 2u);
    EXPECT_TRUE(trailing.openings[0].steps.Steps().empty());
    EXPECT_TRUE(trailing.openings[1].steps.Steps().empty());
}

TEST(SessionScript, RefusesBadStepsWithTheirLineInTheFile) {
    struct Case {
        std::string text;
        std::string error;
    };
    // Far over the 4096 limit. Without the length check this line would be an app step with no
    // action, so the expected message shows that length is judged first.
    const std::string aLongLine(5000, ' ');
    // The away limit is on the sum: 6e8 passes alone, but two make 1.2e9, above 1e9, and the
    // second line is blamed.
    const Case cases[] = {
        {"1 app\n", "s.input:1: app needs an action: reopen"},
        {"1 app quit\n", "s.input:1: app needs an action: reopen"},
        {"1 app reopen\n", "s.input:1: app reopen needs the seconds the app stays closed (0 or more)"},
        {"1 app reopen -5\n", "s.input:1: app reopen needs the seconds the app stays closed (0 or more)"},
        {"1 app reopen inf\n", "s.input:1: app reopen needs the seconds the app stays closed (0 or more)"},
        {"1 app reopen 5 6\n", "s.input:1: unexpected '6' at the end of the step"},
        {"x app reopen 5\n", "s.input:1: a step starts with its time in seconds (0 or more), not 'x'"},
        {"-1 app reopen 5\n", "s.input:1: a step starts with its time in seconds (0 or more), not '-1'"},
        {"9 touch 0 began 1 1\n5 app reopen 5\n", "s.input:2: the app closes at 5 s, before the step of line 1 above"},
        {"1 app reopen 6e8\n2 app reopen 6e8\n", "s.input:2: the time away adds up to more than 1e9 seconds"},
        // The openings' own steps are the engine's to check, numbered as in the file.
        {"1 app reopen 5\n\n2 touch 0 ended\n", "s.input:3: finger 0 is not down"},
        {"1 app reopen 5\n3 touch 0 began 1 1\n2 touch 0 ended\n",
         "s.input:3: times must not decrease (this step comes before the one above)"},
        {"1 app reopen 5\n1 app" + aLongLine + "\n", "s.input:2: the line is longer than 4096 characters"},
    };
    // The cut to 60 characters keeps the 5000 spaces out of a failure message.
    for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.text), c.error) << c.text.substr(0, 60);
}
