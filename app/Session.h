#pragma once

#include <functional>
#include <ostream>

#include "CommandLine.h"
#include "FrameLoop.h"
#include "SessionScript.h"

namespace Engine {
class Host;
}

namespace Geartide::App {

// What a run of the host talks to besides its data folder.
struct SessionIo {
    std::ostream& out;  // the status lines and the summary
    std::ostream& err;  // what ends the run early
    WaitUntil waitUntil;
    // Called at the end of each opening, before the game's quit steps, with the host still running.
    std::function<void(Engine::Host&)> beforeClose;
    // Called with each opening's host before it boots, and when it is about to end (also when the
    // opening breaks down).
    std::function<void(Engine::Host&)> onOpen;
    std::function<void(Engine::Host&)> onClose;
};

// Runs the game as the host program does: boots it from "Splash" on the options' folders, plays the
// script's first opening, and at each reopen step quits the game as closing the app does, waits the
// time away (fast mode: moves the run clock by it) and boots it again on the same folder with the
// next opening's steps, until the options' frames or seconds (counted over all openings) are done
// or the game quits. Prints the status lines and, at the end, the summary of the whole run.
// Answers the program's exit code: 0, 1 when the game failed to start or broke down, 2 when the
// data folder cannot be used.
int RunSession(const RunOptions& options, const SessionScript* script, const SessionIo& io);

}  // namespace Geartide::App
