// The statistics collectors as the analytics back end records them: level changes, income and
// spending, logged exceptions and the frame-rate samples.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "AnalyticsTestSupport.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Debug.h"
#include "Engine/Rendering/Screen.h"
#include "Scripts/Analytics/Statistics/StatisticsService.h"
#include "Scripts/Data/PlayerDataManager.h"

namespace {

using namespace AnalyticsTests;
using Geartide::Currency;
using Geartide::CurrencyBarUpdateType;
using Geartide::Analytics::GamePlacement;

// The analytics run with the statistics service started after it.
struct StatisticsRun : AnalyticsRun {
    explicit StatisticsRun(const TestSupport::TempFolder& folder, int targetFrameRate = 60)
        : AnalyticsRun(folder, Providers(true, false)) {
        // The frame-rate collector reads the target when it is made.
        Engine::Screen::SetTargetFrameRate(targetFrameRate);
        Geartide::Tools::Services::RegisterService(statistics);
        Start(statistics);
    }
    // The analytics back end's events of a name.
    std::vector<Line> Events(const TestSupport::TempFolder& folder, const std::string& name) {
        // Reads the whole file again on each call, so the result holds the events since the run
        // began, not those since the last call. Counts in the tests grow accordingly.
        std::vector<Line> out;
        for (const auto& line : Calls(AnalyticsLines(folder), "reportEvent"))
            if (line["name"] == name) out.push_back(line);
        return out;
    }

    Geartide::Analytics::StatisticsService statistics;
};

// The balance starts at 0. Receiving 120 reports a total of 0 before it, and spending 50 reports
// 120 before it, not the 70 left after. The amount spent arrives as 50, not -50.
TEST(StatisticsService, LevelsIncomeAndSpendingAreReportedWithTheAmountWithoutItsSign) {
    TestSupport::TempFolder folder("statistics-resources");
    StatisticsRun run(folder);
    auto* player = run.data.Player();
    player->Receive(120, Currency::Bucks, GamePlacement::Tips, CurrencyBarUpdateType::None, true);
    player->Spend(50, Currency::Bucks, GamePlacement::Marker, CurrencyBarUpdateType::None, true);
    player->SetLevel(4);

    auto income = run.Events(folder, "Bucks_income");
    ASSERT_EQ(income.size(), 1u);
    // Comparing the dumped text pins the order of the keys as well as the values, which works
    // because Line keeps its members as written. Numbers are sent as strings.
    EXPECT_EQ(income[0]["values"].dump(),
              R"({"income":"120","total_before_income":"0","place":"Tips","context":"{}"})");
    auto outcome = run.Events(folder, "Bucks_outcome");
    ASSERT_EQ(outcome.size(), 1u);
    EXPECT_EQ(outcome[0]["values"].dump(),
              R"({"outcome":"50","total_before_outcome":"120","place":"Marker","context":"{}"})");
    auto levels = run.Events(folder, "level_up");
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0]["values"]["level"], "4");
}

TEST(StatisticsService, ALoggedExceptionIsReportedAndAWarningOrErrorIsNot) {
    TestSupport::TempFolder folder("statistics-exceptions");
    StatisticsRun run(folder);
    // The warning and the error go first, so if either were reported the size check below would
    // see more than one event.
    Engine::Debug::LogWarning("a warning");
    Engine::Debug::LogError("an error");
    Engine::Debug::LogException(std::runtime_error("it broke"));

    auto exceptions = run.Events(folder, "engine_exception");
    ASSERT_EQ(exceptions.size(), 1u);
    // The message has to be contained, not equal, so other text may stand around it. The stack
    // trace, in contrast, must be there and empty.
    EXPECT_NE(exceptions[0]["values"]["exception"].get<std::string>().find("it broke"), std::string::npos);
    EXPECT_EQ(exceptions[0]["values"]["stack_trace"], "");
}

TEST(StatisticsService, AFrameRateSampleEveryTwentySecondsReportsTheTargetRateForAWindowWithAPause) {
    struct Case {
        const char* name;
        // The host runs 20 frames a second, so neither 30 nor 60 can be mistaken for a measured
        // count. With a target of 0 the expected report is 60.
        int targetFrameRate;
        bool paused;
        float delta;
        int count;  // 0: measured, 20 frames a second less the frame the window starts on
    };
    const Case cases[] = {
        {"measured", 30, false, 1.0f / 20.0f, 0},
        {"paused, target set", 30, true, 1.0f / 20.0f, 30},
        {"paused, no target", 0, true, 1.0f / 20.0f, 60},
    };
    for (const auto& c : cases) {
        // A new folder and run for each case keep the samples of the previous case out of the
        // counts.
        TestSupport::TempFolder folder("statistics-fps");
        StatisticsRun run(folder, c.targetFrameRate);
        // 5 and 15.5 seconds make 20.5: half a second past the first sample and far from the
        // second. The pause falls at 5 seconds, inside the first window.
        run.host.RunSeconds(5, c.delta);
        if (c.paused) {
            // Paused and resumed with no frame in between: even a pause of no length makes the
            // window report the target rate.
            Engine::Application::SetPause(true);
            Engine::Application::SetPause(false);
        }
        run.host.RunSeconds(15.5f, c.delta);
        auto samples = run.Events(folder, "fps");
        ASSERT_EQ(samples.size(), 1u) << c.name;
        // The count is sent as text, so it has to be parsed before it can be compared with a
        // range.
        const int first = std::stoi(samples[0]["values"]["count"].get<std::string>());
        if (c.count)
            EXPECT_EQ(first, c.count) << c.name;
        else
            EXPECT_TRUE(first == 19 || first == 20) << c.name << ": " << first;
        // The next window, without a pause, is measured again.
        run.host.RunSeconds(20, c.delta);
        samples = run.Events(folder, "fps");
        ASSERT_EQ(samples.size(), 2u) << c.name;
        // Runs to 40.5 seconds in total. The paused cases must give 19 or 20 here too, which shows
        // that the mark left by the pause is cleared with its window.
        const int second = std::stoi(samples[1]["values"]["count"].get<std::string>());
        EXPECT_TRUE(second == 19 || second == 20) << c.name << ": " << second;
    }
}

}  // namespace
