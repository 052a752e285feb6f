#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "Engine/Input/Input.h"

namespace Engine {

class IRun;

// A time-stamped script of touches, mouse and keys for the host (geartide --input FILE). One
// step a line, "<seconds> <device> <action> [arguments]"; "#" starts a comment:
//   0.50 touch 0 began 540 960      finger 0 goes down at pixel (540, 960)
//   0.60 touch 0 moved 560 960
//   0.65 touch 0 stationary
//   0.70 touch 0 ended [x y]        or: cancelled
//   1.00 mouse present              or: absent
//   1.00 mouse move 100 200
//   1.00 mouse down 0               button 0 left, 1 right, 2 middle; or: up 0
//   1.20 mouse scroll 0 -1
//   2.00 key down Escape            or: up Escape (Escape, Return, Backspace, Tab, Space)
//   3.00 keyboard type Bo Smith     the rest of the line, spaces at its ends dropped, typed on
//                                   the open on-screen keyboard (text cannot hold "#")
//   3.50 keyboard done              or: cancelled
//   4.00 debug PlayerDataCheats.Gems 500   a debug console command (DebugConsole), the rest of
//                                   the line; development builds only, skipped with a warning else
// Seconds count unscaled time from start-up and never decrease from one step to the next; a
// step applies in the first frame whose time has reached it (InputDriver, before the frame's
// other callbacks). Steps that misuse a finger, button or key are refused when the script is read;
// a keyboard step played while no keyboard is open is skipped with a warning.
// A script is at most MaxBytes long, a line at most MaxLineLength; coordinates are within
// MaxCoordinate pixels of the origin.
class InputScript {
public:
    static constexpr std::size_t MaxBytes = 16 * 1024 * 1024;
    static constexpr std::size_t MaxLineLength = 4096;
    static constexpr double MaxCoordinate = 1e6;

    enum class Device { Touch, Mouse, Key, Keyboard, Debug };
    struct Step {
        double time = 0;
        int line = 0;
        Device device = Device::Touch;
        std::string action;
        int index = 0;  // finger, button
        KeyCode key = KeyCode::None;
        glm::vec2 value{0, 0};
        bool hasValue = false;
        std::string text;  // typed on the keyboard; the debug console's command
    };

    // Throws std::runtime_error "<source>:<line>: <what is wrong>", quoting at most a short, escaped
    // piece of the line. Lines are numbered from firstLine (a piece of a larger file).
    static InputScript Parse(std::istream& in, const std::string& source, int firstLine = 1);
    // The file's bytes; throws std::runtime_error when it is missing, a folder, unreadable or larger
    // than MaxBytes.
    static std::string Read(const std::filesystem::path& file);
    // Throws std::runtime_error when the file is missing, a folder, unreadable, too large or not a
    // valid script.
    static InputScript Load(const std::filesystem::path& file);

    const std::vector<Step>& Steps() const { return *_steps; }

    // Plays the script on the host from its first frame: once the first scene has loaded, a
    // persistent "InputScript" object applies the steps as their times come.
    void Install(IRun& host) const;

    // Applies one step through InputDriver; false for a keyboard step without an open keyboard.
    static bool Apply(const Step& step);

private:
    std::shared_ptr<const std::vector<Step>> _steps = std::make_shared<std::vector<Step>>();
};

}  // namespace Engine
