// The tutorial service: runners built from the config in order and linked to the one before,
// tutorial mode around a tutorial (cameras, back key, saves held back), and the queue of steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Data/DataManagers/DataManagerBase.h"
#include "Scripts/Data/PlayerData.h"
#include "Scripts/Data/Storage.h"
#include "Scripts/Tutorials/Data/TutorialData.h"
#include "Scripts/Tutorials/TutorialHighLight.h"
#include "Scripts/UI/UIFlow/BackManager.h"
#include "TutorialTestSupport.h"

namespace {

using namespace TutorialTests;
using Geartide::Data::DataManagers::DataManagerBase;
using Geartide::Tutorials::TutorialData;
using Geartide::Tutorials::TutorialStep;

// Builds the steps in the given order; the flag of each pair says whether the step completes
// inside its own Prepare. The steps write to log through a reference, so it must still exist
// whenever one of them is prepared.
std::vector<std::unique_ptr<TutorialStep>> Steps(std::vector<std::string>& log,
                                                 std::vector<std::pair<std::string, bool>> steps) {
    std::vector<std::unique_ptr<TutorialStep>> made;
    for (auto& [name, atOnce] : steps) made.push_back(std::make_unique<ManualStep>(name, log, atOnce));
    return made;
}

// Reads the progress from the folder and not from the running manager, so a test sees what has
// been written so far.
std::unique_ptr<TutorialData> SavedTutorials(TutorialRun& run) {
    return Geartide::Data::Storage::LoadData<TutorialData>(run.data.Tutorial()->RelativeFilePath());
}

TEST(TutorialService, AWaitingRunnerWaitsForTheNearestEnabledKnownRunnerBeforeIt) {
    TestSupport::TempFolder folder("tutorial-links");
    // A, B (disabled), an unknown kind, C (waiting).
    TutorialRun run(folder, {Entry("A", true), Entry("B", false), Entry("Nope", true), Entry("C", true)});
    // B is disabled and Nope has no factory, so of the four entries two become runners, A and C.
    ASSERT_EQ(run.tutorials.Runners().size(), 2u);
    int notFound = 0;
    for (const auto& entry : run.host.Log())
        notFound += entry.message == "Tutorial runner for RunnerType [Nope] not found!";
    EXPECT_EQ(notFound, 1);

    auto* a = run.Runner(TutorialId::Part1);
    auto* c = run.Runner<WaitingTestRunner>(TutorialId::RecreationZone);
    ASSERT_TRUE(a && c);
    // The link goes to the nearest runner that was built, so C passes over Nope and B and waits
    // for A.
    EXPECT_EQ(c->TutorialIdDependency(), TutorialId::Part1);
    EXPECT_TRUE(a->armed);
    EXPECT_FALSE(c->armed) << "C waits for A's tutorial";

    std::vector<std::string> log;
    // The step completes in its own Prepare, so A's whole tutorial is over before Begin returns.
    a->Begin(Steps(log, {{"Only", true}}));
    EXPECT_FALSE(run.tutorials.IsRunning());
    EXPECT_TRUE(c->armed) << "A's completion arms C";
}

TEST(TutorialService, AWaitingRunnerFirstInTheListOrAfterACompletedOneArmsAtOnce) {
    struct Case {
        const char* name;
        bool completedBefore;
        nlohmann::json entries;
    };
    const std::vector<Case> cases = {
        {"first in the list", false, {Entry("C", true), Entry("A", true)}},
        {"after a tutorial completed at an earlier launch", true, {Entry("A", true), Entry("C", true)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::TempFolder folder("tutorial-arm");
        // An earlier launch on the same folder: with no steps the tutorial completes at once and
        // its progress is saved. That run ends with the block, before the next one loads the
        // folder.
        if (c.completedBefore) {
            TutorialRun earlier(folder, {Entry("A", true)});
            std::vector<std::string> log;
            earlier.Runner(TutorialId::Part1)->Begin(Steps(log, {}));
        }
        TutorialRun run(folder, c.entries);
        auto* waiting = run.Runner<WaitingTestRunner>(TutorialId::RecreationZone);
        ASSERT_NE(waiting, nullptr);
        // In the first case no runner stands before C, in the second the one before it is already
        // completed, so there is nothing left to wait for.
        EXPECT_TRUE(waiting->armed);
        auto* a = run.Runner(TutorialId::Part1);
        EXPECT_EQ(a->armed, !c.completedBefore) << "a completed tutorial is never armed again";
    }
}

TEST(TutorialService, ADependencyIgnoresOtherTutorialsAndRunsOnce) {
    TestSupport::TempFolder folder("tutorial-dependency");
    // A stands directly before C, so C waits for A although B comes earlier in the list.
    TutorialRun run(folder, {Entry("B", true), Entry("A", true), Entry("C", true)});
    auto* c = run.Runner<WaitingTestRunner>(TutorialId::RecreationZone);
    ASSERT_EQ(c->TutorialIdDependency(), TutorialId::Part1);
    std::vector<std::string> log;
    run.Runner(TutorialId::PurchaseBox)->Begin(Steps(log, {}));
    EXPECT_FALSE(c->armed) << "B is not the tutorial C waits for";
    run.Runner(TutorialId::Part1)->Begin(Steps(log, {}));
    EXPECT_TRUE(c->armed);
    // Cleared by hand, since the runner does not clear it itself: a second arming would set it
    // again and show up below.
    c->armed = false;
    run.Runner(TutorialId::Part1)->OnCompleted();  // a second completion of the same id
    EXPECT_FALSE(c->armed);
}

TEST(TutorialService, AnEmptyQueueCompletesInsideStartBetweenTheServicesHandlingAndOnStarted) {
    TestSupport::TempFolder folder("tutorial-empty");
    TutorialRun run(folder, {Entry("A", true)});
    std::vector<std::string> events;
    Engine::ScopedSubscription started =
        run.tutorials.Started.Subscribe([&](TutorialId) { events.push_back("service started"); });
    Engine::ScopedSubscription complete =
        run.tutorials.Complete.Subscribe([&](TutorialId) { events.push_back("service complete"); });
    auto* a = run.Runner(TutorialId::Part1);
    std::vector<std::string> log;
    // There is no step whose end could complete the tutorial later, so the start does it. Started
    // goes out first, then Complete, and the runner's own OnStarted follows, all before Begin
    // returns.
    a->Begin(Steps(log, {}));
    EXPECT_EQ(events, (std::vector<std::string>{"service started", "service complete"}));
    EXPECT_TRUE(a->started) << "OnStarted still runs after the completion";
    EXPECT_TRUE(run.tutorials.IsStepCompleted(TutorialId::Part1));
    EXPECT_FALSE(run.tutorials.IsRunning());
}

TEST(TutorialService, StepsRunInQueueOrderAndOneThatCompletesInItsPrepareStartsTheNextBeforeReturning) {
    TestSupport::TempFolder folder("tutorial-queue");
    TutorialRun run(folder, {Entry("A", true)});
    auto* a = run.Runner(TutorialId::Part1);
    std::vector<std::string> log;
    auto steps = Steps(log, {{"First", true}, {"Second", false}, {"Third", true}});
    // Taken before the move. The queue receives the owning pointer while the step itself stays at
    // its address, so this one can still be used to end the step from outside.
    TutorialStep* second = steps[1].get();
    a->Begin(std::move(steps));
    // First completes inside its Prepare, and that call prepares Second before First can log its
    // own end. Second stays open, so its Prepare returns, and then "prepared First" is written.
    // Third is not touched yet.
    EXPECT_EQ(log, (std::vector<std::string>{"prepare First", "prepare Second", "prepared Second", "prepared First"}));
    EXPECT_TRUE(run.tutorials.IsRunning());

    log.clear();
    // Ending Second prepares Third, which completes at once and with it the tutorial. The repeated
    // call therefore arrives when the queue is already finished.
    second->OnCompleted();
    second->OnCompleted();  // a second end starts nothing more
    EXPECT_EQ(log, (std::vector<std::string>{"prepare Third", "prepared Third"}));
    EXPECT_FALSE(run.tutorials.IsRunning());

    // The steps went to analytics in order, numbered by the saved counter.
    auto saved = SavedTutorials(run);
    ASSERT_TRUE(saved);
    // The folder is new, so the first reported step took number 1 and the third leaves the counter
    // at 3.
    EXPECT_EQ(saved->TutorialStepIndex, 3);
    // The entry is found under the runner's type string from the config, "A", not under the name
    // of its id, Part1.
    std::vector<std::string> reported(saved->AnalyticsSteps.Item("A").AnalyticStepsSent.begin(),
                                      saved->AnalyticsSteps.Item("A").AnalyticStepsSent.end());
    EXPECT_EQ(reported, (std::vector<std::string>{"First", "Second", "Third"}));
    EXPECT_TRUE(saved->CompletedTutorialSteps.Contains(TutorialId::Part1));
}

TEST(TutorialService, TutorialModeHoldsSavesBackLocksTheBackKeyAndTheCamerasUntilTheTutorialCompletes) {
    TestSupport::TempFolder folder("tutorial-mode");
    TutorialRun run(folder, {Entry("A", true)});
    auto* player = run.data.Player();
    const auto playerFile = folder.Path() / player->RelativeFilePath();
    const auto tutorialFile = folder.Path() / run.data.Tutorial()->RelativeFilePath();
    // Starting the run may already have written this file. With it removed, its presence later
    // means that it was saved after this point.
    std::filesystem::remove(playerFile);

    std::vector<std::string> seen;
    // Both handlers note the state at the moment of their event, which shows that tutorial mode is
    // on before Started goes out and off again before Complete does. std::to_string turns each
    // flag into 0 or 1.
    Engine::ScopedSubscription started = run.tutorials.Started.Subscribe([&](TutorialId id) {
        seen.push_back(std::string("started ") + Geartide::Tutorials::NameOf(id) + " restrict " +
                       std::to_string(DataManagerBase::RestrictSave()) + " back " +
                       std::to_string(Geartide::BackManager::ActiveInput()) + " camera " +
                       std::to_string(Geartide::Tutorials::TutorialHighLight::IsTutorialCameraEnabled()));
    });
    Engine::ScopedSubscription complete = run.tutorials.Complete.Subscribe([&](TutorialId id) {
        seen.push_back(std::string("complete ") + Geartide::Tutorials::NameOf(id) + " restrict " +
                       std::to_string(DataManagerBase::RestrictSave()) + " back " +
                       std::to_string(Geartide::BackManager::ActiveInput()) + " camera " +
                       std::to_string(Geartide::Tutorials::TutorialHighLight::IsTutorialCameraEnabled()) +
                       " player saved " + std::to_string(std::filesystem::exists(playerFile)));
    });

    auto* a = run.Runner(TutorialId::Part1);
    std::vector<std::string> log;
    // Wait does not complete by itself, which keeps the tutorial open while the balance is changed
    // below.
    auto steps = Steps(log, {{"Wait", false}});
    TutorialStep* wait = steps[0].get();
    a->Begin(std::move(steps));
    ASSERT_TRUE(run.tutorials.IsRunning());
    EXPECT_EQ(run.tutorials.CurrentTutorialId(), TutorialId::Part1);

    // Two changes go to the same manager, so that the end of the tutorial has to write it once and
    // with the balance after both.
    player->Receive(25, Geartide::Currency::Bucks, Geartide::Analytics::GamePlacement::Setup, Geartide::CurrencyBarUpdateType::None,
                    false);
    player->Receive(5, Geartide::Currency::Bucks, Geartide::Analytics::GamePlacement::Setup, Geartide::CurrencyBarUpdateType::None,
                    false);
    EXPECT_FALSE(std::filesystem::exists(playerFile)) << "a currency change in tutorial mode saves nothing";
    EXPECT_FALSE(std::filesystem::exists(tutorialFile)) << "the reported step waits too";

    wait->OnCompleted();
    // At the start saves are held back (1), the back key is off (0) and the tutorial camera is on
    // (1). At the end all three are reversed, and the player file already exists, so the held
    // saves are written before Complete reaches its subscribers.
    EXPECT_EQ(seen, (std::vector<std::string>{"started Part1 restrict 1 back 0 camera 1",
                                              "complete Part1 restrict 0 back 1 camera 0 player saved 1"}));
    auto saved = Geartide::Data::Storage::LoadData<Geartide::Data::PlayerData>(player->RelativeFilePath());
    ASSERT_TRUE(saved);
    // Compared with the live balance and not with 25 + 5 = 30, so the amount the player starts
    // with does not matter.
    EXPECT_EQ(saved->Bucks.Value(), player->Bucks()) << "written with the latest balance";
    EXPECT_TRUE(DataManagerBase::RestrictedData().empty()) << "each queued manager written once";
    EXPECT_TRUE(SavedTutorials(run)->CompletedTutorialSteps.Contains(TutorialId::Part1));
}

TEST(TutorialService, NoEnabledEntryBuildsNoRunnerAndNothingRuns) {
    TestSupport::TempFolder folder("tutorial-none");
    TutorialRun run(folder, {Entry("A", false), Entry("C", false)});
    EXPECT_TRUE(run.tutorials.Runners().empty());
    EXPECT_FALSE(run.tutorials.IsRunning());
    // The id None counts as completed although no tutorial has run, while Part1 has to be
    // completed first.
    EXPECT_TRUE(run.tutorials.IsStepCompleted(TutorialId::None));
    EXPECT_FALSE(run.tutorials.IsStepCompleted(TutorialId::Part1));
}

}  // namespace

namespace {

// The game's runner kinds by their type strings, each with its id, and those that wait for the
// runner before them.
TEST(TutorialService, EachRunnerTypeStringBuildsItsRunner) {
    struct Kind {
        const char* type;
        TutorialId id;
        bool waits;
    };
    // The order matters, because a waiting kind is expected to depend on the row above it:
    // PurchaseBox on Part1, Premium on NoAds. The first row must not be a waiting one, or the
    // index i - 1 below would wrap round.
    const std::vector<Kind> kinds = {
        {"Part1", TutorialId::Part1, false},
        {"PurchaseBoxTutorial", TutorialId::PurchaseBox, true},
        {"RecreationZoneTutorial", TutorialId::RecreationZone, true},
        {"SkillsTutorial", TutorialId::Skills, false},
        {"QuestsTutorial", TutorialId::Quests, false},
        {"ShopTutorial", TutorialId::ShopReward, false},
        {"NavigationTutorial", TutorialId::NavigationTutorial, false},
        {"NoAdsTutorial", TutorialId::NoAds, true},
        {"PremiumTutorial", TutorialId::Premium, true},
    };
    nlohmann::json entries = nlohmann::json::array();
    // The entries get the same three parameters whatever their kind, so a runner that reads one
    // while it is built finds it.
    for (const Kind& kind : kinds)
        entries.push_back(Entry(kind.type, true, {{"BoxId", "Bay 2"}, {"MarkerId", "Storage"}, {"Level", "1"}}));
    TestSupport::TempFolder folder("tutorial-kinds");
    // The last argument leaves the service with the game's own factories instead of the test kinds
    // A to D.
    TutorialRun run(folder, entries, true);
    // The loop indexes both lists with i, so a wrong count has to end the test here.
    ASSERT_EQ(run.tutorials.Runners().size(), kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        SCOPED_TRACE(kinds[i].type);
        const auto& runner = run.tutorials.Runners()[i];
        EXPECT_EQ(runner->Id(), kinds[i].id);
        // The cast gives null for a runner that does not wait, and the waits column is checked
        // against that.
        auto* waiting = dynamic_cast<Geartide::Tutorials::TutorialRunnerWithDependency*>(runner.get());
        EXPECT_EQ(waiting != nullptr, kinds[i].waits);
        if (waiting) {
            EXPECT_EQ(waiting->TutorialIdDependency(), kinds[i - 1].id);
        }
    }
    EXPECT_FALSE(run.tutorials.IsRunning()) << "no core, no tutorial";
    // A warning or an error in the log fails the test and shows its text.
    for (const auto& entry : run.host.Log()) EXPECT_EQ(entry.type, Engine::LogType::Log) << entry.message;
}

// The box purchase runner reads its bay as the service builds it: without it the error names the
// runner and the key, and the other runners are built and linked as usual.
TEST(TutorialService, ABoxPurchaseEntryWithoutItsBayIsReportedWhenBuilt) {
    TestSupport::TempFolder folder("tutorial-box-id");
    // The entries carry no parameters, so the box runner's lookup of BoxId fails while the service
    // builds it.
    TutorialRun run(folder, {Entry("PurchaseBoxTutorial", true), Entry("NoAdsTutorial", true)}, true);
    // The failed lookup does not drop the runner: it keeps its place in the list, and the one
    // after it links to it.
    ASSERT_EQ(run.tutorials.Runners().size(), 2u);
    auto* noAds = dynamic_cast<Geartide::Tutorials::TutorialRunnerWithDependency*>(run.tutorials.Runners()[1].get());
    ASSERT_NE(noAds, nullptr);
    EXPECT_EQ(noAds->TutorialIdDependency(), TutorialId::PurchaseBox);
    // The message has to match in full, be logged as an error and come exactly once.
    int reported = 0;
    for (const auto& entry : run.host.Log())
        reported += entry.type == Engine::LogType::Error &&
                    entry.message == "Tutorial runner [PurchaseBoxTutorial] has no parameter [BoxId]";
    EXPECT_EQ(reported, 1);
}

}  // namespace
