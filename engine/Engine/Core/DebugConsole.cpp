/*
 * Keeps the option groups of the running host and turns command lines into reads, writes and
 * button presses on them. Execute splits a line into group, member and value, finds the member and
 * calls its callback; a line it cannot match ends in an exception. Run wraps Execute for callers
 * that want the outcome in the log. The groups, the id counter and the opener share one HostLocal
 * state, so they go away with their host.
 */
#include "Engine/Core/DebugConsole.h"

#include <stdexcept>
#include <utility>

#include "Engine/Core/Debug.h"
#include "Engine/Core/HostLocal.h"

namespace Engine {

namespace {

struct Console {
    std::vector<std::pair<int, DebugConsole::Group>> groups;
    int nextId = 1;
    std::function<void()> opener;
};
HostLocal<Console> s_console;

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    // The last position is certain to exist once a first was found. For "  a b " they are 4 and 2,
    // which gives 3 characters, "a b".
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string List(const Console& console) {
    std::string out;
    for (const auto& [id, group] : console.groups) {
        out += group.name + "\n";
        for (const auto& p : group.properties)
            out += "  " + group.name + "." + p.name + " [" + p.category + " / " + p.displayName + "] = " + p.get() + "\n";
        for (const auto& b : group.buttons) out += "  " + group.name + "." + b.name + " (button)\n";
    }
    if (!out.empty()) out.pop_back();
    return out;
}

}  // namespace

// Ids count up from 1 and are not reused within one host's console, so an id has meaning only for
// the host it came from.
int DebugConsole::AddOptions(Group group) {
    Console& console = s_console.Get();
    const int id = console.nextId++;
    console.groups.emplace_back(id, std::move(group));
    return id;
}

void DebugConsole::RemoveOptions(int id) {
    auto& groups = s_console.Get().groups;
    std::erase_if(groups, [id](const auto& entry) { return entry.first == id; });
}

std::vector<std::string> DebugConsole::GroupNames() {
    std::vector<std::string> names;
    for (const auto& [id, group] : s_console.Get().groups) names.push_back(group.name);
    return names;
}

void DebugConsole::SetOpener(std::function<void()> opener) { s_console.Get().opener = std::move(opener); }

std::string DebugConsole::Execute(const std::string& line) {
    Console& console = s_console.Get();
    // The opener is expected to call AddOptions. While no group exists it runs again before each
    // command, "list" included.
    if (console.groups.empty() && console.opener) console.opener();
    const std::string command = Trim(line);
    if (command == "list") return List(console);
    const auto space = command.find_first_of(" \t");
    const std::string target = command.substr(0, space);
    // The command is already trimmed, so a space means that a non-empty value follows. Inner
    // spaces stay: "A.B  2 x" writes "2 x".
    const std::string value = space == std::string::npos ? std::string() : Trim(command.substr(space));
    // The first dot splits, so group names cannot contain one but member names can: "A.B.C" is
    // member "B.C" of group "A".
    const auto dot = target.find('.');
    if (dot == std::string::npos)
        throw std::invalid_argument("debug console: \"" + command + "\" is neither list nor <Group>.<Member> [value]");
    const std::string groupName = target.substr(0, dot);
    const std::string member = target.substr(dot + 1);
    // The first group with the name decides: if it lacks the member the command fails, without a
    // look at later groups of that name.
    for (auto& [id, group] : console.groups) {
        if (group.name != groupName) continue;
        for (auto& p : group.properties) {
            if (p.name != member) continue;
            if (space != std::string::npos) p.set(value);
            // Read back after the write, so the answer shows what the property now holds, not the
            // text that was typed.
            return target + " = " + p.get();
        }
        for (auto& b : group.buttons) {
            if (b.name != member) continue;
            if (space != std::string::npos)
                throw std::invalid_argument("debug console: the button " + target + " takes no value");
            b.press();
            return target + " pressed";
        }
        throw std::invalid_argument("debug console: the group " + groupName + " has no " + member);
    }
    throw std::invalid_argument("debug console: no option group " + groupName);
}

void DebugConsole::Run(const std::string& command, const std::string& source) {
    if (!Debug::IsDebugBuild()) {
        Debug::LogWarning(source + ": the debug console is in development builds only, \"" + command +
                          "\" is skipped.");
        return;
    }
    try {
        Debug::Log("[DebugConsole] " + Execute(command));
    } catch (const std::exception& e) {
        Debug::LogWarning(source + ": " + e.what());
    }
}

}  // namespace Engine
