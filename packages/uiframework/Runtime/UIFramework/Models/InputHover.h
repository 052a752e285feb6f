#pragma once

#include <glm/vec2.hpp>

#include "UIFramework/Models/InputPoint.h"

namespace Brannock::UI {

// The pointer record with the mouse wheel's movement of the frame.
struct InputHover {
    Brannock::UI::InputPoint InputPoint;
    glm::vec2 ScrollDelta{0, 0};
};

}  // namespace Brannock::UI
