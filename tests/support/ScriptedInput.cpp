/*
 * Each helper changes touch or mouse state through the input driver and then runs a host frame, so
 * events issued between two RunFrames calls share a frame.
 */
#include "support/ScriptedInput.h"

#include <stdexcept>

#include "Engine/Input/InputDriver.h"

namespace TestSupport {

void Tap(Engine::TestHost& host, const glm::vec2& screen, int finger) {
    Engine::InputDriver::BeginTouch(finger, screen);
    host.RunFrames(1);
    Lift(host, finger);
}

void Drag(Engine::TestHost& host, const std::vector<glm::vec2>& path, int finger) {
    // Checked before the touch begins, so an empty path leaves no finger down.
    if (path.empty()) throw std::invalid_argument("a drag needs a point to start from");
    auto it = path.begin();
    Engine::InputDriver::BeginTouch(finger, *it);
    host.RunFrames(1);
    // Three points take three frames in all; a single point is just a press that stays held.
    for (++it; it != path.end(); ++it) {
        Engine::InputDriver::MoveTouch(finger, *it);
        host.RunFrames(1);
    }
}

void Lift(Engine::TestHost& host, int finger) {
    Engine::InputDriver::EndTouch(finger);
    host.RunFrames(1);
}

void OneFrameClick(Engine::TestHost& host, const glm::vec2& screen) {
    // Not reset here, so the mouse stays present after the click.
    Engine::InputDriver::SetMousePresent(true);
    Engine::InputDriver::MoveMouse(screen);
    Engine::InputDriver::PressMouse(0);
    Engine::InputDriver::ReleaseMouse(0);
    host.RunFrames(1);
}

}  // namespace TestSupport
