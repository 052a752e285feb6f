#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CommonTools/Terminal.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Vantor::Common::ProcessStartInfo;
using Vantor::Common::Terminal;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// What the listeners heard, in order: "log:<text>", "error:<text>", "complete:<flag>".
std::vector<std::string> g_heard;
void HeardLog(const std::string& text) { g_heard.push_back("log:" + text); }
void HeardError(const std::string& text) { g_heard.push_back("error:" + text); }
void HeardComplete(bool success) { g_heard.push_back(std::string("complete:") + (success ? "true" : "false")); }

class TerminalTest : public ::testing::Test {
protected:
    TerminalTest() { g_heard.clear(); }

    // A shell as the program: the runner itself never goes through one.
    static Terminal& Sh(Terminal& terminal, const std::string& script, const std::string& workingDirectory = "") {
        return terminal.Schedule("sh", {"-c", script}, workingDirectory);
    }
    static Terminal& Tracked(Terminal& terminal) { return terminal.Track(&HeardLog, &HeardError, &HeardComplete); }
};

TEST_F(TerminalTest, ASilentProgramOnlyCompletes) {
    Terminal terminal(true);
    Tracked(Sh(terminal, "exit 0")).Run();
    EXPECT_THAT(g_heard, ElementsAre("complete:true"));
}

TEST_F(TerminalTest, ErrorLinesAndAFailingExitAreReportedThenRaised) {
    Terminal terminal(true);
    Tracked(Sh(terminal, "echo '  first  ' >&2; echo second >&2; printf 'third\\r\\n' >&2; exit 2"));
    try {
        terminal.Run();
        FAIL() << "Run did not raise the failure";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "[PANIC]: Process [sh -c echo '  first  ' >&2; echo second >&2; printf 'third\\r\\n' >&2; exit 2]\n"
                  "[PANIC]: Exited with code [2]");
    }
    EXPECT_THAT(g_heard, ElementsAre("error:first\nsecond\nthird\n", "complete:false"));

    // Without throwExceptions the failure is only published.
    g_heard.clear();
    Terminal quiet(false);
    Tracked(Sh(quiet, "echo oops >&2; exit 3"));
    EXPECT_NO_THROW(quiet.Run());
    EXPECT_THAT(g_heard, ElementsAre("error:oops\n", "complete:false"));
}

TEST_F(TerminalTest, OutputLinesAreTrimmedAndEmptyOnesDropped) {
    Terminal terminal(true);
    // Lines end at "\r\n", "\n" or "\r"; an empty line is dropped, one of white space kept empty.
    Tracked(Sh(terminal, "printf '  a  \\r\\n\\n\\t\\r b\\rc'; echo err >&2")).Run();
    EXPECT_THAT(g_heard, ElementsAre("log:a\n\nb\nc\n", "error:err\n", "complete:true"));
}

TEST_F(TerminalTest, ArgumentsReachTheProgramAsWritten) {
    TestSupport::TempFolder folder("terminal");
    Terminal terminal(true);
    // Shell syntax in an argument stays text: nothing is run and no file is made.
    const std::string trap = "$(touch made); `touch made2` > out | x && y";
    Tracked(terminal.Schedule("echo", {trap, "two words"}, folder.Path().string())).Run();
    EXPECT_THAT(g_heard, ElementsAre("log:" + trap + " two words\n", "complete:true"));
    EXPECT_THAT(folder.Files(), ElementsAre());
}

TEST_F(TerminalTest, RunsInTheWorkingDirectoryAndInOrder) {
    TestSupport::TempFolder folder("terminal");
    Terminal terminal(true);
    Sh(terminal, "pwd", folder.Path().string());
    Sh(terminal, "echo second");
    Tracked(terminal).Run();
    EXPECT_THAT(g_heard, ElementsAre("log:" + fs::canonical(folder.Path()).string() + "\n", "complete:true",
                                     "log:second\n", "complete:true"));
}

TEST_F(TerminalTest, TheSameListenerTrackedTwiceHearsOnce) {
    int calls = 0;
    auto count = [&calls](bool) { ++calls; };
    const auto ignore = [](const std::string&) {};
    Terminal terminal(true);
    Sh(terminal, "exit 0");
    Sh(terminal, "exit 0");
    // The same functions, and a lambda that captures nothing, tracked twice each.
    Tracked(terminal);
    Tracked(terminal);
    const auto onDone = [](bool) { g_heard.push_back("lambda"); };
    terminal.Track(ignore, ignore, onDone).Track(ignore, ignore, onDone);
    // A capturing lambda cannot be told apart from another one: each copy is its own listener.
    terminal.Track(ignore, ignore, count).Track(ignore, ignore, count);
    terminal.Run();
    EXPECT_THAT(g_heard, ElementsAre("complete:true", "lambda", "complete:true", "lambda"));
    EXPECT_EQ(calls, 4);
}

TEST_F(TerminalTest, ConditionsDecideWhatIsScheduled) {
    Terminal terminal(true);
    int asked = 0;
    ProcessStartInfo info;
    info.FileName = "echo";
    info.Arguments = {"info"};
    info.RedirectStandardOutput = true;
    terminal.ScheduleIf(false, "echo", {"never"}, "")
        .ScheduleIf(true, "echo", {"always"}, "")
        .ScheduleIf([&asked] { return ++asked > 1; }, info)
        .ScheduleIf([&asked] { return ++asked > 1; }, info);
    Tracked(terminal).Run();
    EXPECT_EQ(asked, 2);
    EXPECT_THAT(g_heard, ElementsAre("log:always\n", "complete:true", "log:info\n", "complete:true"));
}

TEST_F(TerminalTest, ARunConsumesTheScheduleUnlessItFails) {
    Terminal terminal(true);
    Tracked(Sh(terminal, "echo once")).Run();
    terminal.Run();  // nothing left to run, no one left to tell
    EXPECT_THAT(g_heard, ElementsAre("log:once\n", "complete:true"));

    g_heard.clear();
    Tracked(Sh(terminal, "exit 4"));
    Sh(terminal, "echo after");
    EXPECT_THROW(terminal.Run(), std::runtime_error);
    EXPECT_THAT(g_heard, ElementsAre("complete:false"));
    // The failure left both: the next run starts over with the same programs and listeners.
    EXPECT_THROW(terminal.Run(), std::runtime_error);
    EXPECT_THAT(g_heard, ElementsAre("complete:false", "complete:false"));
}

TEST_F(TerminalTest, AProgramThatDoesNotStart) {
    TestSupport::TempFolder folder("terminal");
    Terminal quiet(false);
    Tracked(quiet.Schedule("no-such-program-here", {}, ""));
    Sh(quiet, "echo next");
    quiet.Schedule("echo", {"x"}, (folder.Path() / "missing").string());
    Sh(quiet, "echo last");
    quiet.Run();
    // The ones that could not start publish nothing; the others run.
    EXPECT_THAT(g_heard, ElementsAre("log:next\n", "complete:true", "log:last\n", "complete:true"));

    g_heard.clear();
    Terminal loud(true);
    Tracked(loud.Schedule("no-such-program-here", {}, ""));
    Sh(loud, "echo never");
    try {
        loud.Run();
        FAIL() << "Run did not raise the failure";
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), HasSubstr("no-such-program-here"));
    }
    EXPECT_THAT(g_heard, ElementsAre());
}

TEST_F(TerminalTest, StreamsNotRedirectedAreNotCollected) {
    ProcessStartInfo info;
    info.FileName = "sh";
    info.Arguments = {"-c", "echo 'goes to the test program output'; echo 'and its error output' >&2"};
    Terminal terminal(true);
    Tracked(terminal.Schedule(info)).Run();
    EXPECT_THAT(g_heard, ElementsAre("complete:true"));
}

}  // namespace
