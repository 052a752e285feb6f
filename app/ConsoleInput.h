#pragma once

#include <deque>
#include <istream>
#include <memory>
#include <mutex>
#include <string>

#include "Engine/Host/Host.h"

namespace Geartide::App {

// The debug console's commands from a stream (standard input): a reader thread takes the lines,
// the attached host runs each on its main thread at the next frame. One reader for the whole run:
// lines that come while the app is closed between two openings wait for the next one.
// Development builds only; the reader ends at the stream's end and is left blocked in its read
// when the program ends first.
class ConsoleInput {
public:
    explicit ConsoleInput(std::istream& in);
    ConsoleInput(const ConsoleInput&) = delete;
    ConsoleInput& operator=(const ConsoleInput&) = delete;
    ~ConsoleInput();

    // Runs the lines on this host from its next frame; Detach before the host ends.
    void Attach(Engine::Host& host);
    void Detach();

private:
    struct Lines {
        std::mutex mutex;
        std::deque<std::string> pending;
    };
    void RunPending();

    Engine::Host* _host = nullptr;
    std::shared_ptr<Lines> _lines = std::make_shared<Lines>();
    Engine::IRun::RunnerId _runner = 0;
};

}  // namespace Geartide::App
