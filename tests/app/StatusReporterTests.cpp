// The host's status lines: their form, and what they show of the shipped station at work.
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Time/Time.h"
#include "Scripts/Core/Cars/CarActor.h"
#include "Scripts/Core/Staff/AssistantsSystem.h"
#include "Scripts/Data/CoreDataManager.h"
#include "StatusReporter.h"
#include "support/StationTest.h"

namespace {

using namespace Geartide;
using Geartide::App::FormatGameTime;
using Geartide::App::FormatStatusLine;
using Geartide::App::RunStatus;
using Geartide::App::StatusReporter;

// std::getline yields no extra empty entry after a final newline, so the size is the number of
// lines printed.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(StatusLine, ShowsWhatIsKnownAtEachStageOfTheBoot) {
    RunStatus starting;
    // A hair below a full minute must show as 0:01:00, while 59.4 at the end of this test stays
    // 0:00:59: a tiny shortfall is forgiven, but a larger fraction is not rounded up to the next
    // second.
    starting.gameSeconds = 59.9999999;
    RunStatus booting = starting;
    // 3725 is 1 * 3600 + 2 * 60 + 5, shown as 1:02:05.
    booting.gameSeconds = 3725;
    // The five amounts stand in the order they are printed, followed by the level. With a wallet
    // but no staff, the line says that the station is not running yet.
    booting.wallet = RunStatus::Wallet{{120, 3, 0, 45, 2}, 2};
    RunStatus running = booting;
    running.gameSeconds = 36000;
    // The line shows only the sum, 2 + 1 + 1 = 4.
    running.staff = RunStatus::Staff{2, 1, 1};
    running.clientsServed = 7;
    running.carsRepaired = 5;
    struct Case {
        const RunStatus* status;
        const char* line;
    };
    const Case cases[] = {
        {&starting, "[0:01:00] starting"},
        {&booting, "[1:02:05] Bucks 120 Gems 3 Stones 0 Experience 45 ExperienceTokens 2 | level 2 | the station is not running yet"},
        {&running, "[10:00:00] Bucks 120 Gems 3 Stones 0 Experience 45 ExperienceTokens 2 | level 2 | clients served 7 | cars repaired 5 | staff 4"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatStatusLine(*c.status), c.line);
    EXPECT_EQ(FormatGameTime(0), "0:00:00");
    EXPECT_EQ(FormatGameTime(59.4), "0:00:59");
}

// The shipped station on a test host with a hired mechanic, the reporter watching from before the
// services start.
class StatusReport : public TestSupport::StationTest {
protected:
    void TearDown() override {
        ReportLoggedProblems();
    }

    // Declared before the reporter that writes to it: members are built in this order and
    // destroyed in reverse, so the stream outlives the reporter.
    std::ostringstream out;
    StatusReporter reporter{host, out};
};

TEST_F(StatusReport, ItsLinesFollowTheBootAndTheCountsOfTheStationAtWork) {
    EXPECT_FALSE(reporter.Current().wallet.has_value());
    ASSERT_TRUE(StartServices());
    data->Core()->OnAssistantUpgraded("Mechanic", 1, AgentType::Mechanic, SkinViewId::Man_Mechanic_1);
    // The mechanic is already hired here, yet staff stays empty until the station itself runs.
    const RunStatus booted = reporter.Current();
    ASSERT_TRUE(booted.wallet.has_value());
    EXPECT_FALSE(booted.staff.has_value()) << "no station yet";

    // A fatal failure inside a helper only leaves that helper; this wrapper ends the test too,
    // before core is used.
    ASSERT_NO_FATAL_FAILURE(RunCore());
    auto* staff = core->GetSystem<AssistantsSystem>();
    ASSERT_TRUE(Wait([&] { return staff->FindAssistant("Mechanic") != nullptr; }, 600));
    ASSERT_TRUE(reporter.Current().staff.has_value());
    EXPECT_EQ(reporter.Current().staff->mechanics, 1);
    EXPECT_EQ(reporter.Current().staff->Total(), 1);
    EXPECT_EQ(reporter.Current().clientsServed, 0);

    // The player registers clients at the desk; the mechanic repairs their cars, and they tip.
    const int32_t bucksBefore = Bucks();
    // A count kept apart from the reporter's, to compare with carsRepaired. It is declared before
    // the subscription, whose callback refers to it, and so outlives it.
    int jobs = 0;
    Engine::ScopedSubscription finished = CarActor::JobFinishedStatic().Subscribe([&](CarActor*) { ++jobs; });
    ASSERT_TRUE(Wait([&] { return FirstClient() != nullptr; }, 300));
    ASSERT_TRUE(WalkTo(RouteToDesk()));
    ASSERT_TRUE(Wait([&] { return reporter.Current().clientsServed > 0; }, 7200)) << "a client tips for his repaired car";
    EXPECT_GE(reporter.Current().carsRepaired, 1);
    EXPECT_EQ(reporter.Current().carsRepaired, jobs);
    EXPECT_GT(Bucks(), bucksBefore);

    // A line at each whole minute of game time; the last one shows the station as it is now.
    const int minutes = static_cast<int>(Engine::Time::UnscaledTimeAsDouble() / 60) + 1;
    ASSERT_TRUE(Wait([&] { return reporter.LinesPrinted() == minutes; }, 3700));
    // Taken right after the wait, before more frames run, so it can be compared with the last line
    // printed.
    const RunStatus now = reporter.Current();
    const auto lines = Lines(out.str());
    ASSERT_EQ(static_cast<int>(lines.size()), minutes);
    for (int m = 0; m < minutes; ++m) EXPECT_EQ(lines[m].rfind("[" + FormatGameTime(60.0 * (m + 1)) + "] ", 0), 0u) << lines[m];
    EXPECT_EQ(lines.back(), FormatStatusLine(now));
    // The space after the number stops 12 from matching the start of 120.
    EXPECT_NE(lines.back().find("Bucks " + std::to_string(Bucks()) + " "), std::string::npos) << lines.back();
    EXPECT_NE(lines.back().find("clients served " + std::to_string(now.clientsServed)), std::string::npos);
    EXPECT_NE(lines.back().find("staff 1"), std::string::npos);

    // The totals: the money the station took in, with the counts.
    ASSERT_GT(reporter.Received()[0], 0);
    EXPECT_EQ(reporter.Spent()[0], 0);
    // Drops the minute lines, so that summary[0] is the first line PrintSummary writes.
    out.str("");
    reporter.PrintSummary();
    const auto summary = Lines(out.str());
    ASSERT_FALSE(summary.empty());
    // Either count can occur, since more clients may be served while the test waits for the
    // minute; 1 takes the singular.
    EXPECT_NE(summary[0].find(std::to_string(now.clientsServed) + (now.clientsServed == 1 ? " client served" : " clients served")),
              std::string::npos)
        << summary[0];
    EXPECT_NE(out.str().find("  Bucks " + std::to_string(Bucks()) + " (received " + std::to_string(reporter.Received()[0]) + ", spent 0)"),
              std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("Staff 1: 1 mechanic, 0 storekeepers, 0 administrators."), std::string::npos) << out.str();
}

TEST_F(StatusReport, ASummaryBeforeTheServicesSaysSo) {
    // Three frames stay below one second of game time, so the clock still reads 0:00:00 and only
    // the frame count shows that the host ran.
    host.RunFrames(3);
    reporter.PrintSummary();
    EXPECT_EQ(out.str(), "In 0:00:00 of game time (3 frames): 0 clients served, 0 cars repaired.\n  The game's services did not come up.\n");
}

}  // namespace
