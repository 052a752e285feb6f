// The README's demo through the host program itself: from a fresh folder its script boots through
// the consent window, follows the opening tutorial and works the station until tips are in the
// wallet, the saves are named after their managers, and a second run on the folder continues from
// them. A run that ends in the middle of the tutorial leaves the saves as they were before it.
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "Scripts/Data/Codec/RecordCodec.h"
#include "Scripts/Data/EncryptionUtilities.h"
#include "Scripts/Data/PlayerData.h"
#include "Scripts/Tutorials/Data/TutorialData.h"
#include "support/TempFolder.h"

namespace {

using namespace TestSupport;

// The starting balance of bucks the shipped constants give a new game.
int StartingBucks() {
    const std::string constants =
        Engine::AtomicFile::ReadAll(fs::path(GEARTIDE_CONTENT_DIR) / "RemoteContent/Bundles/constants-config.bundle");
    std::smatch match;
    if (!std::regex_search(constants, match, std::regex(R"("_startingBucks": (\d+))"))) return -1;
    return std::stoi(match[1]);
}

int SavedBucks(const ProgramRun& run) {
    const auto file = run.files.find(Geartide::EncryptionUtilities::GetMD5Hash("PlayerDataManager"));
    if (file == run.files.end()) return -1;
    Geartide::Data::PlayerData saved;
    Geartide::Data::Codec::DecodeInto(std::string_view(file->second), saved);
    return static_cast<int>(saved.Bucks);
}


std::optional<Geartide::Tutorials::TutorialData> SavedTutorials(const ProgramRun& run) {
    const auto file = run.files.find(Geartide::EncryptionUtilities::GetMD5Hash("TutorialDataManager"));
    if (file == run.files.end()) return std::nullopt;
    Geartide::Tutorials::TutorialData saved;
    Geartide::Data::Codec::DecodeInto(std::string_view(file->second), saved);
    return saved;
}

// The opening tutorial completed with its seven steps, then the box purchase tutorial with its two
// (the demo buys the second bay at its end), reported in their order and numbered from 1.
void ExpectDemoTutorialsRecorded(const ProgramRun& run) {
    using Geartide::Tutorials::TutorialId;
    const auto saved = SavedTutorials(run);
    ASSERT_TRUE(saved.has_value()) << "no tutorial record";
    EXPECT_TRUE(saved->CompletedTutorialSteps.Contains(TutorialId::Part1));
    EXPECT_TRUE(saved->CompletedTutorialSteps.Contains(TutorialId::PurchaseBox));
    EXPECT_EQ(saved->CompletedTutorialSteps.Count(), 2);
    EXPECT_EQ(saved->TutorialStepIndex, 9);
    const std::vector<std::pair<std::string, std::vector<std::string>>> runners = {
        {"Part1",
         {"PrepareStep", "FirstClientStep", "LootAtRegistrationStep", "DoMoveStep", "FixCarStep", "DoWatchClientStep",
          "DoWatchReception"}},
        {"PurchaseBoxTutorial", {"PrepareStep", "BuyBoxStep"}},
    };
    for (const auto& [runner, steps] : runners) {
        SCOPED_TRACE(runner);
        ASSERT_TRUE(saved->AnalyticsSteps.ContainsKey(runner));
        const auto& sent = saved->AnalyticsSteps.Item(runner).AnalyticStepsSent;
        EXPECT_EQ(std::vector<std::string>(sent.begin(), sent.end()), steps);
    }
}

TEST(GeartideDemo, AFreshFolderEarnsTipsSavesUnderTheManagersNamesAndASecondRunContinues) {
    if (FirstSceneHoldsNothing()) GTEST_SKIP() << "The first scene \"Splash\" holds nothing: this build's host boots no game.";
    const int starting = StartingBucks();
    ASSERT_GT(starting, 0) << "no starting balance in the shipped constants";

    TestSupport::TempFolder scratch("demo");
    const fs::path folder = scratch.Path() / "data";
    const ProgramRun first = RunGeartide(folder, {});
    ASSERT_EQ(first.exitCode, 0) << first.output << first.errors;
    EXPECT_EQ(first.errors, "") << "a fresh run plays the opening tutorial and warns of nothing";
    ExpectDemoTutorialsRecorded(first);
    const auto firstBucks = ReportedWallet(first.output, "Bucks");
    ASSERT_TRUE(firstBucks.has_value()) << first.output;
    EXPECT_EQ(firstBucks->AtStart(), 0) << "a new game starts from nothing before its first launch's values";
    EXPECT_GT(firstBucks->received, starting) << "paid and tipped:\n" << first.output;
    EXPECT_GT(firstBucks->spent, 0) << "the second bay bought:\n" << first.output;
    const auto repaired = ReportedCarsRepaired(first.output);
    ASSERT_TRUE(repaired.has_value()) << first.output;
    EXPECT_GT(*repaired, 0) << "the player repaired a car, whose client tips";
    EXPECT_EQ(SavedBucks(first), firstBucks->balance) << "the wallet is saved as reported";

    // Every save file is named by the MD5 of its data manager's class name.
    const std::set<std::string> managers = {"PlayerDataManager",     "CoreDataManager",     "SkinDataManager",
                                            "SettingsDataManager",   "AnalyticsDataManager", "ShopDataManager",
                                            "PurchaseDataManager",   "SkinTriggerDataManager", "TutorialDataManager",
                                            "FeaturesUnlockDataManager", "RateUsDataManager",
                                            "VehicleDataManager",    "SpecialOffersDataManager"};
    std::set<std::string> named;
    for (const auto& name : managers) named.insert(Geartide::EncryptionUtilities::GetMD5Hash(name));
    int saves = 0;
    for (const auto& [name, bytes] : first.files) {
        if (name == "PlayerPrefs.dat" || name == "run-clock" || name == "analytics-events.jsonl" ||
            name == "attribution-events.jsonl")
            continue;
        EXPECT_EQ(named.count(name), 1u) << name << " is no data manager's save";
        ++saves;
    }
    EXPECT_GE(saves, 2);
    for (const char* needed : {"PlayerDataManager", "CoreDataManager"})
        EXPECT_EQ(first.files.count(Geartide::EncryptionUtilities::GetMD5Hash(needed)), 1u) << needed;

    // What analytics would have received: the activation, the load time once, each tutorial step once.
    const auto countOf = [](const std::string& text, const std::string& part) {
        int count = 0;
        for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
        return count;
    };
    ASSERT_EQ(first.files.count("analytics-events.jsonl"), 1u);
    const std::string& events = first.files.at("analytics-events.jsonl");
    EXPECT_EQ(countOf(events, R"("call":"activate")"), 1) << events;
    EXPECT_EQ(countOf(events, R"("name":"app_loaded")"), 1) << events;
    EXPECT_EQ(countOf(events, R"("name":"tutorial")"), 9) << events;
    EXPECT_GT(countOf(events, R"("name":"Bucks_income")"), 0) << events;
    ASSERT_EQ(first.files.count("attribution-events.jsonl"), 1u);
    EXPECT_EQ(countOf(first.files.at("attribution-events.jsonl"), R"("call":"startSDK")"), 1);

    // The same folder again: no new game, the wallet goes on from where the first run left it.
    const ProgramRun second = RunGeartide(folder, {});
    ASSERT_EQ(second.exitCode, 0) << second.output << second.errors;
    EXPECT_EQ(second.errors, "") << "a continued station starts as cleanly as a new one";
    const auto secondBucks = ReportedWallet(second.output, "Bucks");
    ASSERT_TRUE(secondBucks.has_value()) << second.output;
    EXPECT_EQ(secondBucks->AtStart(), firstBucks->balance) << second.output;
    EXPECT_GT(secondBucks->received, 0) << "the second run works the station too";
}

TEST(GeartideDemo, AQuitInTheMiddleOfTheOpeningTutorialLosesItsSavesAndTheNextRunPlaysItAgain) {
    if (FirstSceneHoldsNothing()) GTEST_SKIP() << "The first scene \"Splash\" holds nothing: this build's host boots no game.";
    const int starting = StartingBucks();
    ASSERT_GT(starting, 0) << "no starting balance in the shipped constants";

    TestSupport::TempFolder scratch("demo-quit");
    const fs::path folder = scratch.Path() / "data";
    // 25 s: the client is registered and the tutorial waits for the first car's repair.
    const ProgramRun quit = RunGeartide(folder, {"--seconds", "25"});
    ASSERT_EQ(quit.exitCode, 0) << quit.output << quit.errors;
    EXPECT_EQ(quit.errors, "");
    EXPECT_FALSE(SavedTutorials(quit).has_value()) << "nothing of the tutorial is written before it completes";
    EXPECT_EQ(SavedBucks(quit), starting) << "the wallet as it was when the tutorial began";

    const ProgramRun again = RunGeartide(folder, {});
    ASSERT_EQ(again.exitCode, 0) << again.output << again.errors;
    ExpectDemoTutorialsRecorded(again);
}

}  // namespace
