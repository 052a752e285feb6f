#pragma once

#include "UIFramework/Models/InputHover.h"
#include "UIFramework/Models/RawInputData.h"

namespace Brannock::UI {

// What the hover handler receives: the frame's controls and the pointer with the wheel.
struct RawHoverInputData {
    const ControlSet* Controls = nullptr;
    Brannock::UI::InputHover InputHover;
};

}  // namespace Brannock::UI
