#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

namespace Geartide {

enum class InputState : std::int32_t { None = 0, Press = 1, Hold = 2, UnPress = 3 };

// One joystick record: the state and the deflection (each component in −1..1, length at most 1;
// zero on press and release).
struct InputData {
    InputState State = InputState::None;
    glm::vec2 Touch{0, 0};

    InputData() = default;
    InputData(InputState state, glm::vec2 touch) : State(state), Touch(touch) {}
};

}  // namespace Geartide
