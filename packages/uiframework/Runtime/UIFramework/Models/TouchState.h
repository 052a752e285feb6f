#pragma once

namespace Brannock::UI {

// The pointer's state in one input frame, as flags. A filled record always has None and adds the
// flags of its frame; exactly None is an idle record.
enum class TouchState { None = 1, Down = 2, Up = 4, Pressed = 8 };

constexpr TouchState operator|(TouchState a, TouchState b) {
    return static_cast<TouchState>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr TouchState operator&(TouchState a, TouchState b) {
    return static_cast<TouchState>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr TouchState& operator|=(TouchState& a, TouchState b) { return a = a | b; }

}  // namespace Brannock::UI
