#pragma once

#include <deque>
#include <istream>
#include <memory>
#include <mutex>
#include <string>

#include "Engine/Host/Host.h"

namespace Geartide::App {

// The debug console's commands from a stream (standard input): a reader thread takes the lines,
// the host runs each on its main thread at the next frame. Development builds only; the reader
// ends at the stream's end and is left blocked in its read when the program ends first.
class ConsoleInput {
public:
    ConsoleInput(Engine::Host& host, std::istream& in);
    ConsoleInput(const ConsoleInput&) = delete;
    ConsoleInput& operator=(const ConsoleInput&) = delete;
    ~ConsoleInput();

private:
    struct Lines {
        std::mutex mutex;
        std::deque<std::string> pending;
    };
    void RunPending();

    Engine::Host& _host;
    std::shared_ptr<Lines> _lines = std::make_shared<Lines>();
    Engine::IRun::RunnerId _runner = 0;
};

}  // namespace Geartide::App
