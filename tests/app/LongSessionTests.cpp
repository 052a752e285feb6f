// The shipped long session played through the host's own run from a fresh folder: the station's
// books balance in every opening, each popup a player meets over the days is seen, and nothing
// warns. About 120 s in the sanitizer build.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Host/Host.h"
#include "Engine/Time/Time.h"
#include "Scripts/Core/Run/WorldManager.h"
#include "Session.h"
#include "SessionScript.h"
#include "game/Scripts/Core/Run/StationBooks.h"
#include "support/StationDriver.h"
#include "support/TempFolder.h"

namespace {

using namespace Geartide::App;

// The log of the run from plain messages up, kept instead of printed.
struct CapturedLog {
    CapturedLog() : level(Engine::Debug::MinimumLevel()) {
        Engine::Debug::SetMinimumLevel(Engine::LogType::Log);
        Engine::Debug::SetConsoleEnabled(false);
        sink = Engine::Debug::AddSink([this](const Engine::LogEntry& entry) {
            if (entry.type == Engine::LogType::Log) {
                static const std::string shown = "Popup shown: ";
                if (entry.message.rfind(shown, 0) == 0) ++popups[entry.message.substr(shown.size())];
            } else {
                problems.push_back(std::string(Engine::Debug::TypeName(entry.type)) + ": " + entry.message);
            }
        });
    }
    ~CapturedLog() {
        Engine::Debug::RemoveSink(sink);
        Engine::Debug::SetConsoleEnabled(true);
        Engine::Debug::SetMinimumLevel(level);
    }
    Engine::LogType level;
    int sink = 0;
    std::map<std::string, int> popups;
    std::vector<std::string> problems;
};

// Each opening's books: opened once its core runs, checked every game minute and as it closes.
struct OpeningBooks {
    TestSupport::StationParts driver;
    TestSupport::StationBooks books{driver};
    bool open = false;
    double nextCheck = 60;
};

TEST(LongSession, FromAFreshFolderTheBooksBalanceAndEveryPopupIsSeen) {
    const SessionScript script = SessionScript::Load(GEARTIDE_LONG_SESSION_INPUT);
    TestSupport::TempFolder folder("long-session");
    RunOptions options;
    options.dataPath = folder.Path().string();
    options.fast = true;
    options.seconds = GEARTIDE_LONG_SESSION_SECONDS;

    CapturedLog log;
    std::unique_ptr<OpeningBooks> opening;
    int openings = 0, checks = 0, closesChecked = 0;
    Engine::Host::RunnerId runner = 0;
    auto check = [&](const std::string& when) {
        opening->books.Check(when);
        ++checks;
    };
    std::ostringstream out, err;
    SessionIo io{out, err, [](auto) {}, {}, {}, {}};
    io.onOpen = [&](Engine::Host& host) {
        ++openings;
        opening = std::make_unique<OpeningBooks>();
        runner = host.AddRunner(Engine::FramePhase::EndOfFrame, [&] {
            if (!opening->open) {
                std::string error;
                if (!Geartide::WorldManager::CoreController() || !opening->driver.Attach(error)) return;
                opening->books.Open();
                opening->open = true;
            }
            if (Engine::Time::UnscaledTimeAsDouble() >= opening->nextCheck) {
                check("opening " + std::to_string(openings) + " at " + std::to_string(static_cast<int>(opening->nextCheck)) + " s");
                opening->nextCheck += 60;
            }
        });
    };
    io.beforeClose = [&](Engine::Host&) {
        ASSERT_TRUE(opening && opening->open) << "opening " << openings << " ran no core";
        check("opening " + std::to_string(openings) + " as it closes");
        ++closesChecked;
    };
    io.onClose = [&](Engine::Host& host) {
        host.RemoveRunner(runner);
        opening.reset();
    };
    ASSERT_EQ(RunSession(options, &script, io), 0) << err.str();

    EXPECT_EQ(openings, static_cast<int>(script.openings.size()));
    EXPECT_EQ(closesChecked, openings);
    EXPECT_GT(checks, openings) << "the books were checked only as the app closed";
    for (const char* popup : {"LevelUpPopup", "DailyRewardsPopup", "ChoosePopup", "UpgradePopup"})
        EXPECT_GT(log.popups[popup], 0) << popup << " never showed";
    std::string problems;
    for (const auto& problem : log.problems) problems += problem + "\n";
    EXPECT_TRUE(log.problems.empty()) << problems;

    // The offline income's and the daily challenges' popups open from level 5; the session ends at
    // level 4. Named here until a recorded session reaches them, when the check turns on by itself.
    std::string notYet;
    for (const char* popup : {"OfflineRewardsPopup", "DailyChallengesPopup"})
        if (log.popups[popup] == 0) notYet += (notYet.empty() ? "" : ", ") + std::string(popup);
    if (!notYet.empty()) GTEST_SKIP() << "not reached by the session yet: " << notYet;
}

}  // namespace
