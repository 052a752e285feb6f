// The saved tutorial progress and the config's parameters.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Storage/AtomicFile.h"
#include "Engine/Testing/TestHost.h"
#include "Scripts/Data/Storage.h"
#include "Scripts/Tutorials/Data/TutorialDataManager.h"
#include "Scripts/Tutorials/Data/TutorialsConfig.h"
#include "support/TempFolder.h"

namespace {

using Geartide::Tutorials::TutorialData;
using Geartide::Tutorials::TutorialDataManager;
using Geartide::Tutorials::TutorialId;
using Geartide::Tutorials::TutorialsConfig;

TEST(TutorialData, CompletingTwiceKeepsOneEntryButRaisesEachTimeAndSavesIt) {
    TestSupport::TempFolder folder("tutorial-complete");
    Engine::TestHost host(folder.DataOptions());
    host.BootEmpty();
    TutorialDataManager data;
    std::vector<TutorialId> raised;
    Engine::ScopedSubscription completed = data.Completed.Subscribe([&](TutorialId id) { raised.push_back(id); });
    EXPECT_FALSE(data.IsTutorialStepCompleted(TutorialId::Part1));
    data.CompleteTutorialStep(TutorialId::Part1);
    data.CompleteTutorialStep(TutorialId::Part1);
    EXPECT_EQ(raised, (std::vector<TutorialId>{TutorialId::Part1, TutorialId::Part1}));
    // LoadData reads the file back instead of asking the manager, so it finds the step only if
    // completing it also wrote it. The test itself asks for no save.
    auto saved = Geartide::Data::Storage::LoadData<TutorialData>(data.RelativeFilePath());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->CompletedTutorialSteps.Count(), 1);
    EXPECT_TRUE(saved->CompletedTutorialSteps.Contains(TutorialId::Part1));
}

TEST(TutorialData, EachRunnersStepIsNumberedOnceByTheSharedCounter) {
    TestSupport::TempFolder folder("tutorial-steps");
    Engine::TestHost host(folder.DataOptions());
    host.BootEmpty();
    struct Report {
        const char* runner;
        const char* step;
        bool counted;
        int32_t index;
    };
    // The rows share one counter across runners. The first two take 1 and 2, the third repeats the
    // first pair, so it gets -1 and uses up no number, and the fourth goes on with 3.
    const std::vector<Report> reports = {
        {"Part1", "PrepareStep", true, 1},
        {"PurchaseBoxTutorial", "PrepareStep", true, 2},  // the same name, another runner
        {"Part1", "PrepareStep", false, -1},
        {"Part1", "FirstClientStep", true, 3},
    };
    {
        // The block ends this manager before the next one is built, so the second has to pick up
        // the counter and the reported pairs from the saved file.
        TutorialDataManager data;
        for (const auto& r : reports) {
            SCOPED_TRACE(std::string(r.runner) + " " + r.step);
            int32_t index = 0;
            EXPECT_EQ(data.TryIncrementAnalyticsStepIndex(r.runner, r.step, index), r.counted);
            EXPECT_EQ(index, r.index);
        }
    }
    // A later launch goes on from the saved counter and remembers what was reported.
    TutorialDataManager again;
    int32_t index = 0;
    EXPECT_FALSE(again.TryIncrementAnalyticsStepIndex("PurchaseBoxTutorial", "PrepareStep", index));
    EXPECT_TRUE(again.TryIncrementAnalyticsStepIndex("PurchaseBoxTutorial", "BuyBoxStep", index));
    EXPECT_EQ(index, 4);
}

TEST(TutorialData, ARecordWithOnlyAReportedStepWritesItsCounterAndEntry) {
    TestSupport::TempFolder folder("tutorial-bytes");
    Engine::TestHost host(folder.DataOptions());
    host.BootEmpty();
    TutorialDataManager data;
    int32_t index = 0;
    data.TryIncrementAnalyticsStepIndex("Part1", "PrepareStep", index);
    // The raw bytes are read rather than loaded as a TutorialData, so a change to the written form
    // fails here even if the new code can read back its own output.
    const std::string bytes = Engine::AtomicFile::ReadAll(folder.Path() / data.RelativeFilePath());
    // 3: the counter 1; 4: the entry {1: "Part1", 2: {1: "PrepareStep"}}.
    const std::string expected = std::string("\x18\x01\x22\x16\x0a\x05Part1\x12\x0d\x0a\x0bPrepareStep", 26);
    // The whole file is compared, so the empty list of completed steps must leave no bytes behind.
    EXPECT_EQ(bytes, expected);
}

TEST(TutorialsConfig, SpeedMultiplierIsReadInTheInvariantFormOrIsOne) {
    struct Case {
        const char* text;
        float factor;
    };
    // Spaces around the number, a plus sign and an exponent are accepted. The text must parse to
    // its end: "1.5x" gives 1 and not the 1.5 it begins with, and "1,5" gives 1 as well.
    const std::vector<Case> cases = {{"1.5", 1.5f}, {"0.5", 0.5f}, {" 2 ", 2.0f}, {"+3e-1", 0.3f},
                                     {"abc", 1.0f}, {"1,5", 1.0f}, {"", 1.0f},     {"1.5x", 1.0f}};
    // A culture with a decimal comma changes nothing.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied at once, because the next setlocale call may overwrite the text the returned pointer
    // refers to.
    const std::string kept = previous ? previous : "C";
    // setlocale leaves the locale as it was when de_DE.UTF-8 is not installed, so on such a
    // machine the table is checked under the former one.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_FLOAT_EQ(TutorialsConfig::ParseFloatOrOne(c.text), c.factor);
    }
    // The locale belongs to the whole process, so tests that run later would otherwise inherit the
    // decimal comma.
    std::setlocale(LC_NUMERIC, kept.c_str());
}

// "Level" is a whole number of 32 bits or no level at all: the runner stays unarmed then.
TEST(TutorialsConfig, ALevelIsAWholeNumberOf32BitsOrAnError) {
    struct Case {
        const char* text;
        std::optional<int32_t> level;
    };
    // 2147483647 is the largest 32-bit value and passes; one more is an error instead of wrapping
    // round. An empty level marks text that must throw.
    const std::vector<Case> cases = {{"1", 1},           {" 12 ", 12},         {"+3", 3},        {"-2", -2},
                                     {"2147483647", 2147483647}, {"2147483648", {}}, {"1.0", {}}, {"3x", {}},
                                     {"", {}},            {"+-1", {}},          {"abc", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.level) {
            EXPECT_EQ(TutorialsConfig::ParseInt(c.text), *c.level);
        } else {
            // The exceptions std::stoi throws derive from std::logic_error and would not pass
            // here.
            EXPECT_THROW(TutorialsConfig::ParseInt(c.text), std::runtime_error);
        }
    }
}

TEST(TutorialsConfig, AMissingParameterNamesTheRunnerAndTheKey) {
    nlohmann::json json = {{"_runnerConfigs",
                            {{{"_runnerType", "Part1"},
                              {"_isEnabled", true},
                              {"_params", {{"_dictionary", {{{"Key", "SpeedMultiplier"}, {"Value", "0.5"}}}}}}}}}};
    TutorialsConfig config;
    config.FromJson(json);
    ASSERT_EQ(config.RunnerConfigs().size(), 1u);
    const auto& entry = config.RunnerConfigs()[0];
    EXPECT_EQ(entry.Param("SpeedMultiplier"), "0.5");
    // EXPECT_THROW checks the type alone, and here the message matters, so the error is caught by
    // hand.
    try {
        entry.Param("BoxId");
        FAIL() << "no error for a missing key";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Tutorial runner [Part1] has no parameter [BoxId]");
    }
}

}  // namespace
