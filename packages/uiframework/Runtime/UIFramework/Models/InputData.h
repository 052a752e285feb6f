#pragma once

#include "UIFramework/Models/InputPoint.h"

namespace Brannock::UI {

class IControl;

// What a touch handler receives: the control it concerns (null when the pointer is not over it)
// and a copy of the pointer record.
struct InputData {
    IControl* Control = nullptr;
    InputPoint Point;
};

}  // namespace Brannock::UI
