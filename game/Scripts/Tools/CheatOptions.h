#pragma once

#include <string>

#include "Engine/Core/DebugConsole.h"

namespace Geartide::Tools {

// An option group of the debug console: shown from its construction to its destruction.
class CheatOptions {
public:
    CheatOptions(const CheatOptions&) = delete;
    CheatOptions& operator=(const CheatOptions&) = delete;
    virtual ~CheatOptions();

protected:
    CheatOptions() = default;
    void Show(Engine::DebugConsole::Group group);

    // Values as the console writes them; anything else is a std::invalid_argument.
    static int ParseInt(const std::string& text);
    static float ParseFloat(const std::string& text);
    static bool ParseBool(const std::string& text);
    static std::string Text(bool value) { return value ? "true" : "false"; }
    static std::string Text(float value);

private:
    int _id = 0;
};

}  // namespace Geartide::Tools
