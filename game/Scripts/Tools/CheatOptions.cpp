/*
 * Ties a console group to the lifetime of an object through the id that AddOptions returns, and
 * converts property values from and to text.
 */
#include "Scripts/Tools/CheatOptions.h"

#include <charconv>
#include <stdexcept>
#include <system_error>

namespace Geartide::Tools {

CheatOptions::~CheatOptions() {
    // An id of 0 stands for no group, as when a derived class has not called Show.
    if (_id) Engine::DebugConsole::RemoveOptions(_id);
}

// Meant for one call per object: _id holds a single group, and the destructor removes only that
// one.
void CheatOptions::Show(Engine::DebugConsole::Group group) { _id = Engine::DebugConsole::AddOptions(std::move(group)); }

int CheatOptions::ParseInt(const std::string& text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "12a" stops at the letter and is refused, as are an empty
    // text, a leading space or plus sign, and a number outside int.
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("\"" + text + "\" is not a whole number");
    return value;
}

float CheatOptions::ParseFloat(const std::string& text) {
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("\"" + text + "\" is not a number");
    return value;
}

bool CheatOptions::ParseBool(const std::string& text) {
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    throw std::invalid_argument("\"" + text + "\" is neither true nor false");
}

std::string CheatOptions::Text(float value) {
    char buffer[32];
    // Gives the shortest text that reads back as the same float, such as "0.5"; 32 characters are
    // ample for it.
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

}  // namespace Geartide::Tools
