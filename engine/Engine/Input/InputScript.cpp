#include "Engine/Input/InputScript.h"

#include <array>
#include <climits>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "Engine/Scene/Behaviour.h"
#include "Engine/Host/Host.h"
#include "Engine/Input/InputDriver.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Host/Time.h"

namespace Engine {
namespace {

// Applies the steps whose time has come, before any other behaviour's frame callback.
class InputScriptPlayer final : public Behaviour {
    ENGINE_COMPONENT(InputScriptPlayer)

public:
    explicit InputScriptPlayer(std::shared_ptr<const std::vector<InputScript::Step>> steps = nullptr)
        : _steps(std::move(steps)) {
        SetExecutionOrder(INT_MIN);
    }
    InputScriptPlayer(const InputScriptPlayer& other) = default;

protected:
    void Update() override {
        if (!_steps) return;
        // Frame times add up float deltas: allow for their rounding.
        const double now = Time::UnscaledTimeAsDouble() + 1e-6;
        while (_next < _steps->size() && (*_steps)[_next].time <= now) {
            const InputScript::Step& step = (*_steps)[_next++];
            InputScript::Apply(step);
        }
    }

private:
    std::shared_ptr<const std::vector<InputScript::Step>> _steps;
    std::size_t _next = 0;
};

[[noreturn]] void Fail(const std::string& source, int line, const std::string& message) {
    throw std::runtime_error(source + ":" + std::to_string(line) + ": " + message);
}

bool ReadNumber(std::istringstream& in, double& out) {
    std::string word;
    if (!(in >> word)) return false;
    std::size_t used = 0;
    try {
        out = std::stod(word, &used);
    } catch (const std::exception&) {
        return false;
    }
    return used == word.size();
}

bool ReadInt(std::istringstream& in, int& out) {
    double v = 0;
    if (!ReadNumber(in, v) || v != static_cast<double>(static_cast<int>(v))) return false;
    out = static_cast<int>(v);
    return true;
}

bool ReadPoint(std::istringstream& in, glm::vec2& out) {
    double x = 0, y = 0;
    if (!ReadNumber(in, x) || !ReadNumber(in, y)) return false;
    out = glm::vec2(static_cast<float>(x), static_cast<float>(y));
    return true;
}

// Refuses steps that the driver would refuse when they are played.
struct Checker {
    std::set<int> fingers;
    std::array<bool, Input::MouseButtonCount> buttons{};
    std::set<KeyCode> keys;

    std::string Check(const InputScript::Step& s) {
        using Device = InputScript::Device;
        if (s.device == Device::Touch) {
            const bool down = fingers.count(s.index) != 0;
            if (s.action == "began") {
                if (down) return "finger " + std::to_string(s.index) + " is already down";
                fingers.insert(s.index);
            } else {
                if (!down) return "finger " + std::to_string(s.index) + " is not down";
                if (s.action == "ended" || s.action == "cancelled") fingers.erase(s.index);
            }
        } else if (s.device == Device::Mouse) {
            if (s.action == "down" || s.action == "up") {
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

InputScript InputScript::Parse(std::istream& in, const std::string& source) {
    auto steps = std::make_shared<std::vector<Step>>();
    Checker checker;
    std::string text;
    int lineNumber = 0;
    double last = 0;
    while (std::getline(in, text)) {
        ++lineNumber;
        if (auto hash = text.find('#'); hash != std::string::npos) text.erase(hash);
        std::istringstream line(text);
        std::string first;
        if (!(line >> first)) continue;
        Step step;
        step.line = lineNumber;
        {
            std::istringstream t(first);
            if (!ReadNumber(t, step.time) || !(step.time >= 0))
                Fail(source, lineNumber, "a step starts with its time in seconds (0 or more), not '" + first + "'");
        }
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
                if (!ReadPoint(line, step.value)) Fail(source, lineNumber, "touch " + step.action + " needs x and y");
                step.hasValue = true;
            } else if (step.action == "ended") {
                std::string rest;
                std::streampos at = line.tellg();
                if (line >> rest) {
                    line.clear();
                    line.seekg(at);
                    if (!ReadPoint(line, step.value)) Fail(source, lineNumber, "touch ended takes x and y or nothing");
                    step.hasValue = true;
                }
            } else if (step.action != "stationary" && step.action != "cancelled") {
                Fail(source, lineNumber,
                     "unknown touch action '" + step.action + "' (began, moved, stationary, ended, cancelled)");
            }
        } else if (device == "mouse") {
            step.device = Device::Mouse;
            if (!(line >> step.action)) Fail(source, lineNumber, "mouse needs an action");
            if (step.action == "move" || step.action == "scroll") {
                if (!ReadPoint(line, step.value))
                    Fail(source, lineNumber, "mouse " + step.action + " needs two numbers");
                step.hasValue = true;
            } else if (step.action == "down" || step.action == "up") {
                if (!ReadInt(line, step.index) || step.index < 0 || step.index >= Input::MouseButtonCount)
                    Fail(source, lineNumber, "mouse " + step.action + " needs a button: 0, 1 or 2");
            } else if (step.action != "present" && step.action != "absent") {
                Fail(source, lineNumber,
                     "unknown mouse action '" + step.action + "' (present, absent, move, down, up, scroll)");
            }
        } else if (device == "key") {
            step.device = Device::Key;
            if (!(line >> step.action) || (step.action != "down" && step.action != "up"))
                Fail(source, lineNumber, "key needs an action: down or up");
            std::string name;
            if (!(line >> name)) Fail(source, lineNumber, "key " + step.action + " needs a key name");
            step.key = ParseKeyCode(name);
            if (step.key == KeyCode::None)
                Fail(source, lineNumber, "unknown key '" + name + "' (Escape, Return, Backspace, Tab, Space)");
        } else {
            Fail(source, lineNumber, "unknown device '" + device + "' (touch, mouse, key)");
        }
        std::string extra;
        if (line >> extra) Fail(source, lineNumber, "unexpected '" + extra + "' at the end of the step");
        if (std::string problem = checker.Check(step); !problem.empty()) Fail(source, lineNumber, problem);
        steps->push_back(std::move(step));
    }
    InputScript script;
    script._steps = std::move(steps);
    return script;
}

InputScript InputScript::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("The input script " + file.string() + " cannot be read.");
    return Parse(in, file.string());
}

void InputScript::Apply(const Step& step) {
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
    }
}

void InputScript::Install(Host& host) const {
    auto steps = _steps;
    host.AddStartupHook(StartupPhase::AfterFirstScene, [steps] {
        SceneObject* player = SceneObject::Create("InputScript");
        player->AddComponent<InputScriptPlayer>(steps);
        Object::DontDestroyOnLoad(player);
    });
}

}  // namespace Engine
