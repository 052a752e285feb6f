/*
 * Reads a text script of timed input into a list of steps and replays it through InputDriver while
 * the host runs. Load reads the whole file with Read and hands it to Parse, which checks each
 * line's syntax and uses Checker to follow which fingers, buttons and keys are down. The finished
 * list is shared as const. Install registers a startup hook that creates an InputScriptPlayer,
 * whose Update passes each due step to Apply.
 */
#include "Engine/Input/InputScript.h"

#include "Engine/Core/DebugConsole.h"

#include <array>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "Engine/Core/Debug.h"
#include "Engine/Core/DebugConsole.h"
#include "Engine/Core/JsonNumber.h"
#include "Engine/Core/Run.h"
#include "Engine/Input/InputDriver.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Time/Time.h"

namespace Engine {
namespace {

// Applies the steps whose time has come, before any other behaviour's frame callback.
class InputScriptPlayer final : public Behaviour {
    ENGINE_COMPONENT(InputScriptPlayer)

public:
    // The steps may be null, as they are for a default-constructed player; Update then does
    // nothing.
    explicit InputScriptPlayer(std::shared_ptr<const std::vector<InputScript::Step>> steps = nullptr)
        : _steps(std::move(steps)) {
        SetExecutionOrder(INT_MIN);
    }
    // A copy shares the step list but has its own _next, starting at the position the original had
    // reached.
    InputScriptPlayer(const InputScriptPlayer& other) = default;

protected:
    void Update() override {
        if (!_steps) return;
        // Frame times add up float deltas: allow for their rounding.
        const double now = Time::UnscaledTimeAsDouble() + 1e-6;
        // One long frame can apply several steps, in file order. Stopping at the first step that
        // is not yet due is correct only because Parse refuses decreasing times. With the margin,
        // a step at 0.5 is applied when the clock reads 0.4999995.
        while (_next < _steps->size() && (*_steps)[_next].time <= now) {
            // _next moves on before Apply runs, so a step that throws is not tried again in the
            // next frame.
            const InputScript::Step& step = (*_steps)[_next++];
            if (!InputScript::Apply(step))
                Debug::LogWarning("Input script line " + std::to_string(step.line) +
                                  ": no on-screen keyboard is open, the step is skipped.");
        }
    }

private:
    std::shared_ptr<const std::vector<InputScript::Step>> _steps;
    std::size_t _next = 0;
};

// Builds messages of the form "source:12: message". It never returns, so the parser can carry on
// after a failed check without an else.
[[noreturn]] void Fail(const std::string& source, int line, const std::string& message) {
    throw std::runtime_error(source + ":" + std::to_string(line) + ": " + message);
}

// A word of the script for a message: at most 32 characters, bytes outside printable ASCII as \xHH.
std::string Quote(std::string_view word) {
    // The limit counts input bytes. An escaped byte takes four characters, so the quoted text can
    // reach 128 characters before the dots.
    constexpr std::size_t Shown = 32;
    std::string out;
    for (std::size_t i = 0; i < word.size() && i < Shown; ++i) {
        // Without the unsigned cast, bytes from 0x80 up could be negative and the shift below
        // would give a bad index into digits.
        const auto c = static_cast<unsigned char>(word[i]);
        // The backslash is escaped too, as \x5c, so that a \x in the message always stands for an
        // escaped byte.
        if (c >= 0x20 && c < 0x7f && c != '\\') {
            out += static_cast<char>(c);
        } else {
            static const char digits[] = "0123456789abcdef";
            out += "\\x";
            out += digits[c >> 4];
            out += digits[c & 15];
        }
    }
    if (word.size() > Shown) out += "...";
    return "'" + out + "'";
}

// Finite numbers only: "nan" and "inf" are words to stod, not times or places.
bool ReadNumber(std::istringstream& in, double& out) {
    std::string word;
    if (!(in >> word)) return false;
    std::size_t used = 0;
    try {
        out = std::stod(word, &used);
    } catch (const std::exception&) {
        return false;
    }
    return used == word.size() && std::isfinite(out);
}

// Reads the number as a double and lets FitNumber decide whether it becomes an int. out is written
// only on success.
bool ReadInt(std::istringstream& in, int& out) {
    double v = 0;
    if (!ReadNumber(in, v)) return false;
    auto fitted = FitNumber<int>(v);
    if (!fitted) return false;
    out = *fitted;
    return true;
}

// The limit itself is allowed, so 1000000 passes. Whole numbers up to there are exact in a float,
// so the narrowing does not shift whole pixels. out is left alone on failure.
bool ReadPoint(std::istringstream& in, glm::vec2& out) {
    double x = 0, y = 0;
    if (!ReadNumber(in, x) || !ReadNumber(in, y)) return false;
    if (std::fabs(x) > InputScript::MaxCoordinate || std::fabs(y) > InputScript::MaxCoordinate) return false;
    out = glm::vec2(static_cast<float>(x), static_cast<float>(y));
    return true;
}

// Refuses steps that the driver would refuse when they are played.
struct Checker {
    std::set<int> fingers;
    // Starts with nothing held, so the rules are checked as if the script were the only source of
    // input.
    std::array<bool, Input::MouseButtonCount> buttons{};
    std::set<KeyCode> keys;

    // Returns an empty string if the step is allowed and otherwise the reason, and records the
    // step's effect for the steps after it. Steps must be passed in playing order, with a mouse
    // button index already in range, because it is used here unchecked.
    std::string Check(const InputScript::Step& s) {
        using Device = InputScript::Device;
        if (s.device == Device::Touch) {
            const bool down = fingers.count(s.index) != 0;
            if (s.action == "began") {
                if (down) return "finger " + std::to_string(s.index) + " is already down";
                fingers.insert(s.index);
            } else {
                if (!down) return "finger " + std::to_string(s.index) + " is not down";
                // moved and stationary need the finger down but leave it down; only these two
                // actions free its number for another began.
                if (s.action == "ended" || s.action == "cancelled") fingers.erase(s.index);
            }
        } else if (s.device == Device::Keyboard || s.device == Device::Debug) {
            // Whether an on-screen keyboard is open is known only during play, so Apply reports
            // that instead.
            return {};
        } else if (s.device == Device::Mouse) {
            if (s.action == "down" || s.action == "up") {
                // A reference, so that the assignment below updates the array entry. The other
                // mouse actions need no button state and pass.
                bool& held = buttons[static_cast<std::size_t>(s.index)];
                if (s.action == "down" && held) return "mouse button " + std::to_string(s.index) + " is already down";
                if (s.action == "up" && !held) return "mouse button " + std::to_string(s.index) + " is not down";
                held = s.action == "down";
            }
        } else {
            const bool held = keys.count(s.key) != 0;
            if (s.action == "down" && held) return "the key is already down";
            if (s.action == "up" && !held) return "the key is not down";
            if (s.action == "down")
                keys.insert(s.key);
            else
                keys.erase(s.key);
        }
        return {};
    }
};

}  // namespace

InputScript InputScript::Parse(std::istream& in, const std::string& source, int firstLine) {
    auto steps = std::make_shared<std::vector<Step>>();
    Checker checker;
    std::string text;
    // Starts one below because the loop increments it before use: with firstLine 10, the first
    // line read is reported as 10.
    int lineNumber = firstLine - 1;
    double last = 0;
    while (std::getline(in, text)) {
        ++lineNumber;
        if (text.size() > MaxLineLength)
            Fail(source, lineNumber, "the line is longer than " + std::to_string(MaxLineLength) + " characters");
        // The comment is cut before the line is split into words, so a "#" ends typed text and
        // debug commands as well. The length check above still counts the comment.
        if (auto hash = text.find('#'); hash != std::string::npos) text.erase(hash);
        std::istringstream line(text);
        std::string first;
        // Blank lines and lines with only a comment are skipped but have already been counted,
        // which keeps the reported numbers right.
        if (!(line >> first)) continue;
        Step step;
        step.line = lineNumber;
        {
            std::istringstream t(first);
            if (!ReadNumber(t, step.time) || !(step.time >= 0))
                Fail(source, lineNumber, "a step starts with its time in seconds (0 or more), not " + Quote(first));
        }
        // Equal times are allowed, and such steps are applied in the order they are written.
        if (step.time < last)
            Fail(source, lineNumber, "times must not decrease (this step comes before the one above)");
        last = step.time;
        std::string device;
        if (!(line >> device)) Fail(source, lineNumber, "missing device: touch, mouse or key");
        if (device == "touch") {
            step.device = Device::Touch;
            if (!ReadInt(line, step.index) || step.index < 0)
                Fail(source, lineNumber, "touch needs a finger number (0 or more)");
            if (!(line >> step.action)) Fail(source, lineNumber, "touch needs an action");
            if (step.action == "began" || step.action == "moved") {
                if (!ReadPoint(line, step.value)) Fail(source, lineNumber, "touch " + step.action + " needs x and y (pixels, at most 1000000 from 0)");
                step.hasValue = true;
            } else if (step.action == "ended") {
                std::string rest;
                // The point is optional, so the code looks one word ahead and then goes back to
                // read it properly. For "ended 540 960" it sees "540", rewinds and reads both
                // numbers; "ended 540" fails in ReadPoint. With nothing after the action, hasValue
                // stays false and Apply ends the touch without a position.
                std::streampos at = line.tellg();
                if (line >> rest) {
                    line.clear();
                    line.seekg(at);
                    if (!ReadPoint(line, step.value)) Fail(source, lineNumber, "touch ended takes x and y (pixels, at most 1000000 from 0) or nothing");
                    step.hasValue = true;
                }
            } else if (step.action != "stationary" && step.action != "cancelled") {
                Fail(source, lineNumber,
                     "unknown touch action " + Quote(step.action) + " (began, moved, stationary, ended, cancelled)");
            }
        } else if (device == "mouse") {
            step.device = Device::Mouse;
            if (!(line >> step.action)) Fail(source, lineNumber, "mouse needs an action");
            if (step.action == "move" || step.action == "scroll") {
                if (!ReadPoint(line, step.value))
                    Fail(source, lineNumber, "mouse " + step.action + " needs two numbers (at most 1000000 from 0)");
                step.hasValue = true;
            } else if (step.action == "down" || step.action == "up") {
                // This range check is what lets Checker index its button array directly.
                if (!ReadInt(line, step.index) || step.index < 0 || step.index >= Input::MouseButtonCount)
                    Fail(source, lineNumber, "mouse " + step.action + " needs a button: 0, 1 or 2");
            } else if (step.action != "present" && step.action != "absent") {
                Fail(source, lineNumber,
                     "unknown mouse action " + Quote(step.action) + " (present, absent, move, down, up, scroll)");
            }
        } else if (device == "key") {
            step.device = Device::Key;
            if (!(line >> step.action) || (step.action != "down" && step.action != "up"))
                Fail(source, lineNumber, "key needs an action: down or up");
            std::string name;
            if (!(line >> name)) Fail(source, lineNumber, "key " + step.action + " needs a key name");
            step.key = ParseKeyCode(name);
            if (step.key == KeyCode::None)
                Fail(source, lineNumber, "unknown key " + Quote(name) + " (Escape, Return, Backspace, Tab, Space)");
        } else if (device == "keyboard") {
            step.device = Device::Keyboard;
            if (!(line >> step.action)) Fail(source, lineNumber, "keyboard needs an action: type, done or cancelled");
            if (step.action == "type") {
                std::string rest;
                // Takes the rest of the line as one piece, so spaces between words survive. "\r"
                // is trimmed with the outer blanks because Read opens the file in binary mode and
                // keeps Windows line ends: "  Bo Smith \r" becomes "Bo Smith".
                std::getline(line, rest);
                const auto first = rest.find_first_not_of(" \t\r");
                if (first == std::string::npos) Fail(source, lineNumber, "keyboard type needs the text to type");
                rest.erase(0, first);
                // A non-blank character was found above, so find_last_not_of cannot return npos
                // here.
                rest.erase(rest.find_last_not_of(" \t\r") + 1);
                step.text = std::move(rest);
            } else if (step.action != "done" && step.action != "cancelled") {
                Fail(source, lineNumber,
                     "unknown keyboard action " + Quote(step.action) + " (type, done, cancelled)");
            }
        } else if (device == "debug") {
            step.device = Device::Debug;
            std::string rest;
            std::getline(line, rest);
            const auto first = rest.find_first_not_of(" \t\r");
            if (first == std::string::npos) Fail(source, lineNumber, "debug needs a console command");
            rest.erase(0, first);
            rest.erase(rest.find_last_not_of(" \t\r") + 1);
            step.text = std::move(rest);
        } else {
            Fail(source, lineNumber, "unknown device " + Quote(device) + " (touch, mouse, key, keyboard, debug)");
        }
        std::string extra;
        // Catches surplus arguments, such as a third number after a point. Typed text and debug
        // commands have already used up their line.
        if (line >> extra) Fail(source, lineNumber, "unexpected " + Quote(extra) + " at the end of the step");
        // Runs last, when the action, index and key are all filled in and valid, and before the
        // step is moved away.
        if (std::string problem = checker.Check(step); !problem.empty()) Fail(source, lineNumber, problem);
        steps->push_back(std::move(step));
    }
    // getline stops in the same way at the end of the input and on a read error; bad() tells them
    // apart, so a partly read script is not accepted.
    if (in.bad()) throw std::runtime_error(source + ": the script cannot be read to its end.");
    InputScript script;
    script._steps = std::move(steps);
    return script;
}

// The path doubles as the source name at the start of Parse's error messages.
InputScript InputScript::Load(const std::filesystem::path& file) {
    std::istringstream lines(Read(file));
    return Parse(lines, file.string());
}

std::string InputScript::Read(const std::filesystem::path& file) {
    const std::string where = "The input script " + file.string();
    std::error_code ec;
    // Asking for the status first gives a folder its own message instead of a general read error.
    const auto status = std::filesystem::status(file, ec);
    if (ec) throw std::runtime_error(where + " cannot be read: " + ec.message() + ".");
    if (std::filesystem::is_directory(status)) throw std::runtime_error(where + " is a folder, not a file.");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(where + " cannot be read: " + std::strerror(errno) + ".");
    // Counted while reading: a device such as /dev/zero has no size to check first.
    std::string text;
    std::array<char, 64 * 1024> buffer;
    // The last block is usually shorter than the buffer, which makes read fail although bytes
    // arrived; gcount keeps them. A file of 100000 bytes comes in as 65536 and then 34464.
    while (in.read(buffer.data(), buffer.size()) || in.gcount() > 0) {
        text.append(buffer.data(), static_cast<std::size_t>(in.gcount()));
        // Exactly MaxBytes is accepted. The check follows each block, so text exceeds the limit by
        // at most one buffer before the throw.
        if (text.size() > MaxBytes)
            throw std::runtime_error(where + " is larger than " + std::to_string(MaxBytes / (1024 * 1024)) +
                                     " MiB, more than an input script may be.");
    }
    if (in.bad()) throw std::runtime_error(where + " cannot be read: " + std::strerror(errno) + ".");
    return text;
}

// Relies on Parse having checked the action names: the last else of each chain takes whatever is
// left, so a hand-built mouse step with an unknown action would scroll. Exceptions from
// InputDriver pass through to the caller.
bool InputScript::Apply(const Step& step) {
    switch (step.device) {
        case Device::Touch:
            if (step.action == "began")
                InputDriver::BeginTouch(step.index, step.value);
            else if (step.action == "moved")
                InputDriver::MoveTouch(step.index, step.value);
            else if (step.action == "stationary")
                InputDriver::HoldTouch(step.index);
            else if (step.action == "ended" && step.hasValue)
                InputDriver::EndTouch(step.index, step.value);
            else if (step.action == "ended")
                InputDriver::EndTouch(step.index);
            else
                InputDriver::CancelTouch(step.index);
            break;
        case Device::Mouse:
            if (step.action == "present")
                InputDriver::SetMousePresent(true);
            else if (step.action == "absent")
                InputDriver::SetMousePresent(false);
            else if (step.action == "move")
                InputDriver::MoveMouse(step.value);
            else if (step.action == "down")
                InputDriver::PressMouse(step.index);
            else if (step.action == "up")
                InputDriver::ReleaseMouse(step.index);
            else
                InputDriver::ScrollMouse(step.value);
            break;
        case Device::Key:
            if (step.action == "down")
                InputDriver::PressKey(step.key);
            else
                InputDriver::ReleaseKey(step.key);
            break;
        case Device::Keyboard:
            // These two returns are the only ones that can give false, which is why the player's
            // warning speaks of the on-screen keyboard.
            if (step.action == "type") return InputDriver::TypeOnKeyboard(step.text);
            return InputDriver::FinishKeyboard(step.action == "done" ? TouchScreenKeyboard::Status::Done
                                                                     : TouchScreenKeyboard::Status::Canceled);
        case Device::Debug:
            // The second argument names the script line the command came from. The step counts as
            // applied whatever the command does.
            DebugConsole::Run(step.text, "Input script line " + std::to_string(step.line));
            break;
    }
    return true;
}

void InputScript::Install(IRun& host) const {
    // The hook captures its own shared_ptr and not this, so the InputScript may be destroyed
    // before the hook runs.
    auto steps = _steps;
    host.AddStartupHook(StartupPhase::AfterFirstScene, [steps] {
        SceneObject* player = SceneObject::Create("InputScript");
        player->AddComponent<InputScriptPlayer>(steps);
        Object::DontDestroyOnLoad(player);
    });
}

}  // namespace Engine
