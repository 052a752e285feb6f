#include "Session.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>

#include "Engine/Core/Application.h"
#include "Engine/Core/Debug.h"
#include "Engine/Host/Host.h"
#include "Engine/Storage/DataFolderLock.h"
#include "Engine/Time/Time.h"
#include "GameSetup.h"
#include "RunClock.h"
#include "StatusReporter.h"

namespace Geartide::App {
namespace {

Engine::HostOptions HostOptionsOf(const RunOptions& o) {
    Engine::HostOptions options;
    options.dataPath = o.dataPath;
    options.contentPath = o.contentPath;
    options.clockFollowsFrames = o.fast;
    options.randomSeed = o.seed;
    options.deviceUniqueIdentifier = o.deviceId;
    return options;
}

bool Done(const RunOptions& o, const StatusReporter::Totals& totals) {
    return (o.frames && totals.frames >= *o.frames) || (o.seconds && totals.gameSeconds + 1e-9 >= *o.seconds);
}

struct OpeningEnd {
    StatusReporter::Totals totals;
    Engine::DateTime clockEnd;  // the run clock's moment when the app closed
    bool last = true;           // no reopen follows: the run is over
    std::string failure;        // the game's start-up failed
};

// One opening of the app: a host on the folder, the game booted, frames run to the opening's end.
OpeningEnd RunOpening(const RunOptions& session, const ZonedTime& start, const SessionScript::Opening* opening,
                      const StatusReporter::Totals& before, const SessionIo& io) {
    Engine::Host host(HostOptionsOf(session));
    RunClock clock(host, session.fast, start);
    StatusReporter status(host, io.out, before);
    InstallGame(host);
    if (opening) opening->steps.Install(host);
    struct Attached {
        const SessionIo& io;
        Engine::Host& host;
        ~Attached() {
            if (io.onClose) io.onClose(host);
        }
    } attached{io, host};
    if (io.onOpen) io.onOpen(host);
    host.Boot("Splash");

    // What is left of the run's frames and seconds, and the opening's own end.
    RunOptions limits = session;
    if (session.frames) limits.frames = *session.frames - before.frames;
    if (session.seconds) limits.seconds = *session.seconds - before.gameSeconds;
    if (opening && opening->closesAt) limits.seconds = std::min(limits.seconds.value_or(*opening->closesAt), *opening->closesAt);
    RunFrameLoop(host, limits, io.waitUntil);

    OpeningEnd end;
    const bool quitByGame = host.QuitRequested();
    end.failure = Engine::Application::StartupFailure();
    end.totals = status.SoFar();
    end.last = !opening || !opening->closesAt || quitByGame || !end.failure.empty() || Done(session, end.totals);
    if (io.beforeClose) io.beforeClose(host);
    // An opening that has done its time ends as the app does when the player closes it: the game's
    // quit steps run (an interrupted bay upgrade completes, the offline period starts).
    if (!quitByGame && end.failure.empty()) Engine::Application::Quit();
    end.clockEnd = clock.Finish();
    if (end.last) {
        status.PrintSummary();
        Engine::Debug::Log("Geartide ran " + std::to_string(end.totals.frames) + " frames (" +
                           std::to_string(end.totals.gameSeconds) + " s of game time).");
    }
    return end;
}

}  // namespace

int RunSession(const RunOptions& options, const SessionScript* script, const SessionIo& io) {
    ZonedTime start = options.startTime.value_or(RunClock::DefaultStart());
    StatusReporter::Totals totals;
    std::size_t index = 0;
    try {
        while (true) {
            const SessionScript::Opening* opening =
                script && index < script->openings.size() ? &script->openings[index] : nullptr;
            const OpeningEnd end = RunOpening(options, start, opening, totals, io);
            totals = end.totals;
            if (end.last) {
                // A start-up that cannot go on ends the run instead of showing a screen that never changes.
                if (!end.failure.empty()) {
                    io.err << "geartide: " << end.failure << "\n";
                    return 1;
                }
                return 0;
            }
            io.out << "[" << FormatGameTime(totals.gameSeconds) << "] the app closes; it opens again "
                   << FormatGameTime(opening->awaySeconds) << " later" << std::endl;
            Engine::Debug::Log("The app closes for " + std::to_string(opening->awaySeconds) + " s.");
            if (options.fast) {
                // The run's own clock: the next opening starts the time away after this one ended.
                start.utc = end.clockEnd.AddSeconds(opening->awaySeconds);
            } else {
                io.waitUntil(std::chrono::steady_clock::now() +
                             std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                 std::chrono::duration<double>(opening->awaySeconds)));
            }
            ++index;
        }
    } catch (const Engine::DataFolderError& e) {
        io.err << "geartide: " << e.what() << "\n";
        return 2;
    } catch (const std::exception& e) {
        io.err << "geartide: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace Geartide::App
