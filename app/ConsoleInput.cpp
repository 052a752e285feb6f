/*
 * Moves non-blank lines from a stream to the debug console: a detached thread queues them under a
 * mutex, and the attached host's update runner drains the queue.
 */
#include "ConsoleInput.h"

#include <thread>

#include "Engine/Core/DebugConsole.h"

namespace Geartide::App {

ConsoleInput::ConsoleInput(std::istream& in) {
    // The thread holds its own share of the queue, so it may outlive this object; the stream must
    // outlive the thread.
    std::thread([lines = _lines, &in] {
        std::string line;
        while (std::getline(in, line)) {
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            std::lock_guard lock(lines->mutex);
            lines->pending.push_back(line);
        }
    }).detach();
}

ConsoleInput::~ConsoleInput() { Detach(); }

void ConsoleInput::Attach(Engine::Host& host) {
    Detach();
    _host = &host;
    _runner = host.AddRunner(Engine::FramePhase::Update, [this] { RunPending(); });
}

void ConsoleInput::Detach() {
    if (_host) _host->RemoveRunner(_runner);
    _host = nullptr;
}

void ConsoleInput::RunPending() {
    std::deque<std::string> lines;
    {
        // Swapping the whole queue out keeps the lock short: commands run without blocking the
        // reader.
        std::lock_guard lock(_lines->mutex);
        lines.swap(_lines->pending);
    }
    for (const std::string& line : lines) Engine::DebugConsole::Run(line, "Standard input");
}

}  // namespace Geartide::App
