#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Engine {

// The development builds' debug console: option groups, each with its properties (shown under a
// category with a display name, read and written as text) and its buttons. Headless, the console
// is driven by commands (the host reads them from its input script or standard input):
//   list                          every group with its properties' values and its buttons
//   <Group>.<Property>            the property's value
//   <Group>.<Property> <value>    writes the property (the rest of the line)
//   <Group>.<Button>              presses the button
// Per host. Main thread.
class DebugConsole {
public:
    DebugConsole() = delete;

    struct Property {
        std::string name;
        std::string category;
        std::string displayName;
        std::function<std::string()> get;
        // Throws std::invalid_argument on a value the property does not take.
        std::function<void(const std::string&)> set;
    };
    struct Button {
        std::string name;
        std::function<void()> press;
    };
    struct Group {
        std::string name;
        std::vector<Property> properties;
        std::vector<Button> buttons;
    };

    // Shows the group; an id for RemoveOptions.
    static int AddOptions(Group group);
    static void RemoveOptions(int id);
    static std::vector<std::string> GroupNames();

    // Runs before a command while the console shows no group: what opening the console builds.
    static void SetOpener(std::function<void()> opener);

    // Runs a command; the answer to print. Throws std::invalid_argument, naming the command, for
    // one that names no group, property or button, or whose value the property refuses.
    static std::string Execute(const std::string& command);
    // Runs a command from a source (a script line, standard input): the answer goes to the log,
    // a refused command is a warning naming the source. Without the console (a build that is no
    // development build) the command is skipped with a warning.
    static void Run(const std::string& command, const std::string& source);
};

}  // namespace Engine
